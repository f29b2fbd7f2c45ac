/*
 * Drives the sensors, gallery, requests and deep links through their public calls, running frames
 * by hand where a result appears only with a frame. Several expectations count from a fresh start:
 * the request list and the album must be empty, and the device must be level and unturned. The
 * sensor tests compare readings with angles worked out from the turns that were fed in.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/scene/world.h"

namespace vq {
namespace {

void turnDevice(float yaw, float pitch) {
    MotionFeed::turn(yaw, pitch);
    World::runFrame();
}

TEST(Sensors, AttitudeAndSummedRateBothLookWhereTheDeviceDoes) {
    Gyroscope::enabled = Compass::enabled = true;
    Quat summed;
    for (int frame = 0; frame < 60; ++frame) {
        turnDevice(-1, 0.5f);
        // The rate is in radians per second and a frame lasts 1/60 s, so this is the frame's turn
        // in degrees: a rate of 1.047 gives about 1.
        const Vec3 step = Gyroscope::rotationRate() * toDegrees(1.0f / 60);
        // Negating x and y brings the sensor's axes in line with those of Quat::euler.
        summed *= Quat::euler(-step.x, -step.y, step.z);
    }
    // Sixty frames of -1 and 0.5 degrees make a yaw of -60 and a pitch of 30. Looking up is a
    // negative turn about x, hence -30; the compass reads -60 as 300.
    const Quat expected = Quat::euler(-30, -60, 0);
    EXPECT_LT(angleBetween(Quat::euler(90, 0, 0) * Gyroscope::attitude() * Quat::euler(0, 0, 180), expected), 0.1);
    // The tolerance is wider than for the attitude, because adding up small steps gathers error.
    EXPECT_LT(angleBetween(summed, expected), 1);
    EXPECT_NEAR(Compass::magneticHeading(), 300, 0.1);

    // A frame without a turn must bring the rate back to 0. The next check turns the device again,
    // but with no gyroscope in the profile.
    World::runFrame();
    EXPECT_EQ(Gyroscope::rotationRate().length(), 0);
    Device::profile().gyroscope = false;
    turnDevice(5, 0);
    EXPECT_EQ(Gyroscope::rotationRate().length(), 0);
}

TEST(Sensors, ARollLeansTheDeviceAboutItsLineOfSightAndKeepsThroughLaterTurns) {
    Gyroscope::enabled = true;
    Quat summed;
    for (int frame = 0; frame < 10; ++frame) {
        MotionFeed::turn(0, 0, 3);
        World::runFrame();
        const Vec3 step = Gyroscope::rotationRate() * toDegrees(1.0f / 60);
        summed *= Quat::euler(-step.x, -step.y, step.z);
    }
    // Ten frames of 3 degrees. The sine of 30 degrees is 0.5, which is where the sideways lean and
    // the -0.5 of gravity below come from.
    EXPECT_NEAR(Motion::orientation().eulerAngles().z, 30, 0.1);
    EXPECT_LT((Motion::orientation() * Vec3::up).x, -0.4f) << "its top leans to the left";
    EXPECT_NEAR(Accelerometer::acceleration().x, -0.5f, 0.01) << "gravity pulls along its side";
    EXPECT_LT(angleBetween(summed, Quat::euler(0, 0, 30)), 1) << "the rate adds up to the roll";

    turnDevice(20, 10);
    EXPECT_NEAR(Motion::yaw(), 20, 0.1);
    EXPECT_NEAR(Motion::pitch(), 10, 0.1);
    EXPECT_NEAR(Motion::orientation().eulerAngles().z, 30, 0.1) << "a turn keeps the roll";
    MotionFeed::turn(0, 0, -60);
    World::runFrame();
    // 30 - 60 is -30, which eulerAngles gives as 330. The last turn of 30 brings the device back
    // to level.
    EXPECT_NEAR(Motion::orientation().eulerAngles().z, 330, 0.1);
    MotionFeed::turn(0, 0, 30);
    World::runFrame();
}

TEST(Sensors, GravityFollowsTheTiltAndAShakeLastsOneFrame) {
    turnDevice(0, -89);
    EXPECT_NEAR(Accelerometer::acceleration().z, -1, 0.01) << "lying on its back";
    MotionFeed::shake();
    World::runFrame();
    // The shake must show in the acceleration but not in the gravity reading; a frame later the
    // acceleration is back to a length of 1.
    EXPECT_GT(distance(Accelerometer::acceleration(), Accelerometer::gravity()), 2);
    World::runFrame();
    EXPECT_NEAR(Accelerometer::acceleration().length(), 1, 0.01);
}

TEST(Sensors, RealReadingsTurnTheDeviceAndGravityLevelsIt) {
    turnDevice(0, 20);
    // For 420 frames, 7 seconds, the device reports no rotation and gravity straight down, which
    // must wear the pitch of 20 away to 0. The last 60 frames turn at 45 degrees a second for one
    // second, giving the yaw of 45.
    for (int frame = 0; frame < 480; ++frame) {
        MotionFeed::measure(Vec3(0, frame >= 420 ? -toRadians(45) : 0, 0), Vec3::down);
        World::runFrame();
    }
    EXPECT_NEAR(Motion::yaw(), 45, 1);
    EXPECT_NEAR(Motion::pitch(), 0, 1);
}

TEST(Gallery, NumbersPicturesStaysInItsFolderAndNeedsThePermission) {
    const String album = Gallery::folder() + "/Shots/";
    EXPECT_EQ(Gallery::save("one", "Shots", "a_{0}.png"), album + "a_1.png");
    EXPECT_EQ(Gallery::save("two", "Shots", "a_{0}.png"), album + "a_2.png");
    // This name has no "{0}" and is taken, so a counter is put before its extension.
    EXPECT_EQ(Gallery::save("three", "Shots", "a_1.png"), album + "a_1_1.png");
    EXPECT_EQ(Files::readText(album + "a_1.png"), "one");
    // A picture is encoded off the frame loop; the next one still finds its name taken.
    const Bitmap picture(3, 2);
    EXPECT_EQ(Gallery::save(picture, "Shots", "a_{0}.png"), album + "a_3.png");
    EXPECT_EQ(Gallery::save(picture, "Shots", "a_{0}.png"), album + "a_4.png");
    EXPECT_EQ(Bitmap::decode(Files::readText(album + "a_4.png")).width(), 3);
    // The album ".." becomes "_", and the slash in "../b" becomes an underscore, so neither climbs
    // out of the folder. The missing extension is filled in as .png.
    EXPECT_EQ(Gallery::save("four", "..", "../b"), Gallery::folder() + "/_/.._b.png");
    EXPECT_EQ(Gallery::localPath("mnt/sdcard/DCIM/Shots/c.png"), album + "c.png");

    Device::profile().refusedPermissions = {Permissions::writeStorage};
    EXPECT_EQ(Gallery::save("five", "Shots", "d.png"), "");
    EXPECT_FALSE(Files::exists(album + "d.png"));
}

TEST(Device, OpensOnlyAddressesOfKnownKinds) {
    // Only the last one may pass: the others are an option, an unlisted scheme and an empty text.
    // Its capitals show that case does not matter for the scheme, and its text must be recorded
    // unaltered.
    for (const char* url : {"--help", "ssh://host", "", "HTTPS://example.org/?a=$(b)"}) Device::openUrl(url);
    ASSERT_EQ(Device::requests().size(), 1);
    EXPECT_EQ(Device::requests()[0].text, "HTTPS://example.org/?a=$(b)");
}

TEST(DeepLink, WaitsForItsListener) {
    DeepLink::deliver("app://lesson");
    World::runFrame();
    List<String> received;
    DeepLink::listen([&](String link) { received.add(link); });
    // The frame before had no listener and must have left the link in the queue. This one delivers
    // it, and the next shows that it does not come twice.
    World::runFrame();
    World::runFrame();
    EXPECT_EQ(received, List<String>{"app://lesson"});
}

}  // namespace
}  // namespace vq
