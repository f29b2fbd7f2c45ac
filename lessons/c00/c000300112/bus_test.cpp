#include <gtest/gtest.h>

#include <filesystem>

#include "common/return_rule.h"
#include "frameworks/content_phase/managers.h"
#include "frameworks/content_phase/popups.h"
#include "frameworks/content_phase/trials.h"
#include "frameworks/safety_kit/rig.h"
#include "lessons/c00/c000300112/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300112 {

/// A pupil escaping from the bus on the tablet, by touch.
class BusEscape : public testing::Test {
protected:
    void SetUp() override {
        driver.launch("c000300112");
        driver.untilScene("#01.Index");
        driver.tap("시작하기");
        driver.until("태블릿 모드", 3);
        driver.wait(0.6f);      // a scene asked for while the screen brightens is not loaded
        driver.tap("VR 모드");  // only tablet play is offered
        EXPECT_TRUE(driver.isVisible("태블릿 모드"));
        driver.tap("태블릿 모드");
        driver.untilScene("#2_SCENE_Water Explain", 20);
        driver.until("대피 시작", 10);
        EXPECT_FALSE(Physics::layersMeet(14, 18));  // the bus's layer pairs
        driver.tap("대피 시작");
        bus = driver.get<Frax_BusEvacuateSystem>("Evacuation");
        system = driver.get<Frax_ContentSystem>("System");
        player = driver.find("Player");
    }

    void toTheWindow() {
        driver.until("🔓 안전벨트 풀기", 3);
        driver.waitFor([&] { return system->IsPlaying(); }, "the escape under way", 3);
        // The shoulder strap is drawn across the chest as the belt phase starts, and drawn up when the belt opens.
        const Ref<SkinnedMeshRenderer> strap = driver.get<SkinnedMeshRenderer>("Belt_Strap");
        driver.waitFor([&] { return strap->blendShapeWeight(0) == 0; }, "the strap across the chest", 1);
        driver.tap("Hammer_Wall");  // still belted
        driver.until("🔒 안전벨트를 먼저 풀어요", 1);
        driver.tap("확인");
        driver.tap("🔓 안전벨트 풀기");
        EXPECT_FALSE(bus->IsSeatBelt());
        EXPECT_EQ(strap->blendShapeWeight(0), 100);
        driver.until("🔨 빨간 비상 망치를 눌러 꺼내요", 2);
        driver.tap("Hammer_Wall");
        driver.waitFor([&] { return system->ContentPhaseListIndex() == 2; }, "the window phase", 5);
        driver.wait(0.1f);
    }
    Ref<Frax_BusWindowsObject> window() { return driver.get<Frax_BusWindowsObject>("Window_2"); }

    Driver driver;
    Ref<Frax_BusEvacuateSystem> bus;
    Ref<Frax_ContentSystem> system;
    Ref<Node> player;
};

TEST_F(BusEscape, TheLookPadTurnsNinetyDegreesASecondAtFullInput) {
    const Ref<Node> camera = driver.find("Main Camera");
    const Vec3 before = camera->localEuler();
    // To the pad's right edge, a full input held 0.35 s before letting go, after the slide there.
    driver.stroke("Look_Pad", {Vec2(Sight::screenArea(*driver.find("Look_Pad"))->width / 2, 0)});
    const float turned = camera->localEuler().y - before.y;
    EXPECT_GT(turned, 31);
    EXPECT_LT(turned, 60);
    EXPECT_NEAR(camera->localEuler().x, before.x, 1);
}

