#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/xr/tracking/picture.h"
#include "engine/xr/tracking/sheet_painter.h"

namespace vq::tracking {

using Corners = std::array<Point, 4>;

/// A page held before a still camera, moved and turned by hand, as a phone films it: the page is soft, blurred
/// where it moves, lit unevenly, grainy, and in front of a cluttered table.
struct Footage {
    struct Frame {
        Picture picture;
        /// Where the marker's corners are, in `Sighting`'s order; none when the page is another or absent.
        std::optional<Corners> truth;
    };

    static constexpr float lens = 45;  ///< vertical field of view, degrees
    /// What a teacher gives the lesson: a photograph of the page, `markerWidth` pixels wide and soft.
    Picture marker;
    /// First the page itself; then the same path with another page, and with none.
    std::vector<Frame> frames;
    int markerFrames = 0;
};

struct FootagePlan {
    std::string page = "Marker_Pieris";
    float aspect = 2.2f;
    int markerWidth = 200;
    int frames = 40;
    int otherFrames = 6;  ///< each of another page and of no page
    unsigned seed = 1;
    /// Tilts of the page from facing the camera, degrees.
    float leastTilt = 30, mostTilt = 65;
    float mostBlur = 6;  ///< pixels of movement while the shutter is open
};

Footage paintFootage(const FootagePlan& plan);

/// The same grain in every channel, as a dim camera's, of this standard deviation in grey levels.
Picture grainy(Picture frame, float deviation, unsigned seed, float gain = 1, double blur = 0);

/// How far the farthest of the corners lies from where it should.
float cornerError(const Corners& found, const Corners& truth);

/// Where a camera of this lens puts the corners of a sheet, as `paintSheet` draws it.
Corners cornersOf(const Sheet& sheet, float lens, int width, int height);

}  // namespace vq::tracking
