/*
 * Drives the marker kit's view components in small simulated scenes and compares what they leave
 * behind: AR mode, node positions and angles, active flags, rendered pixels. A test builds its
 * scene from inline text, feeds touches, tracking reports or direct calls, then lets time pass
 * through the driver before it looks. Components act on the driver's frames, so an expectation
 * placed before the `step` or `wait` would still see the old state.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/tally_test.h"
#include "frameworks/marker_kit/view/camera_controls.h"
#include "frameworks/marker_kit/view/scene_effects.h"
#include "frameworks/marker_kit/view/transition.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

TEST(KitView, APlayedTransitionTakesItsTimeAndTheViewerGetsItsDivider) {
    Driver driver;
    driver.scene("- use: rig", {"marker_kit"});
    const auto view = C_TransitionManager::Instance;
    view->Play(false);
    // 0.9 s of the 1.5 s duration is a share of 0.6, still under the 0.66 where VR begins, so the
    // mode below is AR.
    driver.wait(0.9f);
    // Ignored, as the first run is not over. Had it turned the cursor round, the value could not
    // be 1 after 0.7 s more, 1.6 s in total.
    view->Play(true);
    EXPECT_EQ(Ar::mode(), ViewMode::HandheldAr);
    driver.wait(0.7f);
    EXPECT_EQ(view->mTransitionCursor, 1);
    EXPECT_FALSE(view->StereoViewDivider->enabled());

    C_TransitionManager::isFullScreenMode = false;
    // The flag is a plain static that nothing announces; the manager notices it in its next
    // update.
    driver.step();
    EXPECT_EQ(Ar::mode(), ViewMode::ViewerVr);
    EXPECT_TRUE(view->StereoViewDivider->enabled());
}

TEST(KitView, ADragTurnsTheCameraAndAPanelComesBackIntoView) {
    Driver driver;
    loadWithTally(driver, R"(
- Look: {SwipeController: {cameraTransform: Camera, reticleTf: ~}}
- Menu: {use: theme/world_canvas, VR_SystemUI_O: {Head: Look, TargetCamera: Camera, FixArea: .}}
)");
    driver.strokeAt({600, 300}, {Vec2(-200, 0)});
    // 200 pixels to the left turn the view 14 degrees to the right, 0.07 degrees a pixel.
    EXPECT_NEAR(driver.find("Camera")->euler().y, 14, 0.5f);
    // At 14 degrees the panel is still in view, so it must not have moved.
    EXPECT_EQ(driver.find("Menu")->position(), Vec3::zero);

    // The cleared heading puts the panel out of view, and one frame is enough to bring it back.
    driver.get<SwipeController>()->OnClearRot();
    driver.step();
    EXPECT_NEAR(driver.find("Menu")->position().z, -20, 0.01f);
}

// A camera standing in a tilted model keeps the model's ground level: headings and drags are in its parent's frame.
TEST(KitView, InTheParentFrameHeadingsAndDragsFollowATiltedModel) {
    Driver driver;
    loadWithTally(driver, R"(
- Model:
    rotation: [-12, 30, 0]
    children:
      - Eye: {SwipeController: {cameraTransform: ., reticleTf: ~, inParentFrame: true}}
)");
    const auto eye = driver.find("Eye");
    driver.get<SwipeController>()->OnClearRot_m210002008_Tundra();
    EXPECT_LT(angleBetween(eye->localRotation(), Quat::euler(0, 90, 0)), 0.01f);
    driver.strokeAt({600, 300}, {Vec2(-200, 0)});
    // The heading of 90 set above plus the 14 degrees of the same drag as in the untilted scene.
    EXPECT_LT(angleBetween(eye->localRotation(), Quat::euler(0, 104, 0)), 0.5f);  // about the model's own vertical
    // The eye's right axis stays square to the model's up axis, so the drag added no roll against
    // the tilted ground.
    EXPECT_NEAR(dot(eye->rotation() * Vec3::right, driver.find("Model")->rotation() * Vec3::up), 0, 1e-4f);
}

TEST(KitView, WithoutAGyroscopeTouchTurnsTheRigAndItSwingsBack) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.scene("- use: rig\n- Player: {PlayerController_b: {tfRotate: ., playerCamera: ARCamera}}", {"marker_kit"});
    // Without a gyroscope the rig offers no current AR camera.
    EXPECT_FALSE(ArCamera::current());
    InputFeed::press(0, {100, 300});
    // One pixel a frame, up to x = 160. The move follows the step, so a frame sees the position
    // set in the frame before.
    for (int frame = 1; frame <= 60; ++frame) {
        driver.step();
        InputFeed::move(0, Vec2(100 + frame, 300));
    }
    // Some 60 pixels to the right turn the rig about 6 degrees the other way, and -6 reads as 354.
    EXPECT_NEAR(driver.find("Player")->euler().y, 354, 0.3f);
    InputFeed::release(0, {160, 300});
    driver.wait(0.5f);
    EXPECT_LT(driver.get<PlayerController_b>()->x, 0.01f);
}

TEST(KitView, ContentGlidesOffALostMarkerAndListsFollowAllMarkers) {
    Driver driver;
    loadWithTally(driver, R"(
- Left:
    use: marker
    glide: .
    C_AnimationManager: {m_trsTagetPos: Spot, m_trsContents: Model, m_fSpeed: 4}
    children: [Model]
- Right: {use: marker}
- Spot: {position: [3, 0, 0], C_Markerless: {m_maker: [Left, Right], m_objFindEnable: Both, m_objNotFindEnable: Neither}}
- Both
- Neither
)");
    // No marker has been reported yet, so the model has left its parent for `Spot`.
    driver.wait(3);
    EXPECT_EQ(driver.find("Model")->position(), Vec3(3, 0, 0));
    EXPECT_TRUE(driver.find("Neither")->active());
    // Left stays tracked during the second pass. One marker is therefore enough to switch
    // `Neither` off, while `Both` waits for the second.
    for (const String name : {"Left", "Right"}) {
        driver.get<ImageTarget>(name)->report(TrackingStatus::Tracked);
        driver.wait(3);
        EXPECT_EQ(driver.find("Model")->position(), Vec3::zero);
        EXPECT_FALSE(driver.find("Neither")->active());
        EXPECT_EQ(driver.find("Both")->active(), name == "Right");
    }
}

TEST(KitView, TheGlideEasesOnAMovingTargetAndEndsOnIt) {
    Driver driver;
    driver.scene(R"(
- Eye: {position: [0, 0, 0]}
- Near: {position: [0, 0, 6]}
- Glide: {MoveToCamera: {m_objTarget: Near, m_objCamera: Eye}}
- Jump: {MoveToCamera: {m_objTarget: Near, m_objCamera: Eye, m_fTargetTime: 0}}
)",
                 {"marker_kit"});
    const Ref<Node> eye = driver.find("Eye"), near = driver.find("Near");
    driver.get<MoveToCamera>("Glide")->OnClick();
    driver.step();
    // At 60 frames a second the share is 3/60 = 0.05, and 0.05 of the 6 units is 0.3.
    EXPECT_NEAR(eye->position().z, 6 * 3 / 60.0f, 1e-4f);  // a share of three frame times
    driver.wait(1);
    const float halfway = eye->position().z;
    EXPECT_GT(halfway, 3);
    EXPECT_LT(halfway, 6);
    // From here the glide has to pick up x = 2 as well, so it must read the target's position anew
    // and not keep the one from the click.
    near->setPosition({2, 0, 6});  // followed while it moves
    driver.wait(1.9f);
    EXPECT_GT(eye->position().x, 1.9f);
    // About 2.9 s after the click it is still active; 0.2 s later it has ended, exactly on the
    // target and not merely near it.
    EXPECT_TRUE(driver.get<MoveToCamera>("Glide")->m_bActive);
    driver.wait(0.2f);
    EXPECT_FALSE(driver.get<MoveToCamera>("Glide")->m_bActive);
    EXPECT_EQ(eye->position(), Vec3(2, 0, 6));

    eye->setPosition(Vec3::zero);
    // With a target time of 0 the first frame already lands on the target.
    driver.get<MoveToCamera>("Jump")->OnClick();
    driver.step();
    EXPECT_EQ(eye->position(), Vec3(2, 0, 6));
}

TEST(KitView, AThermalLookWithoutAMaterialReadsTheBrightAsHot) {
    Driver driver;
    driver.scene(R"(
- Eye: {position: [0, 0, -5], Camera: {clear: Color, backgroundColor: "#000000"}, CameraEffect_G: {m_Mat: ~}}
- Lamp: {shape: cube, size: 1, position: [-1, 0, 0], material: {shader: Unlit, color: "#ffffff"}}
- Soot: {shape: cube, size: 1, position: [1, 0, 0], material: {shader: Unlit, color: "#101010"}}
)",
                 {"marker_kit"});
    const Ref<Camera> eye = driver.get<Camera>("Eye");
    eye->targetTexture = make<RenderTexture>(160, 90);
    driver.step();
    const auto seen = [&](const char* name) {
        // Viewport coordinates run from 0 to 1, so they are scaled by the texture's 160 by 90 to
        // find the pixel at the middle of the cube.
        const Vec3 at = eye->worldToViewport(driver.find(name)->position());
        const Color pixel = eye->targetTexture->pixel(int(at.x * 160), int(at.y * 90));
        return pixel;
    };
    const Color lamp = seen("Lamp"), soot = seen("Soot");
    // Red and green reach at most 1 each, so a sum above 1.5 needs both above 0.5.
    EXPECT_GT(lamp.r + lamp.g, 1.5f) << "white turns yellow";
    EXPECT_GT(soot.b, soot.g) << "black turns dark blue";
}

}  // namespace vq::app::marker_kit