TEST_F(BusEscape, EdgeStrikeBreaksThePaneAndThePupilReachesTheShoulder) {
    const Ref<Image> lamp = driver.get<Image>("Hazard_Lamp");  // flashes: lit half of each second
    const Shared<Texture> first = lamp->sprite();
    driver.wait(0.5f);
    EXPECT_NE(lamp->sprite(), first);
    driver.wait(0.5f);
    EXPECT_EQ(lamp->sprite(), first);
    toTheWindow();
    EXPECT_NEAR(player->position().z, 2, 0.05f);  // before the window the view turned most to
    driver.tap("Window_2/Edge_Area");
    driver.waitFor([&] { return window()->Durability() < 1; }, "the pane broken", 3);
    EXPECT_EQ(bus->HitWindowsCount(), 1);
    driver.until("깨진 유리를 눌러 밖으로 밀어내요", 3);
    EXPECT_EQ(system->ContentPhaseListIndex(), 3);
    driver.tap("Window_2/Broken");
    // The way-out arrows wipe in towards the exit, over and over.
    const Ref<SpriteMask> wipe = driver.get<SpriteMask>("Window_2/Arrow/Way_Out");
    driver.waitFor([&] { return driver.find("Window_2/Arrow/Way_Out/Way_Out_Arrows")->activeInHierarchy(); },
                   "the way-out arrows", 3);
    float highest = 0, last = 0;
    int restarts = 0;
    for (int frame = 0; frame < 90; ++frame) {
        driver.step();
        EXPECT_GE(wipe->alphaCutoff, 0);
        EXPECT_LT(wipe->alphaCutoff, 1);
        restarts += wipe->alphaCutoff < last;
        highest = std::max(highest, last = wipe->alphaCutoff);
    }
    EXPECT_GT(highest, 0.9f);
    EXPECT_EQ(restarts, 1);  // 1.5 s of sweeps of 1.2 s
    driver.waitFor([&] { return system->ContentPhaseListIndex() == 4; }, "outside the bus", 5);
    EXPECT_TRUE(bus->IsEvacuateInBus());
    EXPECT_LT(player->position().x, -2);
    driver.until("🚶 걷기", 3);  // once the fade outside has lifted
    driver.hold("🚶 걷기", 4);
    driver.until("🎉 대피에 성공했어요!", 6);
    EXPECT_EQ(system->contentScore, 5);
    // On the shoulder its sign goes, where its plate peeked out over the top of the success card.
    const std::optional<Rect> sign = Sight::screenArea(*driver.find("Shoulder_Sign"));
    EXPECT_FALSE(driver.isVisible("Shoulder_Sign") && sign->overlaps(*Sight::screenArea(*driver.find("Success"))));
    driver.tap("처음으로");
    driver.untilScene("#01.Index", 20);
    EXPECT_TRUE(Physics::layersMeet(14, 18));  // given back outside the bus scene
    driver.tap("Btn_Quit");
    driver.untilScene("Main", 20);
    EXPECT_FALSE(findNode("SceneManager"));
}

/// The back key while the guide's fade darkens the screen: the title comes back lit, not under the black.
TEST_F(BusEscape, TheBackKeyDuringTheGuidesFadeLeavesTheTitleLit) {
    const Ref<Frax_SceneFade> fade = Frax_SceneManager::Instance()->sceneFade;
    driver.wait(0.2f);
    ASSERT_TRUE(fade->IsFading());
    ASSERT_EQ(fade->FadeState(), Frax_SceneFade::FADE_STATE::FadeOut);
    driver.key("Escape");
    driver.untilScene("#01.Index", 5);
    driver.wait(2);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_EQ(fade->FadeState(), Frax_SceneFade::FADE_STATE::FadeIn);
    EXPECT_TRUE(driver.isVisible("시작하기"));
    driver.tap("시작하기");
    driver.until("태블릿 모드", 3);
}

/// The play-style cards stand side by side with their tops on one line, though the VR card's note takes two lines,
/// from 4:3 to 2:1.
TEST(BusIndex, ThePlayStyleCardsStartOnOneLine) {
    Driver driver;
    driver.launch("c000300112");
    driver.untilScene("#01.Index");
    driver.tap("시작하기");
    driver.until("태블릿 모드", 3);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1024, 600), std::pair(1280, 720), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        const Rect tablet = *Sight::screenArea(*driver.find("Btn_Tablet"));
        const Rect viewer = *Sight::screenArea(*driver.find("Btn_HMD"));
        EXPECT_NEAR(tablet.y + tablet.height, viewer.y + viewer.height, 1) << width << " x " << height;
        EXPECT_FALSE(tablet.overlaps(viewer)) << width << " x " << height;
    }
}

/// Before the window, the clock at the top of the screen leaves the labels of the pane's middle and edge clear, from
/// 4:3 to 21:9.
TEST_F(BusEscape, TheClockLeavesTheWindowsLabelsClear) {
    toTheWindow();
    driver.until("Window_Center_Point", 3);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2340, 1080), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        const Rect clock = *Sight::screenArea(*driver.find("Timer"));
        for (const char* label : {"Window_Center_Point", "Window_Edge_Point"}) {
            EXPECT_FALSE(clock.overlaps(*Sight::screenArea(*driver.find(label))))
                << label << " at " << width << " x " << height;
        }
    }
}

