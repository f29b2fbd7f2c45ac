#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/xr/tracking/picture.h"

namespace vq::tracking {

/// One target seen in a frame. Vectors are in the camera's space: x right, y up, z forward.
struct Sighting {
    int id = 0;
    std::array<Point, 4> corners;  ///< top left, top right, bottom right, bottom left
    std::array<float, 3> centre;   ///< in widths of the target
    std::array<float, 3> right;    ///< unit vector along the picture's rows
    std::array<float, 3> up;       ///< unit vector towards the picture's top
};

/// Finds printed pictures in camera frames and follows them from one frame to the next. Use it from one thread.
class MarkerTracker {
public:
    MarkerTracker();
    ~MarkerTracker();

    /// Learns a picture, which takes some tens of milliseconds.
    void add(int id, const Picture& picture);
    void remove(int id);
    /// Forgets where the targets were, so that the next frame is searched afresh.
    void reset();

    /// Looks for the `wanted` targets, at most `limit` at once. `fieldOfView` is the frame's, vertical, in degrees.
    /// With many targets a frame searches a few of them, in turn.
    std::vector<Sighting> track(const Picture& frame, float fieldOfView, const std::vector<int>& wanted, int limit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vq::tracking
