#pragma once

#include <cstdint>
#include <vector>

namespace vq::tracking {

/// Pixels as the tracker takes them: RGBA, 8 bits a channel, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
};

/// In pixels, with (0, 0) at the centre of the top-left pixel.
struct Point {
    float x = 0;
    float y = 0;
};

}  // namespace vq::tracking