/// As the window phase starts, its toast stands over the view for a few seconds: from 4:3 to 21:9 it leaves the labels
/// of the pane's middle and edge clear.
TEST_F(BusEscape, TheWindowsToastLeavesItsLabelsClear) {
    toTheWindow();
    driver.until("Window_Center_Point", 3);
    ASSERT_TRUE(driver.isVisible("Popup"));
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2340, 1080), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        ASSERT_TRUE(driver.isVisible("Popup")) << width << " x " << height;
        const Rect toast = *Sight::screenArea(*driver.find("Popup"));
        for (const char* label : {"Window_Center_Point", "Window_Edge_Point"}) {
            EXPECT_FALSE(toast.overlaps(*Sight::screenArea(*driver.find(label))))
                << label << " at " << width << " x " << height;
        }
    }
}

/// Once the pane breaks, its toast stands over the view for a few seconds: from 4:3 to 21:9 the broken glass's label
/// stands below it and the clock, where its plate lay under the toast with its words hidden.
TEST_F(BusEscape, TheBrokenGlassesLabelStandsClearOfItsToast) {
    toTheWindow();
    driver.tap("Window_2/Edge_Area");
    driver.until("깨진 유리를 눌러 밖으로 밀어내요", 3);
    driver.until("Window_2/Broken/Shards", 3);
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2340, 1080), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        ASSERT_TRUE(driver.isVisible("Popup")) << width << " x " << height;
        const Rect label = *Sight::screenArea(*driver.find("Window_2/Broken/Shards"));
        for (const char* above : {"Popup", "Timer"})
            EXPECT_FALSE(label.overlaps(*Sight::screenArea(*driver.find(above))))
                << above << " at " << width << " x " << height;
        EXPECT_GE(label.y, 0) << "above the screen's foot at " << width << " x " << height;
    }
}

/// Before the window, from 4:3 to 21:9, the edge's label is drawn over the pane behind it, not tinted by the glass:
/// its plate shows one colour from side to side, where the part over the pane was dimmed before.
TEST_F(BusEscape, TheGlassLeavesTheEdgesLabelItsColour) {
    toTheWindow();
    driver.until("Window_Edge_Point", 3);
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1600, 1200), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.wait(0.2f);
        const Rect plate = *Sight::screenArea(*driver.find("Window_Edge_Point/Plate"));
        const Rect pane = *Sight::screenArea(*driver.find("Window_2/Pane"));
        ASSERT_TRUE(plate.overlaps(pane)) << "the label stands before the pane at " << width << " x " << height;
        const Bitmap picture = Display::screenshot();
        const int y = int(plate.y + plate.height * 0.2f);  // below the letters, within the rounded ends
        const Color left = picture.pixel(int(plate.x + plate.height * 0.5f), y);
        const Color right = picture.pixel(int(plate.x + plate.width - plate.height * 0.5f), y);
        EXPECT_NEAR(left.r, right.r, 0.03f) << width << " x " << height;
        EXPECT_NEAR(left.g, right.g, 0.03f) << width << " x " << height;
        EXPECT_NEAR(left.b, right.b, 0.03f) << width << " x " << height;
    }
}

TEST_F(BusEscape, FiveStrikesOnTheMiddleFailThenRestartAndContinue) {
    toTheWindow();
    driver.hold("Window_2/Center_Area", 9.5f);
    // a strike every 2 s while the finger stays
    driver.until("계속하기", 6);
    EXPECT_TRUE(driver.isVisible("유리창 가운데는 잘 깨지지 않아요. 모서리를 쳐야 해요."));
    EXPECT_TRUE(driver.find("Smoke")->activeInHierarchy());
    EXPECT_EQ(bus->HitWindowsCenterCount(), 0);  // counted anew
    EXPECT_EQ(window()->Durability(), 75);
    driver.tap("다시하기");
    driver.wait(0.2f);
    EXPECT_EQ(window()->Durability(), 100);
    driver.tap("Window_2/Center_Area");  // one strike, lifted at once
    driver.wait(2.5f);
    EXPECT_EQ(bus->HitWindowsCount(), 1);
    driver.hold("Window_2/Center_Area", 4.5f);
    driver.wait(2.5f);
    EXPECT_EQ(bus->HitWindowsCount(), 4);
    driver.hold("Window_2/Center_Area", 2.5f);  // the fifth on the middle
    driver.until("계속하기", 8);
    driver.tap("계속하기");
    EXPECT_EQ(system->contentScore, 4);
    driver.until("깨진 유리를 눌러 밖으로 밀어내요", 3);
    driver.tap("Window_2/Broken");
    driver.waitFor([&] { return system->ContentPhaseListIndex() == 4; }, "outside the bus", 5);
    driver.until("🚶 걷기", 3);
    driver.hold("🚶 걷기", 4);
    driver.until("🎉 대피에 성공했어요!", 6);
}

