#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/stand_in/picture.h"

namespace vq {

/// How many points of the 360 stand-in, sampled every quarter degree over what a board with those world corners hides
/// from the eye, change when the picture's name goes: none where the board stands clear of the name painted on the
/// sky. `turned` is the sphere's turn about the vertical, in degrees.
inline int captionPointsBehind(const PictureStandIn& panorama, const std::array<Vec3, 4>& corners, Vec3 eye,
                               float turned = 0) {
    PictureStandIn nameless = panorama;
    nameless.captionPitch = -80;  // the same scenery, with the name far under the feet
    const Bitmap painted = panorama.paint(), without = nameless.paint();
    const float perDegree = float(painted.width()) / 360;
    // the board's extent round the eye, in degrees of the picture: yaw clockwise from its north, pitch up from the
    // horizon
    float left = 1e9f, right = -1e9f, low = 90, high = -90;
    for (const Vec3 corner : corners) {
        const Vec3 way = (corner - eye).normalized();
        const float yaw = std::atan2(way.x, way.z) * 180 / std::numbers::pi_v<float> - turned;
        const float pitch = std::asin(way.y) * 180 / std::numbers::pi_v<float>;
        left = std::min(left, yaw), right = std::max(right, yaw), low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    int changed = 0;
    for (float pitch = low; pitch <= high; pitch += 0.25f) {
        for (float yaw = left; yaw <= right; yaw += 0.25f) {
            const float around = std::fmod(std::fmod(yaw + 180, 360) + 360, 360);
            const int x = std::min(int(around * perDegree), painted.width() - 1), y = int((90 + pitch) * perDegree);
            changed += painted.pixel(x, y) != without.pixel(x, y);
        }
    }
    return changed;
}

}  // namespace vq
