#pragma once

#include <optional>

#include "engine/xr/marker.h"

namespace vq {

/// The simulated desk on which the running lesson's markers lie when there is no camera. It is seen from the front
/// and above, from as far as it takes to show the markers and what stands on them; turning the device looks around.
struct Desk {
    /// The names of the markers on offer, in the order of the number keys.
    static List<String> markerNames();

    /// Lays a marker, or moves it. `place` is in marker widths to the right of the desk's middle and away from the
    /// pupil; without one it takes the first free place. `angle` is in degrees, clockwise.
    static void lay(const String& name, std::optional<Vec2> place = {}, float angle = 0);
    static void take(const String& name);
    static void clear();
    static bool holds(const String& name);

    /// The band along the picture's bottom edge that names the number keys' markers, as a pupil reads them; empty with
    /// no marker on offer. The band is pixels of a picture of that height.
    static String hint();
    static float hintHeight(float pictureHeight);

    // For `MarkerCamera`.

    static constexpr float fieldOfView = 45;  ///< vertical, degrees

    /// Reads the number and arrow keys, and moves the point of view. True if the picture changed.
    static bool update();
    /// How the view is turned over the desk as the device is held now: from the front and above, as the device was
    /// held when a marker was last laid, then about the desk's upright as it turns and the view's level axis as it
    /// tilts. The cards' poses in the view turn by as much.
    static Quat view();
    /// Nothing unless the marker lies on the desk, in view.
    static std::optional<MarkerPose> poseOf(const Marker& marker);
    static tracking::Picture paint();
};

}  // namespace vq