TEST_F(BusEscape, TimeRunsOutInsideOrOutsideTheBus) {
    toTheWindow();
    driver.until("⏰ 시간이 다 되었어요", 190);
    EXPECT_TRUE(driver.isVisible("버스 안에서 대피하지 못했어요."));
    EXPECT_EQ(system->ContentPhaseListIndex(), 1);  // the hammer was held: one phase back
    driver.tap("결과 보기");
    driver.until("😢 대피하지 못했어요", 5);
    driver.tap("다시 도전");
    driver.untilScene("#2_SCENE_Water Explain", 20);
    driver.waitFor([] { return bool(findNode("Btn_GuideStart")); }, "the guide", 10);
    driver.tap("대피 시작");
    bus = driver.get<Frax_BusEvacuateSystem>("Evacuation");
    system = driver.get<Frax_ContentSystem>("System");
    toTheWindow();
    driver.tap("Window_2/Edge_Area");
    driver.until("깨진 유리를 눌러 밖으로 밀어내요", 5);
    driver.tap("Window_2/Broken");
    driver.waitFor([&] { return bus->IsEvacuateInBus(); }, "outside the bus", 5);
    driver.until("갓길까지 가지 못했어요.", 190);
    EXPECT_FALSE(driver.isVisible("🚶 걷기") && system->IsPlaying());
    driver.tap("결과 보기");
    driver.until("😢 대피하지 못했어요", 5);
    driver.key("Escape");
    driver.untilScene("#01.Index", 20);
    driver.key("Escape");
    driver.untilScene("Main", 20);
    EXPECT_TRUE(Physics::layersMeet(14, 18));
}

TEST_F(BusEscape, ATimeOutIsTheOpenPopupOverOneLeftOpen) {
    driver.until("🔓 안전벨트 풀기", 3);
    driver.waitFor([&] { return system->IsPlaying(); }, "the escape under way", 3);
    driver.tap("Hammer_Wall");  // still belted, and the pupil never answers
    driver.until("🔒 안전벨트를 먼저 풀어요", 1);
    driver.until("⏰ 시간이 다 되었어요", 190);
    EXPECT_FALSE(driver.isVisible("🔒 안전벨트를 먼저 풀어요"));
    EXPECT_EQ(Frax_PopupUI::NowPopup(), driver.get<Frax_PopupUI>("InBus_TimeOut"));
    driver.tap("결과 보기");
    driver.until("😢 대피하지 못했어요", 5);
}

TEST_F(BusEscape, TheLevelCheckShowsTheLevelsThisLessonSaved) {
    Scenes::load("Sample Level Check");  // no control of the lesson leads there; a tester's scene
    driver.untilScene("Sample Level Check", 10);
    driver.wait(0.2f);
    EXPECT_EQ(driver.text("Levels"), "Saved High: 3\nSaved Low: 3\nSaved: 3");
    Scenes::load("#01.Index");  // the screen has no exit of its own
    driver.untilScene("#01.Index", 20);
    driver.key("Escape");
    driver.untilScene("Main", 20);
}

TEST_F(BusEscape, LeavingFromTheBusGivesTheLayerPairsBack) {
    EXPECT_FALSE(Physics::layersMeet(0, 15));
    leaveLesson();
    driver.untilScene("Main", 20);
    EXPECT_TRUE(Physics::layersMeet(0, 15));
    EXPECT_TRUE(Physics::layersMeet(14, 18));
    EXPECT_FALSE(findNode("SceneManager"));
}

/// Launches the lesson and opens a tester's scene, which no control of the lesson leads to.
void openTestersScene(Driver& driver, const String& scene) {
    driver.launch("c000300112");
    driver.untilScene("#01.Index");
    Scenes::load(scene);
    driver.untilScene(scene, 10);
    driver.wait(0.2f);
}

