#pragma once

#include <vector>

#include "engine/media/video_encoder.h"

namespace vq {

/// An MP4 of 128 x 16 pixels whose pictures spell their own number in eight black or white squares.
inline std::string numberedVideo(int pictures, int rate, double seconds = 0) {
    constexpr int width = 128, height = 16;
    VideoEncoder encoder(width, height, rate);
    std::vector<uint8_t> rgba(width * height * 4);
    for (int number = 0; number < pictures; ++number) {
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = (number >> (i / 4 % width / 16) & 1) * 255;
        encoder.paint(VideoPicture::fromRgba(rgba.data(), width * 4, width, height));
        encoder.addPicture();
    }
    return encoder.finish(seconds > 0 ? seconds : double(pictures) / rate);
}

/// `isWhite` says whether a square's middle is, given its x.
template <class IsWhite>
int numberSpelt(IsWhite isWhite) {
    int number = 0;
    for (int bit = 0; bit < 8; ++bit) number |= int(isWhite(bit * 16 + 8)) << bit;
    return number;
}

inline int numberOf(const VideoPicture& picture) {
    return numberSpelt([&](int x) { return picture.planes[0][8 * picture.strides[0] + x] > 128; });
}

}  // namespace vq
