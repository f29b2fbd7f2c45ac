#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct AVFrame;

namespace vq {

/// One decoded picture: 8-bit YUV 4:2:0, top row first. Copies share the pixels, and may go to other threads.
struct VideoPicture {
    int width = 0;
    int height = 0;
    const uint8_t* planes[3] = {};  ///< the first is the grey picture
    int strides[3] = {};            ///< bytes from row to row
    bool fullRange = false;
    bool bt709 = false;
    int64_t index = -1;  ///< the frame from which it shows
    std::shared_ptr<AVFrame> frame;

    explicit operator bool() const { return frame != nullptr; }
    /// The memory that its pixels hold.
    size_t bytes() const;

    /// Converts the frame if it has another pixel format. Throws `MediaError`.
    static VideoPicture of(std::shared_ptr<AVFrame> frame, int64_t index);
    /// From RGBA rows, `stride` bytes apart (negative: bottom row first, and `topRow` the last in memory).
    static VideoPicture fromRgba(const uint8_t* topRow, int stride, int width, int height);
};

}  // namespace vq
