/*
 * Drives the wiring, the touch receiver and the viewer switch in small scenes, and checks the
 * nodes that end up active, the pointer's parent and the angles of the view. Most tests share one
 * scene of three rigs, in which two views have a common light and the third has its own light and
 * no pointer. The tests call the wiring themselves, since loading the scene leaves the rigs hidden
 * and the pointer off.
 */
#include "frameworks/grade3_kit/vr_kit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {

namespace {

// Two views share the room light; the third has a light of its own.
constexpr const char* views = R"(
- EventSystem: {EventSystem: {}}
- Room: {Light: {}}
- Lamp: {Light: {}, active: false}
- Front: {active: false, children: [{Eye: {tag: MainCamera, Camera: {}}}]}
- Side: {active: false, children: [{Eye: {tag: MainCamera, Camera: {}}}]}
- Close: {active: false, children: [{Eye: {tag: MainCamera, Camera: {}}}]}
- GazePointer: {use: video_lobby/gaze_pointer}
- Wiring:
    ComponentInit:
      eventSystem: EventSystem
      gazePointer: GazePointer
      CamRigs: [Front, Side, Close]
      reticlePointerMainCameras: [Front/Eye, Side/Eye, Close/Eye]
      cameraRigs: [Front, Side, Close]
      cameraLights: [Room, Room, Lamp]
      pointerCameras: [0, 1]
      settingForVr: Wiring
      mainCamera: ~
    SettingForVR: {}
)";

// Loads the three views afresh for each test: the framework builds a new fixture every time, so no
// camera number or mode carries over.
class ComponentInitTest : public testing::Test {
protected:
    void SetUp() override {
        driver.scene(views, {"grade3_kit", "video_lobby"});
        // Gives the components time to wake and start, which the check of the kept-on screen
        // relies on, before a test calls the wiring.
        driver.wait(0.1f);
    }

    bool active(const char* name) { return driver.find(name)->active(); }

    Driver driver;
};

TEST_F(ComponentInitTest, TheWiringTurnsEveryRigAndShowsTheFirstView) {
    const auto wiring = ComponentInit::Instance();
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_TRUE(Device::isScreenKeptOn());
    EXPECT_FALSE(active("GazePointer"));
    wiring->InitComponent();
    for (const char* rig : {"Front", "Side", "Close"}) {
        // Side and Close are inactive at this point, yet they count one controller as well: the
        // wiring does not wait for a rig to be shown.
        EXPECT_EQ(driver.find(rig)->getAll<GyroController>().size(), 1) << rig;
    }
    EXPECT_EQ(wiring->CurrentCamera(), 0);
    EXPECT_TRUE(active("Front"));
    EXPECT_FALSE(active("Side"));
    EXPECT_TRUE(active("GazePointer"));
    // The pointer stood at the top of the scene; the switch to camera 0 moved it below that
    // camera, so it follows the view.
    EXPECT_EQ(driver.find("GazePointer")->parent(), driver.find("Front/Eye"));
}

// The chooser's two modes: in the viewer the screen's touches go and the panel moves; in the hand each rig turns.
TEST_F(ComponentInitTest, TheViewerModeTakesTheTouchesAwayAndMovesItsPanel) {
    const auto wiring = ComponentInit::Instance();
    // Any node can serve as the panel. Room's depth of 0.5 becomes 3, while its 1 and 2 must come
    // through unchanged.
    wiring->HMD_UI = driver.find("Room");
    driver.find("Room")->setLocalPosition(Vec3(1, 2, 0.5f));
    wiring->SetVRMode();
    EXPECT_TRUE(wiring->IsModeHmd());
    EXPECT_FALSE(driver.find("EventSystem")->active());
    EXPECT_EQ(driver.find("Room")->localPosition(), Vec3(1, 2, 3));
}

TEST_F(ComponentInitTest, TheHandheldModeGivesEveryRigItsGyroLook) {
    const auto wiring = ComponentInit::Instance();
    wiring->SetNonVRMode();
    EXPECT_FALSE(wiring->IsModeHmd());
    for (const char* rig : {"Front", "Side", "Close"}) {
        EXPECT_EQ(driver.find(rig)->getAll<GyroController>().size(), 1) << rig;
    }
    // This mode does not stop the event system, as touches and drags are what the handheld view
    // works with.
    EXPECT_TRUE(driver.find("EventSystem")->active());
}