/// The tester's panel for the gyroscope look, played by turning the device and touching its controls.
TEST(BusXRRotateSample, TheDeviceTurnsTheRigAndThePanelSwitchesSpaceBackgroundsAndTurns) {
    Driver driver;
    openTestersScene(driver, "Sample XR Rotate");
    const Ref<Node> rig = driver.find("XR Rig");
    const Ref<safety_kit::XRRotate> look = rig->get<safety_kit::XRRotate>();
    EXPECT_TRUE(look->enabled());  // the platform offers the viewer it looks for
    EXPECT_EQ(Stereo::loadedDevice(), "Calder");
    EXPECT_FALSE(Stereo::enabled());

    const auto heading = [&] { return deltaAngle(0, rig->euler().y); };
    driver.turn(30, 0);
    driver.wait(0.1f);
    const float right = heading();
    EXPECT_GT(right, 5);  // the device's rate, taken as degrees a step
    driver.turn(-30, 0);
    driver.wait(0.1f);
    EXPECT_NEAR(heading(), 0, 1);

    // Switched off, the device's turn leaves the rig; switched on again it follows.
    look->IsTracking(false);
    driver.turn(30, 0);
    EXPECT_NEAR(heading(), 0, 1);
    look->IsTracking(true);
    driver.turn(-30, 0);
    EXPECT_LT(heading(), -5);
    driver.tap("Rig_Reset");
    EXPECT_NEAR(heading(), 0, 0.01f);

    driver.tap("Space_Toggle");
    EXPECT_EQ(driver.text("Space_Value"), "Local");
    EXPECT_EQ(look->RotateSpace(), Space::Own);
    driver.tap("Space_Toggle");
    EXPECT_EQ(driver.text("Space_Value"), "World");
    EXPECT_EQ(look->RotateSpace(), Space::World);

    driver.tap("Overload_Toggle");
    EXPECT_TRUE(driver.isVisible("Overload"));
    EXPECT_FALSE(driver.isVisible("Very_Overload"));
    EXPECT_EQ(driver.text("Overload_Value"), "True");
    driver.tap("Very_Overload_Toggle");
    EXPECT_TRUE(driver.isVisible("Very_Overload"));
    EXPECT_EQ(driver.text("Very_Overload_Value"), "True");
    driver.tap("Overload_Toggle");
    EXPECT_FALSE(driver.isVisible("Overload"));
    EXPECT_EQ(driver.text("Overload_Value"), "False");

    // A degree each physics step while a turn button is held, to the left or to the right.
    driver.hold("Turn_Left", 0.5f);
    const float left = heading();
    EXPECT_LT(left, -10);
    driver.hold("Turn_Right", 0.5f);
    EXPECT_NEAR(heading(), 0, 3);
    EXPECT_NE(heading(), left);

    driver.wait(1.2f);
    const String fps = driver.text("Fps_Text");
    EXPECT_TRUE(fps.starts_with("FPS: ")) << fps;
    EXPECT_TRUE(contains(fps, "FrameTime: ")) << fps;
    EXPECT_TRUE(fps.ends_with(" ms")) << fps;
}

