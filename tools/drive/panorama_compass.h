#pragma once

#include <cmath>

#include "engine/render/stand_in/picture.h"

namespace vq {

/// How many points of the 360 stand-in, round the places of north, east, south and west 40 degrees up where a compass
/// writes its letters, change when its compass goes: none where it paints no compass, as indoors.
inline int compassPoints(const PictureStandIn& panorama) {
    PictureStandIn bare = panorama;
    bare.compass = false;
    const Bitmap painted = panorama.paint(), without = bare.paint();
    const float perDegree = float(painted.width()) / 360;
    int count = 0;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        for (float pitch = 36; pitch <= 44; pitch += 0.25f) {
            for (float offset = -4; offset <= 4; offset += 0.25f) {
                const float around = std::fmod(yaw + offset + 180 + 360, 360);
                const int x = std::min(int(around * perDegree), painted.width() - 1), y = int((90 + pitch) * perDegree);
                count += painted.pixel(x, y) != without.pixel(x, y);
            }
        }
    }
    return count;
}

}  // namespace vq
