/*
 * Feeds events through InputFeed, starts frames by hand and checks what Input then reports, for
 * taps, two fingers and key edges across frames and physics steps.
 */
#include <gtest/gtest.h>

#include "engine/core/core.h"

namespace vq {
namespace {

TEST(Input, ATapBetweenTwoFramesTakesTwoAndIsMirroredByTheMouse) {
    InputFeed::press(7, {100, 50});
    // The release waits for the second frame because the finger has only begun, and the next press
    // waits for the third because the finger is still listed as lifted.
    InputFeed::release(7, {130, 50});
    InputFeed::press(7, {130, 50});

    InputFeed::beginFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::mouseDown() && Input::mouseHeld());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    EXPECT_EQ(Input::axis("Mouse X"), 0) << "a finger that comes down has not moved";

    InputFeed::beginFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::mouseUp() && !Input::mouseHeld());
    // 30 pixels moved, a tenth of which is 3.
    EXPECT_EQ(Input::axis("Mouse X"), 3);

    InputFeed::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).tapCount, 2);
}

TEST(Input, ASecondFingerIsButtonOneUnlessEmulationIsOff) {
    InputFeed::press(0, {10, 10});
    InputFeed::press(1, {90, 90});
    InputFeed::beginFrame();
    InputFeed::move(1, {95, 90});
    // Both moves land in one frame: 5 and 4 pixels make the delta of 9.
    InputFeed::move(1, {99, 90});
    InputFeed::beginFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(1).delta, Vec2(9, 0));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));
    EXPECT_TRUE(Input::mouseHeld(1) && Input::anyKeyHeld());

    // The fingers are still down; turning emulation off only hides their buttons from the
    // questions.
    Input::setEmulatesMouse(false);
    EXPECT_FALSE(Input::mouseHeld(0) || Input::anyKeyHeld());
}

TEST(Input, FrameStepsAndPhysicsStepsEachSeeAPressOnce) {
    // Twenty frames cover 0.08 seconds in the first round and 1.4 in the second; both have to
    // count exactly one press on each side.
    for (const double frameSeconds : {0.004, 0.07}) {
        int frames = 0, steps = 0;
        InputFeed::pressKey(Key::Escape);
        InputFeed::releaseKey(Key::Escape);
        for (int frame = 0; frame < 20; ++frame) {
            detail::Clock::beginFrame(frameSeconds);
            InputFeed::beginFrame();
            while (detail::Clock::beginPhysicsStep()) {
                steps += Input::keyDown(Key::Escape);
                // Clears the physics edges before the loop asks for another step, so that a second
                // step in one frame does not count the press again.
                InputFeed::endPhysicsStep();
                detail::Clock::endPhysicsStep();
            }
            frames += Input::keyDown(Key::Escape);
        }
        EXPECT_EQ(frames, 1) << frameSeconds;
        EXPECT_EQ(steps, 1) << frameSeconds;
    }
}

}  // namespace
}  // namespace vq