/// The authors' trial pieces on their own screen: the device turns the box, the keys turn the view, and the picture is
/// written again with its black made clear.
TEST(BusTrials, TheBoxFollowsTheDeviceTheKeysTurnTheViewAndThePictureLosesItsBlack) {
    const String shipped = Storage::streamingDirectory();
    const String streaming = Storage::path("bus_trials_streaming");
    std::filesystem::create_directories(streaming);
    std::filesystem::remove(Paths::join(streaming, "test.png"));
    Storage::setStreamingDirectory(streaming);
    struct Restore {
        String directory;
        ~Restore() { Storage::setStreamingDirectory(directory); }
    } restore{shipped};

    Driver driver;
    openTestersScene(driver, "Sample Trials");
    EXPECT_EQ(Application::targetFrameRate(), 60);

    // Exactly opaque black turns clear; every other pixel, the dark edges of the drawing too, stays as it was.
    const Bitmap source = driver.get<Test_TextureColorRemove>("Remover")->texture->pixels();
    const Bitmap written = Bitmap::decode(Files::readBytes(Paths::join(streaming, "test.png")));
    ASSERT_EQ(written.width(), source.width());
    ASSERT_EQ(written.height(), source.height());
    int cleared = 0, darkKept = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const uint8_t* before = source.row(y) + x * 4;
            const uint8_t* after = written.row(y) + x * 4;
            const bool black = before[0] == 0 && before[1] == 0 && before[2] == 0 && before[3] == 255;
            if (black) {
                ++cleared;
                EXPECT_EQ(after[3], 0) << x << "," << y;
                continue;
            }
            if (std::max({before[0], before[1], before[2]}) < 40) ++darkKept;
            ASSERT_TRUE(std::equal(before, before + 4, after)) << x << "," << y;
        }
    }
    EXPECT_GT(cleared, 1000);
    EXPECT_GT(darkKept, 0);

    // A second after the start the box has been calibrated; then it follows the device's turn, eased.
    const Ref<Node> box = driver.find("Gyro_Box");
    const Ref<Test_Gyro> gyro = box->get<Test_Gyro>();
    driver.wait(1.2f);
    const Quat calibrated = box->rotation();
    driver.turn(40, 0);
    driver.step();
    const float firstFrame = angleBetween(calibrated, box->rotation());
    driver.wait(1.5f);
    const float followed = angleBetween(calibrated, box->rotation());
    EXPECT_NEAR(followed, 40, 4);
    EXPECT_LT(firstFrame, followed - 5);  // a tenth of the way a frame, not at once

    // Asked to switch off, it switches on and calibrates again: the next frame snaps to the raw attitude.
    gyro->setEnabled(false);
    gyro->SetEnabled(false);
    EXPECT_TRUE(gyro->enabled());
    driver.turn(-30, 0);
    gyro->SetEnabled(false);
    driver.step();
    const Ref<Node> raw = findNode("Gyro_Parent/GyroRaw");
    ASSERT_TRUE(raw);
    EXPECT_LT(angleBetween(box->rotation(), raw->rotation()), 0.01f);

    // D turns the view right about the world's up axis, A back; S and W tilt it about its own right axis.
    const Ref<Node> camera = driver.find("Main Camera");
    const auto held = [&](Key key, float seconds) {
        InputFeed::pressKey(key);
        driver.wait(seconds);
        InputFeed::releaseKey(key);
        driver.step();
    };
    const Vec3 before = camera->euler();
    held(Key::D, 0.5f);
    const float right = deltaAngle(before.y, camera->euler().y);
    EXPECT_GT(right, 10);
    EXPECT_NEAR(std::remainder(right, 2.0f), 0, 0.01f);  // whole steps of two degrees
    EXPECT_NEAR(camera->euler().x, before.x, 0.01f);
    held(Key::A, 0.5f);
    EXPECT_LT(deltaAngle(before.y, camera->euler().y), right - 10);
    held(Key::S, 0.3f);
    const float down = deltaAngle(before.x, camera->euler().x);
    EXPECT_GT(down, 5);
    held(Key::W, 0.3f);
    EXPECT_LT(deltaAngle(before.x, camera->euler().x), down - 5);
}

/// Times of 0 end at once instead of dividing by them, and opening the belt stops a fastening under way.
TEST(BusBeltAndWipe, ZeroTimesEndAtOnceAndAResetStopsThePutOn) {
    Driver driver;
    driver.scene(R"(
- Strap: {model: 🎗️ 띠}
- Quick: {model: 🎗️ 띠}
- Wipe: {SpriteMask: {sprite: ~}, Frax_SpriteMaskEffect: {isAwake: true, effectTime: 0}}
)",
                 {"content_phase"});
    const Ref<SkinnedMeshRenderer> strapMesh = driver.get<SkinnedMeshRenderer>("Strap");
    const Ref<SkinnedMeshRenderer> quickMesh = driver.get<SkinnedMeshRenderer>("Quick");
    const auto belt = [](const Ref<SkinnedMeshRenderer>& mesh, float seconds) {
        const Ref<Frax_SimpleBeltEvent> event = mesh->node().add<Frax_SimpleBeltEvent>();
        event->blendShapeMesh = mesh;
        event->startBlendShape = 100;
        event->endBlendShape = 0;
        event->blendShapeTime = seconds;
        return event;
    };
    const Ref<Frax_SimpleBeltEvent> strap = belt(strapMesh, 1), quick = belt(quickMesh, 0);
    quick->Func_SimpleBeltPutOn();
    strap->Func_SimpleBeltPutOn();
    driver.step();
    EXPECT_EQ(quickMesh->blendShapeWeight(0), 0);  // at the end of the first frame
    driver.wait(0.4f);
    const float halfway = strapMesh->blendShapeWeight(0);
    EXPECT_GT(halfway, 30);
    EXPECT_LT(halfway, 80);
    strap->Func_ResetBlendShape();
    EXPECT_EQ(strapMesh->blendShapeWeight(0), 100);
    driver.wait(1);
    EXPECT_EQ(strapMesh->blendShapeWeight(0), 100);  // the fastening under way has stopped
    driver.wait(0.2f);
    EXPECT_EQ(driver.get<SpriteMask>("Wipe")->alphaCutoff, 0);
}

}  // namespace vq::app::c000300112
