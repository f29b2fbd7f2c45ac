/*
 * Checks scalars, rotations, matrices, ray hits, colours, curves and random numbers against worked
 * values and round trips. Vectors are mostly compared through isCloseTo, which prints both sides
 * on a mismatch. The randomised tests draw from the generator that Random's static functions
 * share, and the last test reseeds it, so the numbers a test sees depend on the draws made before
 * it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/core.h"

namespace vq {
namespace {

testing::AssertionResult isCloseTo(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << formatText("{:F4} is not {:F4}", actual, expected);
}

TEST(Scalars, RoundWrapAndTakeTheShortWay) {
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(floorToInt(-0.5f), -1);
    EXPECT_EQ(roundToInt(NAN), INT32_MIN);
    EXPECT_EQ(ceilToInt(infinity), INT32_MIN);
    // Adding 360 to so small a negative number rounds to 360 in float, which lies outside the
    // range; 0 is expected instead.
    EXPECT_EQ(repeat(-1e-9f, 360), 0);
    EXPECT_EQ(pingPong(7, 5), 3);
    EXPECT_EQ(deltaAngle(0, -180), 180);
    // From 350 to 10 is 20 degrees through 0, so a quarter of the way is 355.
    EXPECT_EQ(lerpAngle(350, 10, 0.25f), 355);
    EXPECT_EQ(moveTowardsAngle(10, 350, 5), 5);
    EXPECT_EQ(inverseLerp(4, 4, 9), 0);
}

TEST(Scalars, SmoothDampArrivesWithoutOvershootWithinItsSpeed) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The exchange returns the old position while storing the new one. At speed 5 a step may
        // cover at most 1/12, and 300 steps give five seconds for a distance that takes at least
        // two.
        const float before = std::exchange(position, smoothDamp(position, 10, velocity, 0.2f, 5, 1 / 60.0f));
        ASSERT_LE(position, 10);
        ASSERT_LE(position - before, 5 / 60.0f);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Rotations, AreLeftHandedAndTurnZThenXThenY) {
    EXPECT_TRUE(isCloseTo(Quat::euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(isCloseTo(Quat::euler(90, 0, 0) * Vec3::forward, Vec3::down));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right; any
    // other order ends elsewhere.
    EXPECT_TRUE(isCloseTo(Quat::euler(90, 90, 90) * Vec3::right, Vec3::right));
    EXPECT_NEAR(signedAngle(Vec2::right, Vec2::up), 90, 1e-4);
    EXPECT_NEAR(signedAngle(Vec3::forward, Vec3::left, Vec3::up), -90, 1e-4);
}

TEST(Rotations, EulerAnglesReadBackWithinOneTurn) {
    // Looking straight down, roll folds into yaw as 50 - 20 = 30; straight up, as 50 + 20 = 70. A
    // pitch of 100 reads as 80 with yaw and roll both turned by 180.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-30, -90, 370}, {330, 270, 10}}, {{0, 360, 0}, {0, 0, 0}},      {{90, 50, 20}, {90, 30, 0}},
        {{-90, 50, 20}, {270, 70, 0}},     {{100, 0, 0}, {80, 180, 180}},
    };
    for (const auto& [written, read] : cases) EXPECT_TRUE(isCloseTo(Quat::euler(written).eulerAngles(), read));
}

TEST(Rotations, SurviveEveryConversion) {
    for (int round = 0; round < 300; ++round) {
        const Quat turn = Random::rotation();
        const Mat4 pose = Mat4::compose({1, 2, 3}, turn, {-2, 0.5f, 3});
        const Vec3 point = Random::insideUnitSphere();
        ASSERT_LT(angleBetween(Quat::euler(turn.eulerAngles()), turn), 0.01f);
        ASSERT_LT(angleBetween(pose.rotation(), turn), 0.01f);
        ASSERT_TRUE(isCloseTo(pose.scale(), {-2, 0.5f, 3}));
        ASSERT_TRUE(isCloseTo(pose.transformVector(point), turn * (point * pose.scale())));
        ASSERT_TRUE(isCloseTo(Quat::fromTo(point, turn * point) * point, turn * point));
        ASSERT_TRUE(isCloseTo(Quat::fromTo(point, -point) * point, -point));

        Mat4 projecting = pose;
        // The bottom row now makes w = 1 + 0.02 z, so the round trip holds only if both ways
        // divide by w.
        projecting.at(3, 2) = 0.02f;
        ASSERT_TRUE(isCloseTo(projecting.inverse().projectPoint(projecting.projectPoint(point)), point));
    }
    EXPECT_EQ(Quat::lookRotation({}), Quat::identity);
    EXPECT_TRUE(isCloseTo(Quat::lookRotation(Vec3::up) * Vec3::forward, Vec3::up));
    // The flattened y axis rules out an inverse. The last column is the telling one: in an affine
    // inverse it would end in 1.
    EXPECT_EQ(Mat4::compose({}, {}, {1, 0, 1}).inverse().columns[3], Vec4());
}

TEST(Rotations, InterpolateTheShortWayAndStopAtTheTarget) {
    // The short way is 80 degrees through 0; three quarters of it is 60, which ends at 40.
    const Quat from = Quat::euler(0, 340, 0), to = Quat::euler(0, 60, 0);
    EXPECT_TRUE(isCloseTo(slerp(from, to, 0.75f).eulerAngles(), {0, 40, 0}));
    EXPECT_TRUE(isCloseTo(lerp(from, to, 0.5f).eulerAngles(), {0, 20, 0}));
    EXPECT_TRUE(isCloseTo(rotateTowards(from, to, 30).eulerAngles(), {0, 10, 0}));
    EXPECT_EQ(rotateTowards(from, to, 500), to);
    EXPECT_TRUE(isCloseTo(slerp(Vec3::right, Vec3::up * 3, 0.5f), Vec3(1, 1, 0).normalized() * 2));
}

TEST(Geometry, RaysMeetBoxesAndPlanesOnlyAhead) {
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    EXPECT_EQ(box.raycast({{}, Vec3::forward}), 4);
    EXPECT_EQ(box.raycast({{0, 0, 5}, Vec3::up}), 0);
    EXPECT_FALSE(box.raycast({{}, Vec3::back}));
    EXPECT_FALSE(box.raycast({{2, 0, 0}, Vec3::forward}));
    EXPECT_EQ(Plane().raycast({{0, 3, 0}, Vec3::down}), 3);
    EXPECT_FALSE(Plane().raycast({{0, 3, 0}, Vec3::up}));
    // The diagonal of the 2 by 2 square, 2 * sqrt(2), becomes the width.
    EXPECT_NEAR(box.transformed(Mat4::compose({}, Quat::euler(0, 45, 0))).size.x, 2.828f, 1e-3);
}

TEST(Colors, ParseAndCurvesEvaluate) {
    EXPECT_EQ(Color::parse("#f008"), Color::bytes(255, 0, 0, 0x88));
    EXPECT_EQ(Color::parse("#12aBcd"), Color::hex(0x12abcd));
    for (const char* bad : {"", "#", "#12345", "#12345g", "#-1-1-1", "mauve"}) EXPECT_FALSE(Color::parse(bad)) << bad;
    EXPECT_EQ(Color::hsv(0.5f, 1, 1), Color::cyan);
    EXPECT_FLOAT_EQ(Curve::linear(1, 10, 3, 30).evaluate(1.5f), 15);
    // Smoothstep at a quarter: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_EQ(Curve::smooth().evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve::smooth().evaluate(7), 1);
}

TEST(Random, WholeRangesLeaveOutTheTopAndASeedRepeats) {
    std::set<int> rising, falling;
    for (int round = 0; round < 200; ++round) {
        rising.insert(Random::range(-1, 2));
        falling.insert(Random::range(3, 1));
    }
    EXPECT_EQ(rising, (std::set{-1, 0, 1}));
    EXPECT_EQ(falling, (std::set{2, 3}));
    EXPECT_EQ(Random::range(4, 4), 4);

    Random::seed(7);
    // The span of this range does not fit an int. Each new generator takes its seed from the
    // shared one, so two in a row differ until reseeding starts the sequence again.
    const int first = RandomGenerator().range(INT32_MIN, INT32_MAX);
    EXPECT_NE(RandomGenerator().range(INT32_MIN, INT32_MAX), first);
    Random::seed(7);
    EXPECT_EQ(RandomGenerator().range(INT32_MIN, INT32_MAX), first);
}

}  // namespace
}  // namespace vq
