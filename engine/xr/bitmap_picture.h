/*
 * Converts between Bitmap and the tracker's Picture, which both take four bytes a pixel but order
 * their rows oppositely, so that each direction flips the picture.
 */
#pragma once

#include <cstring>

#include "engine/render/bitmap.h"
#include "engine/xr/tracking/picture.h"

namespace vq {

inline Bitmap toBitmap(const tracking::Picture& picture) {
    Bitmap bitmap = Bitmap::unset(picture.width, picture.height);  // every row is written
    const std::size_t stride = std::size_t{4} * picture.width;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(bitmap.row(picture.height - 1 - y), &picture.rgba[y * stride], stride);
    }
    return bitmap;
}

/// Whatever is transparent comes out white, as on paper.
inline tracking::Picture toPicture(const Bitmap& bitmap) {
    tracking::Picture picture{bitmap.width(), bitmap.height(), std::vector<std::uint8_t>(bitmap.byteCount())};
    std::uint8_t* out = picture.rgba.data();
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        const std::uint8_t* in = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x, in += 4, out += 4) {
            // Blends over white: alpha 255 keeps the channel and alpha 0 gives 255, while a black
            // channel at alpha 51 gives 255 - 255 * 51 / 255 = 204.
            for (int channel = 0; channel < 3; ++channel) out[channel] = 255 - (255 - in[channel]) * in[3] / 255;
            out[3] = 255;
        }
    }
    return picture;
}

}  // namespace vq