TEST_F(ComponentInitTest, ASwitchShowsOneRigWithItsLightAndTheRingWhereTheViewAllowsIt) {
    const auto wiring = ComponentInit::Instance();
    wiring->InitComponent();

    // Camera 2 is missing from `pointerCameras`, so the pointer is hidden, but it still moves
    // below the new eye, ready to be shown there.
    wiring->SwitchCamera(2);
    EXPECT_TRUE(active("Close"));
    EXPECT_FALSE(active("Front"));
    EXPECT_TRUE(active("Lamp"));
    EXPECT_FALSE(active("Room"));
    EXPECT_FALSE(active("GazePointer"));
    EXPECT_EQ(driver.find("GazePointer")->parent(), driver.find("Close/Eye"));

    // The current view and numbers outside the list change nothing, not even the ring that the caller showed.
    wiring->GazePointerVisible(true);
    // 2 is the current camera, and -1 and 3 lie just outside the range 0 to 2. Had one of these
    // calls gone through, the pointer shown above would be hidden again.
    for (const int number : {2, -1, 3}) {
        wiring->SwitchCamera(number);
        EXPECT_TRUE(active("Close")) << number;
        EXPECT_TRUE(active("GazePointer")) << number;
    }

    wiring->SwitchCamera(1);
    EXPECT_TRUE(active("Side"));
    EXPECT_FALSE(active("Close"));
    // Room stands at places 0 and 1 of the lights, so it must come on for camera 1 just as it does
    // for camera 0.
    EXPECT_TRUE(active("Room"));
    EXPECT_FALSE(active("Lamp"));
    EXPECT_TRUE(active("GazePointer"));
}

TEST_F(ComponentInitTest, TheViewerTakesTheScreensTouchesAwayAndCallsBackOnceItIsOn) {
    const auto wiring = ComponentInit::Instance();
    bool called = false;
    wiring->SetPlayerHDM([&] { called = true; });
    // Called before the callback has run: the touches go off at once, because the mode is set
    // before the viewer has finished starting.
    wiring->StopEventSystem();
    EXPECT_FALSE(active("EventSystem"));
    driver.wait(0.1f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(Stereo::isActive());
    EXPECT_TRUE(wiring->IsModeHmd());
}

// In the viewer the head alone turns the view: the rig above the camera, whose gyro look turns it on the screen, does
// not turn with the device as well, whether the wiring came before the viewer or after it. It did: the view turned
// twice as far as the head, and stayed turned aside when the head came back.
TEST_F(ComponentInitTest, InTheViewerTheHeadAloneTurnsTheView) {
    // The first pass leaves controllers on the rigs before the viewer mode is set, and the second
    // wires them with the mode already on. Each pass loads its own scene, so the first cannot
    // influence the second.
    for (const bool wiredFirst : {false, true}) {
        SCOPED_TRACE(wiredFirst ? "wired on the screen first" : "wired in the viewer");
        Driver fresh;
        fresh.scene(views, {"grade3_kit", "video_lobby"});
        fresh.wait(0.1f);
        const auto wiring = ComponentInit::Instance();
        if (wiredFirst) wiring->InitComponent();
        bool on = false;
        wiring->SetPlayerHDM([&] { on = true; });
        // Wires without waiting for the callback, so the rigs must take the viewer's rule from the
        // mode alone.
        wiring->InitComponent();
        fresh.waitFor([&] { return on; }, "the viewer", 2);
        fresh.wait(1);
        const Ref<Node> eye = fresh.find("Front/Eye");
        fresh.turn(20, 0);
        fresh.wait(1);
        // A rig that turned with the device as well would add its own 20 degrees and give about
        // 40.
        EXPECT_NEAR(eye->euler().y, 20, 0.5f);
        fresh.turn(-20, 0);
        fresh.wait(1);
        // The angle may come back as 359.8 rather than -0.2; the remainder by 360 brings both to
        // -0.2, within the tolerance.
        EXPECT_NEAR(std::remainder(eye->euler().y, 360.0f), 0, 0.5f);
    }
}

}  // namespace
}  // namespace vq::app::grade3_kit

namespace vq::app::grade3_kit {
namespace {

TEST(ReceiverTouchTest, ATouchChoosesTheTargetOnTheScreenOnlyWhileItTakesClicks) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Target: {position: [0, 0, 5], tag: Gaze_Object, Collider: {kind: sphere, radius: 1}, VizoObjectRayReceiver: {}, ReceiverTouch: {}}
)",
                 {"grade3_kit", "video_lobby"});
    int clicks = 0;
    const auto receiver = driver.get<VizoObjectRayReceiver>("Target");
    receiver->onClick.add([&] { ++clicks; });
    driver.tap("Target");
    EXPECT_EQ(clicks, 1);
    // The second tap lands on the same target, so a count that stays at 1 shows that the
    // receiver's own switch held the touch back.
    receiver->interactable = false;
    driver.tap("Target");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ComponentInitTest, InTheViewerATouchChoosesNoTarget) {
    ComponentInit::Instance()->InitComponent();
    driver.step();
    const Ref<Node> target = Node::create("Target");
    // Built in code five units before the first eye, so that the tap finds it in the middle of the
    // view.
    target->setPosition(driver.find("Front/Eye")->position() + Vec3(0, 0, 5));
    target->add<Collider>()->kind = ColliderKind::Sphere;
    int clicks = 0;
    target->add<VizoObjectRayReceiver>()->onClick.add([&] { ++clicks; });
    target->add<ReceiverTouch>();
    driver.tap(target);
    // This first tap proves that the target can be hit, so the unchanged count after the next one
    // is due to the mode.
    EXPECT_EQ(clicks, 1);
    // Sets just the mode, without starting the viewer: that is what the touch receiver asks the
    // wiring about.
    ComponentInit::Instance()->SetModeHMD(true);
    driver.tap(target);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vq::app::grade3_kit
