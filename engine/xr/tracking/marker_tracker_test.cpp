#include "engine/xr/tracking/marker_tracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/xr/tracking/marker_art.h"
#include "engine/xr/tracking/sheet_painter.h"

namespace vq::tracking {
namespace {

constexpr float testLens = 45;

/// A square sheet one unit wide, spun about its normal and then tilted away from the camera, in degrees.
Sheet sheetAt(std::array<float, 3> centre, float tilt = 0, float spin = 0) {
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    const auto tilted = [&](float x, float y) {
        return std::array{x, y * std::cos(tilt * toRadians), y * std::sin(tilt * toRadians)};
    };
    const float c = std::cos(spin * toRadians), s = std::sin(spin * toRadians);
    return {centre, tilted(c, s), tilted(-s, c)};
}

Picture photoOf(const std::vector<std::pair<std::string, Sheet>>& markers) {
    Picture frame = paintTableTop(960, 540);
    for (const auto& [name, sheet] : markers) paintSheet(frame, testLens, drawMarker(name), sheet);
    return frame;
}

Picture exposed(Picture frame, float gain, float noise, unsigned seed = 1) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> grain(-noise, noise);
    for (std::uint8_t& value : frame.rgba) value = std::uint8_t(std::clamp(value * gain + grain(random), 0.0f, 255.0f));
    return frame;
}

void expectPose(const Sighting& sighting, const Sheet& sheet) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(sighting.centre[axis], sheet.centre[axis], 0.02);
        EXPECT_NEAR(sighting.right[axis], sheet.across[axis], 0.03);
        EXPECT_NEAR(sighting.up[axis], sheet.upward[axis], 0.03);
    }
}

TEST(MarkerTracker, FindsThePoseFromManySidesAndInDimLight) {
    MarkerTracker tracker;
    tracker.add(7, drawMarker("Scale"));
    const Sheet sheets[] = {sheetAt({0, 0, 2}, 20), sheetAt({0.6f, -0.2f, 2.5f}, 50, 130), sheetAt({-1, 0, 4}, 35, -70),
                            sheetAt({1.4f, 0, 2}, 30)};  // the last is cut by the frame's edge
    for (const Sheet& sheet : sheets) {
        tracker.reset();
        const auto found = tracker.track(exposed(photoOf({{"Scale", sheet}}), 0.4f, 5), testLens, {7}, 1);
        ASSERT_EQ(found.size(), 1u) << "at x = " << sheet.centre[0];
        EXPECT_EQ(found[0].id, 7);
        expectPose(found[0], sheet);
    }
}

TEST(MarkerTracker, FollowsToAnglesTooSteepToFindAndThenLoses) {
    MarkerTracker tracker;
    tracker.add(1, drawMarker("Scale"));
    for (int step = 0; step <= 10; ++step) {
        const Sheet sheet = sheetAt({0.04f * step, 0, 2.5f}, 42 + 3.0f * step, 2.0f * step);
        const auto found = tracker.track(photoOf({{"Scale", sheet}}), testLens, {1}, 1);
        ASSERT_EQ(found.size(), 1u) << "step " << step;
        expectPose(found[0], sheet);
    }
    EXPECT_TRUE(tracker.track(photoOf({}), testLens, {1}, 1).empty());
}

TEST(MarkerTracker, AStillMarkerDoesNotJitterUnderNoise) {
    MarkerTracker tracker;
    tracker.add(1, drawMarker("Scale"));
    const Picture clean = photoOf({{"Scale", sheetAt({0, 0, 3}, 40, 10)}});
    const Sighting first = tracker.track(clean, testLens, {1}, 1).at(0);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const Sighting next = tracker.track(exposed(clean, 1, 20, seed), testLens, {1}, 1).at(0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_LT(std::hypot(next.corners[i].x - first.corners[i].x, next.corners[i].y - first.corners[i].y), 0.3);
        }
    }
}

TEST(MarkerTracker, TellsLikeNamesApartAndKeepsToTheWantedAndTheLimit) {
    MarkerTracker tracker;
    for (int id = 0; id < 7; ++id) tracker.add(id, drawMarker("Card_0" + std::to_string(id)));
    const Picture frame = photoOf({{"Card_01", sheetAt({-1.2f, 0, 3}, 30)},
                                   {"Card_06", sheetAt({0, 0, 3}, 30)},
                                   {"Card_07", sheetAt({1.2f, 0, 3}, 30)}});
    const auto idsFound = [&](const std::vector<int>& wanted, int limit) {
        tracker.track(frame, testLens, wanted, limit);  // two frames give every target its turn
        std::vector<int> ids;
        for (const Sighting& sighting : tracker.track(frame, testLens, wanted, limit)) ids.push_back(sighting.id);
        return ids;
    };
    EXPECT_EQ(idsFound({0, 1, 2, 3, 4, 5, 6}, 7), (std::vector{1, 6}));
    EXPECT_EQ(idsFound({0, 1, 2, 3, 4, 5, 6}, 1).size(), 1u);
    EXPECT_EQ(idsFound({0, 6}, 7), std::vector{6});
}

TEST(MarkerTracker, BlankDarkNoisyAndTinyFramesShowNothing) {
    MarkerTracker tracker;
    tracker.add(1, drawMarker("Scale"));
    tracker.add(2, paintTableTop(64, 64));  // a picture without corners
    const Picture marker = photoOf({{"Scale", sheetAt({0, 0, 2})}});
    for (const Picture& frame : {exposed(marker, 0, 0), exposed(marker, 0.005f, 4), exposed(photoOf({}), 0.7f, 120),
                                 paintTableTop(8, 8), Picture{}}) {
        EXPECT_TRUE(tracker.track(frame, testLens, {1, 2}, 2).empty());
    }
}

}  // namespace
}  // namespace vq::tracking
