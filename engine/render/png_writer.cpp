#include <zlib.h>

#include <cstring>
#include <stdexcept>

#include "engine/render/bitmap.h"

namespace vq {
namespace {

/// Quick and still smaller than a thorough general-purpose packer on screens and drawn pictures: captures are written
/// while a lesson runs, and stand-ins at every pack.
constexpr int packingLevel = 3;

/// Grey, grey and alpha, RGB, RGBA: by the count of channels.
constexpr uint8_t colourTypes[] = {0, 0, 4, 2, 6};

constexpr uint8_t subFilter = 1;  ///< each byte less the one of the pixel to its left

void putBigEndian(std::string& file, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file += char(value >> shift);
}

void addChunk(std::string& file, const char (&type)[5], std::string_view data) {
    putBigEndian(file, uint32_t(data.size()));
    const size_t start = file.size();
    file.append(type, 4);
    file.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(file.data() + start);
    putBigEndian(file, uint32_t(crc32(crc32(0, nullptr, 0), bytes, uInt(file.size() - start))));
}

}  // namespace

std::string Bitmap::encodePng() const {
    std::string file;
    if (empty()) return file;
    if (channels_ < 1 || channels_ > 4) throw std::invalid_argument("a PNG has 1 to 4 channels");

    // Top row first, each after its filter byte.
    const size_t rowBytes = size_t(width_) * channels_;
    std::string rows((rowBytes + 1) * height_, '\0');
    for (int y = 0; y < height_; ++y) {
        const uint8_t* source = row(height_ - 1 - y);
        auto* target = reinterpret_cast<uint8_t*>(rows.data() + (rowBytes + 1) * y);
        target[0] = subFilter;
        std::memcpy(target + 1, source, std::min<size_t>(channels_, rowBytes));
        for (size_t at = channels_; at < rowBytes; ++at) target[1 + at] = uint8_t(source[at] - source[at - channels_]);
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  uLong(rows.size()), packingLevel) != Z_OK)
        throw std::runtime_error("cannot pack a picture");
    packed.resize(packedSize);

    std::string header;
    putBigEndian(header, uint32_t(width_));
    putBigEndian(header, uint32_t(height_));
    header += {8, char(colourTypes[channels_]), 0, 0, 0};  // bits a channel, colours, packing, filters, not interlaced
    file = "\x89PNG\r\n\x1a\n";
    addChunk(file, "IHDR", header);
    addChunk(file, "IDAT", packed);
    addChunk(file, "IEND", {});
    return file;
}

}  // namespace vq
