/*
 * Makes 8-bit pictures, fills them from PNG or JPEG bytes, and edits, crops, scales and writes
 * them out as JPEG. Files store the top row first and memory the bottom row, so decoding and
 * encoding both turn the rows over. A file's signature and header are checked before its pixels
 * are decoded, which keeps the size within what the constructors take without cutting. Painting
 * goes through `pixel` and `setPixel`, which convert between bytes and fractions, while whole rows
 * are copied as bytes.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include "engine/render/known_opacity.h"

namespace vq {
namespace {

// Rounds to the nearest byte and holds the value within 0 to 1: 0.5 gives 127.5 + 0.5 = 128, and 3
// gives 255. A NaN fails the comparison and gives 0.
uint8_t channelByte(float value) { return value > 0 ? uint8_t(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

const stbi_uc* fileData(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

bool isPngOrJpeg(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8"); }

// stb hands the file over in pieces, so each call appends to the string that `text` points to.
void appendToString(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

// A size of zero or less leaves the bitmap empty, with both sides 0. A side that is too long is
// cut without an error: 20000 × 10 becomes 16384 × 10, so callers must read the size back.
Bitmap::Bitmap(int width, int height, int channels) : channels_(channels), bytes_(Unset{.zeroed = true}) {
    if (width <= 0 || height <= 0) return;
    width_ = std::min(width, maxSide);
    height_ = std::min(height, maxSide);
    bytes_.resize(size_t(width_) * height_ * channels);
}

Bitmap::Bitmap(const Bitmap& other) = default;
Bitmap::Bitmap(Bitmap&& other) noexcept = default;
Bitmap& Bitmap::operator=(const Bitmap& other) = default;
Bitmap& Bitmap::operator=(Bitmap&& other) noexcept = default;
Bitmap::~Bitmap() = default;

Bitmap Bitmap::unset(int width, int height) { return unset(width, height, 4); }

// The allocator here is not `zeroed`, so `resize` leaves the bytes undefined. Write them before
// reading any.
Bitmap Bitmap::unset(int width, int height, int channels) {
    Bitmap bitmap;
    bitmap.channels_ = channels;
    if (width <= 0 || height <= 0) return bitmap;
    bitmap.width_ = std::min(width, maxSide);
    bitmap.height_ = std::min(height, maxSide);
    bitmap.bytes_.resize(size_t(bitmap.width_) * bitmap.height_ * channels);
    return bitmap;
}

// The bytes start at zero: a colour whose bytes are all zero, as a picture to paint on or an atlas page starts, needs
// no second pass.
Bitmap::Bitmap(int width, int height, Color color) : Bitmap(width, height, 4) {
    // Tests the rounded bytes and not the colour: an alpha of 0.001 rounds to 0, so black with
    // that alpha also skips the fill.
    if (channelByte(color.r) | channelByte(color.g) | channelByte(color.b) | channelByte(color.a)) fill(color);
}

Bitmap Bitmap::gray(int width, int height) { return Bitmap(width, height, 1); }

namespace {

bool readHeader(std::string_view bytes, int& width, int& height) {
    int channels = 0;
    return isPngOrJpeg(bytes) && stbi_info_from_memory(fileData(bytes), int(bytes.size()), &width, &height, &channels);
}

// Both limits count: 16384 × 4096 is exactly `maxPixels` and passes, 16384 × 4097 does not. The
// side limit also keeps `decode` from getting a bitmap that was cut smaller than the rows it
// copies.
bool isUsableSize(int width, int height) {
    return width <= Bitmap::maxSide && height <= Bitmap::maxSide && int64_t(width) * height <= Bitmap::maxPixels;
}

}  // namespace

// A picture refused for its size still leaves that size in `width` and `height`.
bool Bitmap::measure(std::string_view bytes, int& width, int& height) {
    return readHeader(bytes, width, height) && isUsableSize(width, height);
}

// Finds the answer without decoding pixels. False also covers a file that is broken or cut short,
// so it means only that opacity was not established.
bool isOpaqueFile(std::string_view bytes) {
    int width = 0, height = 0;
    if (!Bitmap::measure(bytes, width, height)) return false;
    if (bytes.starts_with("\xff\xd8")) return true;
    // PNG numbers are big-endian. Each byte goes through `uint8_t` first, or one above 127 could
    // be sign-extended over the others.
    const auto number = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    // The header's chunk comes first: its colour type, 4 or 6, has alpha. A transparent colour comes before the
    // pixels.
    constexpr size_t colourType = 25;
    // The signature takes 8 bytes, the chunk's length and type 8 more, then width and height 8 and
    // the bit depth 1, which puts the colour type at 25. Bit 4 is set in types 4 and 6 and clear
    // in 0, 2 and 3.
    if (bytes.size() <= colourType || bytes.substr(12, 4) != "IHDR" || (uint8_t(bytes[colourType]) & 4)) return false;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "tRNS") return false;
        if (type == "IDAT") return true;
        // A chunk is its data plus 12 bytes of length, type and checksum: from 8, a header of 13
        // bytes leads to 33. The sum is made in 64 bits so that a huge length cannot wrap round,
        // and it always moves forward, so the loop ends.
        const uint64_t next = uint64_t(at) + 12 + number(at);
        if (next > bytes.size()) return false;
        at = size_t(next);
    }
    return false;
}

Bitmap Bitmap::decode(std::string_view bytes, std::string* error) {
    int width = 0, height = 0, channels = 0;
    if (!readHeader(bytes, width, height)) {
        if (error) *error = "not a PNG or JPEG file";
        return {};
    }
    if (!isUsableSize(width, height)) {
        if (error) {
            *error = std::to_string(width) + " × " + std::to_string(height) +
                     " pixels, more than a picture may have (at most " + std::to_string(maxSide) + " a side and " +
                     std::to_string(maxPixels) + " in all)";
        }
        return {};
    }
    // The last argument asks for four channels whatever the file has; `channels` receives the
    // file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(fileData(bytes), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();  // may begin with bytes of the file, even a zero
        if (error) *error = reason && *reason ? reason : "damaged file";
        return {};
    }
    Bitmap result(width, height, 4);
    const size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(result.row(y), pixels + (height - 1 - y) * stride, stride);
    stbi_image_free(pixels);
    return result;
}

std::string Bitmap::encodeJpeg(int quality) const {
    std::string file;
    if (empty()) return file;
    // Flips a copy, since the picture itself is const and JPEG wants the top row first. Alpha is
    // not written.
    Bitmap topFirst = *this;
    topFirst.flipVertically();
    stbi_write_jpg_to_func(appendToString, &file, width_, height_, channels_, topFirst.data(), quality);
    return file;
}

Color Bitmap::pixel(int x, int y) const {
    // An empty bitmap has no edge pixel to fall back on, and the clamps below would get an upper
    // limit of -1.
    if (empty()) return Color(0, 0, 0, 0);
    const uint8_t* at = row(std::clamp(y, 0, height_ - 1)) + std::clamp(x, 0, width_ - 1) * channels_;
    if (channels_ == 1) return Color(at[0] / 255.0f, at[0] / 255.0f, at[0] / 255.0f, 1);
    return Color(at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f);
}

void Bitmap::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const uint8_t bytes[] = {channelByte(color.r), channelByte(color.g), channelByte(color.b), channelByte(color.a)};
    // A bitmap of one channel takes only the first byte, the colour's red.
    std::memcpy(row(y) + x * channels_, bytes, channels_);
}

void Bitmap::blendPixel(int x, int y, Color color) {
    // Also turns away a NaN, and makes `over` positive, so that the division in `mix` never meets
    // zero.
    if (!(color.a > 0)) return;
    const Color below = pixel(x, y);
    const float over = std::min(color.a, 1.0f);
    const float under = below.a * (1 - over);
    // Weights each colour by the alpha it contributes. Red at 0.5 over blue at 0.5 gives `under` =
    // 0.25, an alpha of 0.75 and a red of 0.5 / 0.75 = 0.67.
    const auto mix = [&](float top, float bottom) { return (top * over + bottom * under) / (over + under); };
    setPixel(x, y, Color(mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), over + under));
}

void Bitmap::fill(Color color) {
    for (int x = 0; x < width_; ++x) setPixel(x, 0, color);
    for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), size_t(width_) * channels_);
}

void Bitmap::paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    // Added in 64 bits, since a large offset plus the width could overflow an int. With x = -2, a
    // source 5 wide and a target 4 wide, columns 0 to 2 are written from source columns 2 to 4.
    const int right = int(std::min<int64_t>(int64_t(x) + source.width_, width_));
    const int top = int(std::min<int64_t>(int64_t(y) + source.height_, height_));
    // Without this a negative width would turn into a huge byte count below.
    if (left >= right) return;
    for (int line = std::max(y, 0); line < top; ++line) {
        if (source.channels_ == channels_) {
            std::memmove(row(line) + left * channels_, source.row(line - y) + (left - x) * channels_,
                         size_t(right - left) * channels_);
            continue;
        }
        // Between different channel counts a gray pixel becomes an opaque gray colour, and a
        // colour leaves only its red.
        for (int column = left; column < right; ++column) setPixel(column, line, source.pixel(column - x, line - y));
    }
}

void Bitmap::flipVertically() {
    // `row(y + 1)` is the end of row y. The middle row of an odd height stays where it is.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
}

void Bitmap::makeOpaque() {
    if (channels_ != 4) return;
    // Through a plain pointer and count: a byte stored through the vector may be its own size, which the loop would
    // then read again at every pixel, and it took ten times as long.
    uint8_t* const pixels = bytes_.data();
    const size_t count = bytes_.size() / 4;
    for (size_t pixel = 0; pixel < count; ++pixel) pixels[4 * pixel + 3] = 255;
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    Bitmap result(width, height, channels_);
    // A negative x or y moves the picture inwards: x = -2 leaves two zero columns at the left.
    result.paste(*this, -x, -y);
    return result;
}

Bitmap Bitmap::resized(int width, int height) const {
    Bitmap result(width, height, channels_);
    if (empty() || result.empty()) return result;
    // Naming the alpha channel makes stb weight colours by alpha, so that the hidden colour of
    // clear pixels does not bleed into the edges.
    const int alpha = channels_ == 4 ? 3 : STBIR_ALPHA_CHANNEL_NONE;
    // Uses the result's own sides, as the constructor may have cut those asked for. A stride of 0
    // means rows without padding.
    stbir_resize_uint8_generic(data(), width_, height_, 0, result.data(), result.width_, result.height_, 0, channels_,
                               alpha, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

}  // namespace vq
