#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/basics.h"
#include "engine/render/drawn_record.h"

namespace vq {

/// The gaze's dot lies on the target in each picture drawn (the screen's, or each eye's of the viewer), and on the same
/// spot of it in both eyes: a dot drawn nearer or farther than what it rests on stands apart in the two pictures, and
/// the eyes, meeting on the target, see it double or on a neighbour in one eye. `pictures` is 1 on the screen and 2 in
/// the viewer. Gives the dot's drawn width in the first picture, 0 where it is not drawn as often as asked.
inline float expectTheDotOnTheSameSpotInEachEye(const Component& dot, const Component& target, size_t pictures,
                                                const String& what = "the dot") {
    const std::vector<DrawnShape> dots = DrawnRecord::of(dot), targets = DrawnRecord::of(target);
    EXPECT_EQ(dots.size(), pictures) << what << " is not drawn in each picture";
    EXPECT_EQ(targets.size(), pictures) << "what " << what << " rests on is not drawn in each picture";
    if (dots.size() != pictures || targets.size() != pictures || pictures == 0) return 0;
    std::vector<Vec2> offsets;
    for (size_t eye = 0; eye < pictures; ++eye) {
        EXPECT_TRUE(targets[eye].area.contains(dots[eye].area.center())) << what << " lies off what it rests on";
        offsets.push_back(dots[eye].area.center() - targets[eye].area.center());
    }
    EXPECT_LT(distance(offsets.front(), offsets.back()), 1.5f) << "the eyes see " << what << " on different spots";
    return dots.front().area.width;
}

}  // namespace vq
