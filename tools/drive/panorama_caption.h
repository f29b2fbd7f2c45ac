#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/render/stand_in/picture.h"

namespace vq {

/// For each of the areas, given by points round its outline in the world: how many points of the 360 stand-in,
/// sampled every quarter degree over what the area hides from the eye, change when the picture's name goes. None where
/// the area stands clear of the name painted on the sky. `turned` is the sphere's turn about the vertical, in degrees.
inline std::vector<int> captionPointsBehind(const PictureStandIn& panorama, const std::vector<std::vector<Vec3>>& areas,
                                            Vec3 eye, float turned = 0) {
    PictureStandIn nameless = panorama;
    nameless.captionPitch = -80;  // the same scenery, with the name far under the feet
    const Bitmap painted = panorama.paint(), without = nameless.paint();
    const float perDegree = float(painted.width()) / 360;
    std::vector<int> changed;
    for (const std::vector<Vec3>& outline : areas) {
        // the area's extent round the eye, in degrees of the picture: yaw clockwise from its north, pitch up from the
        // horizon
        float left = 1e9f, right = -1e9f, low = 90, high = -90;
        for (const Vec3 point : outline) {
            const Vec3 way = (point - eye).normalized();
            const float yaw = std::atan2(way.x, way.z) * 180 / std::numbers::pi_v<float> - turned;
            const float pitch = std::asin(way.y) * 180 / std::numbers::pi_v<float>;
            left = std::min(left, yaw), right = std::max(right, yaw), low = std::min(low, pitch);
            high = std::max(high, pitch);
        }
        int count = 0;
        for (float pitch = low; pitch <= high; pitch += 0.25f) {
            for (float yaw = left; yaw <= right; yaw += 0.25f) {
                const float around = std::fmod(std::fmod(yaw + 180, 360) + 360, 360);
                const int x = std::min(int(around * perDegree), painted.width() - 1), y = int((90 + pitch) * perDegree);
                count += painted.pixel(x, y) != without.pixel(x, y);
            }
        }
        changed.push_back(count);
    }
    return changed;
}

/// Where the picture's name is painted: the yaw (clockwise from its north, -180 to 180) and the pitch, in degrees,
/// that the points it changes span. An empty rectangle for a picture without a name.
inline Rect captionDegrees(const PictureStandIn& panorama) {
    PictureStandIn nameless = panorama;
    nameless.captionPitch = -80;
    const Bitmap painted = panorama.paint(), without = nameless.paint();
    const float perDegree = float(painted.width()) / 360;
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) == without.pixel(x, y) || y / perDegree - 90 < -70) continue;
            const Vec2 at(x / perDegree - 180, y / perDegree - 90);
            low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
            high = Vec2(std::max(high.x, at.x + 1 / perDegree), std::max(high.y, at.y + 1 / perDegree));
        }
    }
    return low.x > high.x ? Rect() : Rect::between(low, high);
}

/// The same for one board with those world corners.
inline int captionPointsBehind(const PictureStandIn& panorama, const std::array<Vec3, 4>& corners, Vec3 eye,
                               float turned = 0) {
    return captionPointsBehind(panorama, {std::vector<Vec3>(corners.begin(), corners.end())}, eye, turned).front();
}

}  // namespace vq
