#include <gtest/gtest.h>

#include "common/ar/runtime_controllers.h"
#include "common/camera/look_controllers.h"
#include "common/camera/view_fit.h"
#include "common/camera/viewer_pose.h"
#include "common/camera/viewer_rect.h"
#include "common/gaze/input_module.h"
#include "common/maths/s_math.h"
#include "common/objects/blinds.h"
#include "common/objects/fish_school.h"
#include "common/objects/followers.h"
#include "common/objects/looks.h"
#include "common/ui/fade_controller.h"
#include "common/ui/outline_blink.h"
#include "common/ui/panel_effects.h"
#include "common/vr/aim_controller.h"
#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/sight.h"

namespace vq::app {
namespace {

TEST(CommonComponents, ARenderQueueDrawsTheImageAndTheTextOverAllAndLeavesARawImageIfAsked) {
    Driver driver;
    driver.scene(R"(
- Label:
    use: theme/world_canvas
    children:
      - Both: {box: white, size: [100, 100], CustomRenderQueue: {}}
      - Raw: {RawImage: {}, size: [100, 100], CustomRenderQueue: {rawImages: false}}
)");
    driver.step();
    EXPECT_EQ(driver.get<Image>("Both")->material->getInt("_ZTest"), 8);
    EXPECT_FALSE(driver.get<CustomRenderQueue>("Both")->apply) << "done once";
    EXPECT_FALSE(driver.get<RawImage>("Raw")->material) << "the raw image keeps its material";
}

class BoardsBeforeTheCamera : public testing::Test {
protected:
    void TearDown() override { Screen::resize(1280, 720); }
};

/// Boards that a camera carries, or a rig beside its camera, keep the share of the view's width that they have at 16:9,
/// about the point of the line of sight at their depth, or at the depth that a group names, and so does a place in the
/// world that fits the main view; what has moved on into the world gets its scale back and stays where it was, unless
/// it keeps its fit there.
TEST_F(BoardsBeforeTheCamera, KeepTheirShareOfANarrowerScreensWidth) {
    struct Case {
        int width, height;
        float share;
    };
    for (const Case each : {Case{1280, 720, 1}, Case{2400, 1080, 1}, Case{1280, 800, 0.9f}, Case{1024, 768, 0.75f}}) {
        Screen::resize(each.width, each.height);
        Driver driver;
        driver.scene(R"(
- View:
    tag: MainCamera
    Camera: {}
    children:
      - Board: {position: [-2, 1, 3], ViewWidthFit: {}}
      - Space: {ViewWidthFit: {depth: 3}, children: [{Item: {position: [1.5, -1, 3]}}]}
      - Kept: {ViewWidthFit: {depth: 3, keepsFit: true}, children: [{KeptItem: {position: [1.5, -1, 3]}}]}
- Rig:
    position: [10, 2, 0]
    rotation: [0, 90, 0]
    children:
      - Eye: {Camera: {}}
      - Tray: {position: [2, -1, 3], ViewWidthFit: {}}
- Desk: {position: [2, -1, 3], ViewWidthFit: {mainView: true}}
)");
        driver.step();
        const float share = each.share;
        const String size = formatText("{0}x{1}", each.width, each.height);
        EXPECT_EQ(driver.find("Board")->position(), Vec3(-2 * share, share, 3)) << size;
        EXPECT_EQ(driver.find("Board")->localScale(), Vec3::one * share) << size;
        EXPECT_EQ(driver.find("Item")->position(), Vec3(1.5f * share, -share, 3)) << size;
        EXPECT_LT((driver.find("Tray")->localPosition() - Vec3(2 * share, -share, 3)).length(), 1e-4f) << size;
        EXPECT_EQ(driver.find("Tray")->localScale(), Vec3::one * share) << size << ": beside its camera";
        EXPECT_LT((driver.find("Desk")->position() - Vec3(2 * share, -share, 3)).length(), 1e-4f) << size;
        EXPECT_EQ(driver.find("Desk")->localScale(), Vec3::one * share) << size << ": in the world, of the main view";

        driver.find("Space")->setParent(nullptr);
        driver.find("Kept")->setParent(nullptr);
        Screen::resize(1280, 720);
        driver.step();
        EXPECT_EQ(driver.find("KeptItem")->position(), Vec3(1.5f * share, -share, 3)) << size << ": kept in the world";
        EXPECT_EQ(driver.find("Space")->localScale(), Vec3::one) << size << ": left in the world";
        EXPECT_EQ(driver.find("Space")->position(), Vec3(0, 0, 3 * (1 - share))) << size;
        EXPECT_EQ(driver.find("Board")->position(), Vec3(-2, 1, 3)) << size << ": still carried";
    }
}

/// A camera that keeps its width sees on a narrower screen from side to side what a 16:9 screen shows, reaching
/// further up and down, and a board that it carries keeps its layout; a wider screen sees by its field as ever.
TEST_F(BoardsBeforeTheCamera, ACameraThatKeepsItsWidthShowsA16To9ScreensWidthOnANarrowerOne) {
    const float edge = 3 * std::tan(toRadians(30.0f)) * 16 / 9;  // at 3 m, the 16:9 screen's right edge
    for (const auto [width, height, keeps, share] :
         {std::tuple{1024, 768, true, 1.0f}, std::tuple{1024, 768, false, 0.75f}, std::tuple{2560, 1080, true, 1.0f}}) {
        Screen::resize(width, height);
        Driver driver;
        driver.scene(String(R"(
- View:
    tag: MainCamera
    Camera: {keepsWidth: )") +
                     (keeps ? "true" : "false") + R"(}
    children: [{Board: {position: [-2, 1, 3], ViewWidthFit: {}}}]
)");
        driver.step();
        const Ref<Camera> camera = Camera::main();
        const String size = formatText("{0}x{1}{2}", width, height, keeps ? ", keeping its width" : "");
        const float seen = (16 / 9.0f) / std::max(keeps ? 16 / 9.0f : 0, camera->aspect());
        const float x = width / 2.0f * (1 + seen);
        EXPECT_NEAR(camera->worldToScreen(Vec3(edge, 0, 3)).x, x, 0.5f) << size;
        const Ray ray = camera->screenRay(Vec2(x, height / 2.0f));
        EXPECT_NEAR(ray.origin.x + ray.direction.x * (3 - ray.origin.z) / ray.direction.z, edge, 1e-3f)
            << size << ": a touch there";
        EXPECT_EQ(driver.find("Board")->localScale(), Vec3::one * share) << size;
    }
}

/// A follower's pivot flies from its page to the camera, is moved there and flies back: before the camera it keeps one
/// fit however often it is moved, and on its page it has its own scale again, unless it was scaled meanwhile.
TEST_F(BoardsBeforeTheCamera, APivotThatFliesBackToItsPageGetsItsScaleBack) {
    Screen::resize(1024, 768);
    Driver driver;
    driver.scene(R"(
- View: {Camera: {}}
- Page: {position: [0, 0, 10], scale: 2, children: [{Pivot: {ViewWidthFit: {}}}, {Other: {ViewWidthFit: {}}}]}
)");
    driver.step();
    const Ref<Node> pivot = driver.find("Pivot"), other = driver.find("Other"), view = driver.find("View");
    EXPECT_EQ(pivot->worldScale(), Vec3::one * 2) << "on its page, nothing is fitted";
    pivot->setParent(view);
    other->setParent(view);
    for (const float depth : {6.f, 5.f, 4.f}) {
        pivot->setLocalPosition(Vec3(0, 0, depth));
        driver.step();
    }
    EXPECT_NEAR((pivot->worldScale() - Vec3::one * 1.5f).length(), 0, 1e-5f) << "one fit of 0.75";
    EXPECT_NEAR(pivot->position().z, 4, 1e-5f) << "about its own depth";
    other->setLocalScale(Vec3::one * 3);
    driver.step();
    EXPECT_NEAR(other->localScale().x, 2.25f, 1e-5f);

    pivot->setParent(driver.find("Page"));
    other->setParent(driver.find("Page"));
    other->setLocalScale(Vec3::one * 0.5f);  // scaled on its way back
    driver.step();
    EXPECT_NEAR((pivot->localScale() - Vec3::one).length(), 0, 1e-5f);
    EXPECT_NEAR(pivot->position().z, 4, 1e-5f) << "where it was put";
    EXPECT_EQ(other->localScale(), Vec3::one * 0.5f);
}

/// A board takes its pose for the viewer while the view is split, and its own again once it is whole; one without a
/// scale keeps its own.
TEST(CommonComponents, ABoardStandsElsewhereInTheViewer) {
    Driver driver;
    driver.scene(R"(
- Board: {position: [2.6, 0, 3], scale: 0.0025, ViewerPose: {position: [1.4, -0.1, 3], scale: 0.0018}}
- Tag: {position: [1, 1, 1], scale: 2, ViewerPose: {position: [0, 1, 1]}}
)");
    driver.step();
    const Ref<Node> board = driver.find("Board"), tag = driver.find("Tag");
    EXPECT_EQ(board->localPosition(), Vec3(2.6f, 0, 3));
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    driver.step();
    EXPECT_EQ(board->localPosition(), Vec3(1.4f, -0.1f, 3));
    EXPECT_EQ(board->localScale(), Vec3::one * 0.0018f);
    EXPECT_EQ(tag->localPosition(), Vec3(0, 1, 1));
    EXPECT_EQ(tag->localScale(), Vec3::one * 2);
    Stereo::setEnabled(false);
    driver.step();
    EXPECT_EQ(board->localPosition(), Vec3(2.6f, 0, 3));
    EXPECT_EQ(board->localScale(), Vec3::one * 0.0025f);
    EXPECT_EQ(tag->localPosition(), Vec3(1, 1, 1));
}

/// A board shown while the view is split takes the viewer's pose in the frame it is first drawn, not a frame later at
/// its screen's place and size.
TEST(CommonComponents, ABoardShownInTheViewerStandsThereFromItsFirstFrame) {
    Driver driver;
    driver.scene(R"(
- Board: {active: false, position: [2.6, 0, 3], scale: 0.0025, ViewerPose: {position: [1.4, -0.1, 3], scale: 0.0018}}
)");
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    driver.step();
    const Ref<Node> board = driver.find("Board");
    board->show();
    EXPECT_EQ(board->localPosition(), Vec3(1.4f, -0.1f, 3));
    EXPECT_EQ(board->localScale(), Vec3::one * 0.0018f);
    Stereo::setEnabled(false);
    driver.step();
    EXPECT_EQ(board->localPosition(), Vec3(2.6f, 0, 3));
    EXPECT_EQ(board->localScale(), Vec3::one * 0.0025f);
}

/// A part of a canvas takes its rectangle, scale and letters for the viewer while the view is split, from the frame it
/// is shown in, and its own again once the view is whole, the sizes it takes from its content too, or once it is shown
/// again if it was hidden then; what it is given no size, scale or letters for keeps its own.
TEST(CommonComponents, APartOfACanvasStandsElsewhereInTheViewer) {
    Driver driver;
    driver.scene(R"(
- Board:
    use: theme/world_canvas
    children:
      - Picture: {anchor: center, offset: [-560, -40], size: [340, 340], ViewerRect: {offset: [-265, 80], size: [200, 250]}}
      - Name: {text: Orion, fontSize: 28, anchor: center, offset: [0, -200], ViewerRect: {offset: [0, -150], fontSize: 36}}
      - Figure: {anchor: center, size: [420, 420], active: false, ViewerRect: {offset: [55, -30], scale: 0.8}}
)");
    driver.step();
    const Ref<UiRect> picture = driver.get<UiRect>("Picture"), name = driver.get<UiRect>("Name");
    const Ref<Node> figure = driver.find("Figure");
    const float nameWidth = name->width();
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    driver.step();
    EXPECT_EQ(picture->offset(), Vec2(-265, 80));
    EXPECT_EQ(picture->rect().size(), Vec2(200, 250));
    EXPECT_EQ(name->offset(), Vec2(0, -150));
    EXPECT_EQ(driver.get<Text>("Name")->fontSize(), 36);
    EXPECT_GT(name->width(), nameWidth) << "taken from its larger letters";
    figure->show();
    EXPECT_EQ(UiRect::of(*figure).offset(), Vec2(55, -30)) << "from its first frame";
    EXPECT_EQ(figure->localScale(), Vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(UiRect::of(*figure).rect().size(), Vec2(420, 420));
    figure->hide();
    Stereo::setEnabled(false);
    driver.step();
    EXPECT_EQ(picture->offset(), Vec2(-560, -40));
    EXPECT_EQ(picture->rect().size(), Vec2(340, 340));
    EXPECT_EQ(name->offset(), Vec2(0, -200));
    EXPECT_EQ(driver.get<Text>("Name")->fontSize(), 28);
    EXPECT_EQ(name->width(), nameWidth) << "from its content again";
    figure->show();
    EXPECT_EQ(UiRect::of(*figure).offset(), Vec2(0, 0)) << "hidden as the view became whole, its own once shown";
    EXPECT_EQ(figure->localScale(), Vec3::one);
}

/// A blind rests open by default, and each way plays its clip and its sound; one without clips or sounds only keeps its
/// state.
TEST(CommonComponents, ABlindOpensAndClosesByItsClipsAndSounds) {
    Driver driver;
    driver.scene(R"(
- assets: {AudioClip: {Roll: {tone: 330, length: 0.3}}}
- Blind:
    AudioSource: {}
    TGBlinds: {AudioOpen: Roll, AudioClose: ~}
    ClipPlayer: {playOnEnable: false, clips: {Open: {length: 1, keys: {scale: [[1, 1, 1], [1, 0.1, 1]]}},
                                            Close: {length: 1, keys: {scale: [[1, 0.1, 1], [1, 1, 1]]}},
                                            Opened: {length: 0.1, keys: {scale: [[1, 0.1, 1], [1, 0.1, 1]]}}}}
- Bare: {TGBlinds: {AudioOpen: ~, AudioClose: ~, StartOpened: false}}
)");
    driver.wait(0.3f);
    const Ref<Node> blind = driver.find("Blind");
    EXPECT_NEAR(blind->localScale().y, 0.1f, 0.01f) << "it starts open";
    blind->get<TGBlinds>()->Close();
    EXPECT_FALSE(blind->get<TGBlinds>()->Opened);
    EXPECT_FALSE(blind->get<AudioSource>()->isPlaying()) << "no closing sound";
    driver.wait(1.1f);
    EXPECT_NEAR(blind->localScale().y, 1, 0.01f);
    blind->get<TGBlinds>()->Open();
    EXPECT_TRUE(blind->get<TGBlinds>()->Opened);
    EXPECT_TRUE(blind->get<AudioSource>()->isPlaying()) << "the opening sound";
    driver.wait(1.1f);
    EXPECT_NEAR(blind->localScale().y, 0.1f, 0.01f);
    const Ref<TGBlinds> bare = driver.get<TGBlinds>("Bare");
    bare->Open();
    EXPECT_TRUE(bare->Opened);
    bare->Close();
    EXPECT_FALSE(bare->Opened);
}

TEST(CommonComponents, TableTrigonometry) {
    const std::pair<float, float> cases[] = {
        {SMath::sinMulPi(30), 0.4999f},   {SMath::sinMulPi(210), -0.4999f}, {SMath::sinMulPi(450), 1},
        {SMath::sinMulPi(-30), -0.4999f}, {SMath::cosMulPi(30), 0.866f},    {SMath::tanMulPi(-45), -0.9999f},
        {SMath::tanMulPi(89), 57.289f},   {SMath::tanMulPi(90), -infinity}, {SMath::sin(1.5708f), 1},
    };
    for (const auto& [result, expected] : cases) EXPECT_FLOAT_EQ(result, expected);
}

TEST(CommonComponents, APadSwipeScrollsOnAfterReleaseAndAHeldTriggerDelaysTheDwellClick) {
    Driver driver;
    driver.scene(R"(
- use: common/gaze_rig
  children:
    - Page: {box: white, EventTrigger: {}})");
    driver.step();
    CustomVizoPointerInputModule::pointer()->ControllerInputDevice = make<CustomVizoControllerInputDevice>();
    driver.gaze("Page");
    float scrolled = 0;
    int clicks = 0;
    driver.get<EventTrigger>("Page")->scroll.add([&](Shared<PointerEvent> event) { scrolled += event->scroll.x; });
    driver.get<EventTrigger>("Page")->clicked.add([&] { ++clicks; });

    ControllerState& pad = Viewer::controller(0);
    pad.buttons = ControllerButton::touchPadTouch;
    for (const float x : {0.2f, 0.3f, 0.4f, 0.5f}) {
        EXPECT_EQ(scrolled > 0, x == 0.5f) << "scrolling begins after 0.15 of the pad";
        pad.touchPosition = {x, 0.5f};
        driver.step();
    }
    const float atRelease = scrolled;
    pad.buttons = 0;
    pad.buttonsDown = ControllerButton::touchPadClick;
    driver.step();
    pad.buttonsDown = 0;
    driver.wait(3);
    const float atRest = scrolled;
    EXPECT_GT(atRest, 2 * atRelease);
    EXPECT_EQ(clicks, 0);

    pad.buttonsUp = ControllerButton::touchPadClick;
    driver.wait(0.1f);
    EXPECT_EQ(scrolled, atRest);
    EXPECT_EQ(clicks, 1);
}

// In the viewer the eyes meet on the button they look at; a dot drawn on the reticle's plane, nearer, lies on another
// spot of it in each eye.
TEST(CommonComponents, InTheViewerTheReticlesDotLiesOnTheGazedButtonAtTheSameSpotInBothEyes) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(R"(
- use: common/gaze_rig
  children:
    - Go: {use: theme/button, text: 시작, offset: [-160, 0]}
    - Back: {use: theme/button, text: 뒤로, offset: [160, 0]})");
        if (inViewer) {
            Stereo::loadDevice("Calder");
            Stereo::setEnabled(true);
            Stereo::setHeadTracking(driver.get<Camera>("Main Camera"), false);
        }
        driver.gaze("Go");
        driver.wait(0.3f);  // resting on it, short of the dwell
        Sight::lookAgain();
        const float seen = expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("ReticleDot"),
                                                              *driver.get<Graphic>("Go"), inViewer ? 2 : 1);

        driver.turn(0, 60);  // onto nothing: back on its plane, as large in the eye
        driver.holdStill(0.2f);
        Sight::lookAgain();
        EXPECT_NEAR(driver.get<Canvas>("ReticleUI")->planeDistance, 2, 0.01f);
        EXPECT_NEAR(DrawnRecord::of(*driver.get<Graphic>("ReticleDot"))[0].area.width, seen, 0.5f);
    }
}

class FadeCount : public Component, public IFade {
public:
    int ins = 0, outs = 0;
    void FadeInComplete() override { ++ins; }
    void FadeOutComplete() override { ++outs; }
    VQ_EXPOSE(FadeCount)
};

TEST(CommonComponents, AFadeRunsOneAtATimeAndTellsItsListenersAtItsEnd) {
    Driver driver;
    driver.scene(R"(
- UI: {use: theme/canvas, children: [{Veil: {anchor: fill, Image: {color: black}}}]}
- Fader: {FadeController: {image: Veil, objTargets: [Listener, Nobody]}}
- Listener: {}
- Nobody: {})");
    const auto counter = driver.find("Listener")->add<FadeCount>();
    driver.step();
    const auto fader = driver.get<FadeController>("Fader");
    EXPECT_EQ(counter->ins, 0);
    fader->AddListener(driver.find("Listener"));
    fader->FadeIn();
    driver.wait(0.1f);
    fader->FadeOut();
    EXPECT_TRUE(fader->isFading()) << "a second fade waits for nothing: it is ignored";
    driver.wait(0.5f);
    EXPECT_EQ(counter->ins, 1);
    EXPECT_EQ(counter->outs, 0);
    EXPECT_FLOAT_EQ(driver.get<Image>("Veil")->color.a, 1);
    fader->RemoveListener(driver.find("Listener"));
    fader->FadeOut();
    driver.wait(0.6f);
    EXPECT_EQ(counter->outs, 0);
    EXPECT_FLOAT_EQ(driver.get<Image>("Veil")->color.a, 0);
}

TEST(CommonComponents, ATapOnAnAimButtonClicksOnce) {
    Driver driver;
    driver.scene("- use: theme/stage\n- Box: {shape: cube, collider: box, VRInteractionButton: {}}");
    int clicks = 0;
    driver.get<VRInteractionButton>()->Click.add([&] { ++clicks; });
    driver.tap("Box");
    driver.wait(0.1f);
    EXPECT_EQ(clicks, 1);
}

TEST(CommonComponents, TheLegacyAimSelectsOnlyAfterAWholeDwell) {
    Driver driver;
    driver.scene("- {use: common/vr_menu, title: 숲, /VrManager: {vr.MainManager: {gui_type: QAND}}}");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    driver.gaze("StartBtn");
    driver.wait(0.8f);
    EXPECT_GT(driver.get<Image>("LegacyReticle")->fillAmount(), 0.3f);
    driver.turn(0, 30);
    driver.wait(2);
    EXPECT_EQ(driver.get<Image>("LegacyReticle")->fillAmount(), 0);
    EXPECT_FALSE(driver.find("Contents")->active());
    driver.gaze("StartBtn");
    driver.wait(1.7f);
    EXPECT_TRUE(driver.find("Contents")->active());
}

TEST(CommonComponents, EachEyewearControllerHasItsOwnChoice) {
    Driver driver;
    CalderController::isVR = true;
    driver.scene("- ARCamera: {use: theme/ar_camera, CalderController: {}}");
    driver.wait(0.2f);
    EXPECT_TRUE(Stereo::isActive());
    driver.scene("- ARCamera: {use: theme/ar_camera, CalderVRController: {}}");
    driver.wait(0.2f);
    EXPECT_FALSE(Stereo::isActive());
}

TEST(CommonComponents, PanelsBlinkAndPagesStopAtTheEnds) {
    Driver driver;
    driver.scene(R"(
- Box: {shape: cube, Outline: {enabled: false}}
- UI:
    use: theme/canvas
    children:
      - Warning: {alpha: 1, WarningBlink: {WarningImage: .}}
      - Popup: {box: white, alpha: 0, PopUpController: {}, children: [First, Second]})");
    const Ref<Outline> outline = driver.get<Outline>("Box");
    Extensions::DOBlink(outline, 0.5f);
    const auto popup = driver.get<PopUpController>();
    popup->OpenPopUp();
    driver.wait(0.45f);
    EXPECT_GT(outline->color.a, 0.9f);
    EXPECT_LT(driver.get<CanvasGroup>("Warning")->alpha(), 0.1f);

    popup->PrevBt();
    popup->NextBt();
    popup->NextBt();
    driver.wait(4.5f);
    EXPECT_EQ(driver.find("First")->localScale(), Vec3::zero);
    EXPECT_EQ(driver.find("Second")->localScale(), Vec3::one);
    EXPECT_EQ(driver.get<CanvasGroup>("Warning")->alpha(), 1);
}

TEST(CommonComponents, GatesTeleportThePlayerAndFishFleeFromIt) {
    Driver driver;
    driver.scene(R"(
- Gates:
    children:
      - MovePoint: {children: [{A: {position: [0, 0, 9]}}, {B: {position: [20, 0, 0]}}]}
      - "1": {Collider: {isTrigger: true}, GateTrigger: {}}
- Diver: {tag: Player, collider: sphere}
- Sea:
    position: [20, 0, 0]
    Collider: {boxSize: 4, isTrigger: true}
    FishArea: {speed: 1}
    children:
      - Minnow: {position: [1, 0, 0], Collider: {kind: sphere, radius: 2, isTrigger: true}, Fish: {}})");
    driver.wait(0.3f);
    EXPECT_EQ(driver.find("Diver")->position(), Vec3(20, 0, 0));
    const Ref<Fish> fish = driver.get<Fish>();
    EXPECT_EQ(fish->state, Fish::FStates::SwimAway);
    driver.waitFor([&] { return fish->state != Fish::FStates::SwimAway; }, "the fish's escape", 3);
}

TEST(CommonComponents, FollowersGoOnWithoutACameraOrATarget) {
    Driver driver;
    driver.scene(R"(
- Label: {CameraBillboard: {}, PellicLookAtCamera: {}, DialogController: {}, FollowCamera: {cameraToFollow: ~}}
- for side in [Origin, Weast, South, North, Top]: [$(side)_Pos]
- East_Pos: {position: [2, 0, 0]}
- Mover: {Go_Follow: {}})");
    driver.get<Go_Follow>()->Go_East();
    driver.wait(1);
    EXPECT_EQ(driver.find("Mover")->position(), Vec3(2, 0, 0));
}

TEST(CommonComponents, AFacingComponentPointsAtOrTurnsLikeItsCamera) {
    struct Case {
        const char* settings;
        Vec3 first, later;  // its forward axis, then once the camera has moved beside it and turned
    };
    const Case cases[] = {
        {"{}", -Vec3::forward, Vec3::right},
        {"{turnedAround: true}", Vec3::forward, -Vec3::right},
        {"{step: OnceAtStart}", -Vec3::forward, -Vec3::forward},
        {"{turn: TurnsLikeIt}", Vec3::right, -Vec3::forward},
        {"{turn: TurnsLikeItLocally, step: AfterTheOthers}", Vec3::right, -Vec3::forward},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.settings);
        Driver driver;
        driver.scene(String(R"(
- Eye: {tag: MainCamera, Camera: {}, rotation: [0, 90, 0]}
- Label: {position: [0, 0, 5], FacingCamera: )") +
                     each.settings + "}");
        driver.step();
        const Ref<Node> label = driver.find("Label");
        const auto near = [](Vec3 one, Vec3 other) { return (one - other).length() < 1e-4f; };
        EXPECT_TRUE(near(label->forward(), each.first)) << "first";
        driver.find("Eye")->setPosition({10, 0, 5});
        driver.find("Eye")->setEuler({0, 180, 0});
        driver.step();
        EXPECT_TRUE(near(label->forward(), each.later)) << "later";
    }

    Driver driver;
    driver.scene(R"(
- Eye: {tag: MainCamera, Camera: {}}
- Other: {position: [0, 0, 10], Camera: {enabled: false}}
- Label: {position: [0, 0, 5], FacingCamera: {followsMainCamera: true}})");
    driver.step();
    driver.find("Eye")->hide();
    driver.get<Camera>("Other")->setEnabled(true);
    driver.find("Other")->setTag("MainCamera");
    driver.step();
    EXPECT_EQ(driver.find("Label")->forward(), Vec3::forward) << "the main camera of each frame";
}

// Mirrored through the origin, a billboard right of the camera faces a point ahead and to the left of it.
TEST(CommonComponents, AnInverseBillboardFacesFromItsMirroredPosition) {
    Driver driver;
    driver.scene(R"(
- Eye: {tag: MainCamera, Camera: {}}
- Plain: {position: [1, 0, 0], CameraBillboard: {}}
- Inverse: {position: [1, 0, 0], CameraBillboard: {LookAtInverse: true}}
- Level: {position: [1, 0, 0], CameraBillboard: {LookAtInverse: true, BillboardY: false}})");
    driver.step();
    EXPECT_EQ(driver.find("Plain")->forward(), Vec3::forward);
    const Vec3 facing = driver.find("Inverse")->forward();
    EXPECT_NEAR(facing.x, -2 / std::sqrt(5.0f), 1e-4f);
    EXPECT_NEAR(facing.z, 1 / std::sqrt(5.0f), 1e-4f);
    EXPECT_EQ(driver.find("Level")->forward(), Vec3::forward) << "its turn about y forced to 0";
}

TEST(CommonComponents, AFingerTurnsTheViewAndTheSphere) {
    Driver driver;
    driver.scene("- Eye: {tag: MainCamera, Camera: {}, WithoutGyroController: {}}");
    // By the stroke's share of the screen's width.
    driver.strokeAt(Screen::size() / 2, {Vec2(-200 * Screen::width() / 1280.0f, 0)});
    EXPECT_NEAR(driver.find("Eye")->euler().y, 18, 1);

    driver.scene("- Ball: {Camera360Rotation: {RayObjectMode: true, TouchInfo: {MoveSpeed: 0.1}, others: ~}}");
    driver.strokeAt(Screen::size() / 2, {Vec2(200, 0)});
    EXPECT_NEAR(driver.find("Ball")->euler().y, 20, 1);
}

// A finger that was down before the view could be turned by touch turns it only in the form that does not wait for a
// touch-down.
TEST(CommonComponents, AFingerAlreadyDownTurnsTheViewOnlyWhereNoTouchDownIsAwaited) {
    for (const bool turnsFromTouchDown : {true, false}) {
        Driver driver;
        driver.scene("- Eye: {tag: MainCamera, Camera: {}, WithoutGyroController: {enabled: false}}");
        const Ref<WithoutGyroController> look = driver.get<WithoutGyroController>("Eye");
        look->turnsFromTouchDown = turnsFromTouchDown;
        const Vec2 middle = Screen::size() / 2;
        InputFeed::press(0, middle);
        driver.step();
        look->setEnabled(true);
        for (int frame = 1; frame <= 20; ++frame) {
            InputFeed::move(0, middle - Vec2(10.f * frame, 0));
            driver.step();
        }
        InputFeed::release(0, middle - Vec2(200, 0));
        driver.step();
        EXPECT_EQ(std::abs(driver.find("Eye")->euler().y) > 5, !turnsFromTouchDown) << turnsFromTouchDown;
    }
}

// The head's turn is the mean of its last readings: after one look ahead and two to the right, two thirds of the way.
TEST(CommonComponents, SmoothedHeadTurnIsTheMeanOfItsReadings) {
    Driver driver;
    driver.scene("- Head: {GyroController: {smoothingFrames: 3}}");
    const Ref<Node> head = driver.find("Head");
    for (float turn : {0.f, 90.f, 0.f}) {
        MotionFeed::turn(turn, 0);
        driver.step();
    }
    EXPECT_NEAR(deltaAngle(0, head->localEuler().y), 60, 1);
}

}  // namespace
}  // namespace vq::app
