/*
 * Drives small YAML scenes through a Driver and checks what the manager kit does over simulated
 * time. A test builds its scene, acts through the driver or a component found in it, lets frames
 * or seconds pass, and then reads the state. The waits are chosen around the kit's own delays, so
 * a changed duration in a component or a clip usually means changing the waits here too. The gaze
 * and sound tests share fixtures that build the scene in SetUp; the rest create their own Driver,
 * in two cases a fresh one for both values of a loop.
 */
#include <gtest/gtest.h>

#include "frameworks/manager_kit/gaze.h"
#include "frameworks/manager_kit/media.h"
#include "frameworks/program_kit/rig.h"
#include "tools/drive/driver.h"

namespace vq::app::manager_kit {
namespace {

// The shared base of the gaze scenes. The dwell is set to 2 s, and the waits in the gaze tests are
// measured against it. The ring starts at fillAmount 0, so a value above 0 later means that a
// dwell has begun.
const char* const rig = R"(
- Program: {Frax_Manager_Program: {selectTime: 2}}
- Camera:
    tag: MainCamera
    Camera: {}
    AudioSource: [{}]
    program_kit.XRRotate: {isTracking: true, rotateSpace: Self, rotateTarget: ~, rotateTarget2: ~}
- Gaze: {Touch: {}}
- use: theme/canvas
  children: [{Ring: {size: [60, 60], VRCircle: {canvas_Gage: ~}, Image: {fill: Radial, fillAmount: 0, raycastTarget: false}}}]
)";

class ManagerKitGaze : public testing::Test {
protected:
    // Left and Right are usable and used up by one use, while Inert keeps the defaults of
    // InteractOBJ. All three lie off the z axis, so a test has to turn the gaze to them or move
    // them there.
    void SetUp() override {
        driver.scene(String(rig) + R"(
- Left: {position: [-3, 0, 6], shape: cube, size: [1, 1, 1], Collider: {kind: Box}, InteractOBJ: {isInteraction: true, isInteractionOnce: true}}
- Right: {position: [3, 0, 6], shape: cube, size: [1, 1, 1], Collider: {kind: Box}, InteractOBJ: {isInteraction: true, isInteractionOnce: true}}
- Inert: {position: [0, 3, 6], shape: cube, size: [1, 1, 1], Collider: {kind: Box}, InteractOBJ: {}})",
                     {"manager_kit"});
    }

    Ref<InteractOBJ> object(const char* name) { return driver.find(name)->get<InteractOBJ>(); }

    Driver driver;
};

/// The ring needs the whole dwell on one object; looking away or onto another starts it again, and an inert object
/// starts none.
TEST_F(ManagerKitGaze, AFullDwellOnOneObjectUsesItOnce) {
    // The stays on Left and Right are 1.5 s, short of the 2 s dwell, but together they make 3 s. A
    // ring that carried its fill from one object to the next would therefore have used Right by
    // the second check.
    driver.gaze("Left");
    driver.wait(1.5f);
    EXPECT_TRUE(object("Left")->isInteraction);
    driver.gaze("Right");
    driver.wait(1.5f);
    EXPECT_TRUE(object("Right")->isInteraction) << "moving on must restart the dwell";
    driver.gaze("Left");
    // The full 2 s and a margin of 0.2 s for the turn and the frames around it.
    driver.wait(2.2f);
    EXPECT_FALSE(object("Left")->isInteraction) << "a once-only object is used by a full dwell";
    // Using the object up also switches its collider off, so physics queries no longer find it.
    EXPECT_FALSE(driver.find("Left")->get<Collider>()->enabled());
    driver.gaze("Inert");
    // A ring that had started would stand near 0.5 / 2 = 0.25 by now, so a fill of exactly 0 shows
    // that none did.
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Ring")->get<Image>()->fillAmount(), 0);
}

// The cube is brought to the view instead of the view to the cube, and no gaze call follows. Six
// seconds are three full dwells, so the object is still usable because the dwell did not start,
// not because time was short.
TEST_F(ManagerKitGaze, AStillGazeChoosesNothing) {
    driver.find("Left")->setPosition({0, 0, 6});
    driver.wait(6);
    EXPECT_TRUE(object("Left")->isInteraction);
}

// Both managers are in one scene, and the one that is not first in the search destroys its node in
// wake. Only Program is given started: true, so that flag also tells which of the two survived.
TEST(ManagerKitProgram, ASecondManagerGoesAndScenesPassTheLoadingScene) {
    Driver driver;
    driver.scene(R"(
- Program: {Frax_Manager_Program: {started: true, loadingScene: Middle}}
- Second: {Frax_Manager_Program: {}})",
                 {"manager_kit"});
    driver.step();
    EXPECT_FALSE(findNode("Second"));
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    EXPECT_TRUE(program->started);
    // The name is kept in targetScene while the manager heads for the loading scene, here Middle.
    // It stays there until a later Load_Scene with an empty name takes it.
    program->Load_Scene("Target");
    EXPECT_EQ(program->targetScene, "Target");
    EXPECT_TRUE(program->node().active()) << "kept across scene loads";
}

// Set_XR is a routine, so it has to be handed to run. The check right after that call still sees
// the old state because the switch waits inside the routine; 0.1 s is enough for it to finish.
// Switching off passes no callback, which covers the empty case as well.
TEST(ManagerKitProgram, StereoSwitchesAFrameAfterTheDeviceAndThenCallsBack) {
    Driver driver;
    driver.scene("- Program: {Frax_Manager_Program: {}}", {"manager_kit"});
    const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
    bool isDone = false;
    program->run(program->Set_XR(true, [&] { isDone = true; }));
    EXPECT_FALSE(Stereo::isActive());
    driver.wait(0.1f);
    EXPECT_TRUE(Stereo::isActive());
    EXPECT_TRUE(isDone);
    program->run(program->Set_XR(false));
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
}

// With isTrellbin off and no restartScene named, Func_Restart falls through to Application::quit.
// Either flag counts, as a quit may be requested before it is under way.
TEST(ManagerKitProgram, OutsideAPackageTheEndQuits) {
    Driver driver;
    driver.scene("- Program: {Frax_Manager_Program: {isTrellbin: false}}", {"manager_kit"});
    Frax_Manager_Program::Inn()->Func_Restart();
    driver.step();
    EXPECT_TRUE(Application::isQuitting() || Application::isQuitRequested());
}

// A named restartScene takes precedence over quitting. It loads in the background, so the test
// polls for up to 5 s instead of checking after one step. The manager destroys itself once Main is
// active and must not be used after that.
TEST(ManagerKitProgram, OutsideAPackageTheEndCanLoadAScene) {
    Driver driver;
    driver.scene(R"(
- Program: {Frax_Manager_Program: {isTrellbin: false, restartScene: Main}})",
                 {"manager_kit"});
    Frax_Manager_Program::Inn()->Func_Restart();
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Application::isQuitRequested());
}

/// With a main screen the mode only switches the viewer and the screens; the scene's button then leaves, once.
TEST(ManagerKitIndex, AChosenModeShowsTheMainScreenAndItsButtonLeaves) {
    // False picks the screen button and the Gyro style, true the viewer button and Cardboard. The
    // loading scene is set to Main, so the way out ends in a scene the driver can wait for, while
    // Climb is merely the name left waiting in targetScene.
    for (const bool viewer : {false, true}) {
        Driver driver;
        driver.scene(R"(
- Program: {Frax_Manager_Program: {loadingScene: Main}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}]}
- Sound: {Frax_Manager_Sound: {soundGroup_Effects: [~]}}
- use: theme/canvas
  children:
    - Start: {children: [{Btn_VR: {use: theme/button, text: 기기}}, {Btn_Screen: {use: theme/button, text: 화면, y: -200}}]}
    - Main: {active: false}
    - Loading: {active: false}
    - Fade: {anchor: fill, box: black}
- Index: {Frax_Index: {firstScene: Climb, _fadeIMG: Fade, ModePopup: ~, modeButtons: [Btn_VR, Btn_Screen], loadTXT: Loading, titleScreen: ~, startUi: Start, main: Main}})",
                     {"manager_kit"});
        // The opening fade takes 0.5 s and then hides the black cover that fills the canvas. The
        // tap waits until that is over.
        driver.wait(0.7f);
        driver.tap(viewer ? "Btn_VR" : "Btn_Screen");
        driver.wait(0.1f);
        EXPECT_TRUE(driver.find("Main")->active());
        EXPECT_FALSE(driver.find("Start")->active());
        EXPECT_EQ(Stereo::isActive(), viewer);
        EXPECT_EQ(*program_kit::XRRotate::gyroPlayStyle, !viewer);
        const String index = Scenes::activeName();
        // Leaving would begin with a 0.5 s fade, so a full second is long enough for an unwanted
        // scene change to show.
        driver.wait(1);
        EXPECT_EQ(Scenes::activeName(), index) << "the choice alone stays on the index";
        const Ref<Frax_Index> screen = driver.get<Frax_Index>("Index");
        screen->Set_NextScene();
        // The second call is dropped by the leaving_ flag and starts no further fade or load.
        screen->Set_NextScene();
        const Ref<Frax_Manager_Program> program = Frax_Manager_Program::Inn();
        // Climb appears in targetScene after the 0.5 s fade, a physics step and, for the viewer,
        // the stereo switch. The checks on Loading and stereo come before the wait for Main,
        // because the manager and the index screen do not outlive that change.
        driver.waitFor([&] { return program->targetScene == "Climb"; }, "the way out", 2);
        EXPECT_TRUE(driver.find("Loading")->active());
        EXPECT_EQ(Stereo::isActive(), viewer);
        driver.untilScene("Main", 5);
    }
}

class ManagerKitSound : public testing::Test {
protected:
    void SetUp() override {
        // Clip lengths differ so that sums can be told apart: narration 0 lasts 3 + 4 = 7 s, and
        // narration 1 is an empty entry followed by 3 s.
        driver.scene(R"(
- assets: {AudioClip: {Music: {tone: 220, length: 5}, Click: {tone: 440, length: 0.2}, Three: {text: 셋, length: 3}, Four: {text: 넷, length: 4}}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}]}
- Sound: {Frax_Manager_Sound: {soundGroup_BGMs: Music, soundGroup_Effects: Click, soundGroup_Narrations: [{clips: [Three, Four]}, {clips: [~, Three]}]}})",
                     {"manager_kit"});
        sound = Frax_Manager_Sound::Inn();
    }

    Driver driver;
    Ref<Frax_Manager_Sound> sound;
};

/// The length comes a second short, as the callers expect; the music is turned down while it speaks, and the call
/// back comes 0.3 s after the last clip.
TEST_F(ManagerKitSound, ANarrationDucksTheMusicAndCallsBackAfterItsClips) {
    sound->SetSound(0, Type_AudioClip::BGM, {}, {}, false, true);
    bool isTold = false;
    const ClipInfo info = sound->SetSound(0, Type_AudioClip::Narration, {}, [&] { isTold = true; }, true, true);
    // The two clips last 7 s and the reported length is 7 - 1 = 6.
    EXPECT_FLOAT_EQ(info.clipLenth, 6);
    driver.wait(1);
    // Starts at a value no volume has, so the check fails if no looping source is found on the
    // camera. The music is told from the narration by its loop flag.
    float musicVolume = -1;
    for (const Ref<AudioSource>& source : Camera::main()->node().getAll<AudioSource>()) {
        if (source->loop) musicVolume = source->volume;
    }
    EXPECT_FLOAT_EQ(musicVolume, 0.1f);
    // This brings the time to 7.1 s: the clips ended at 7 s, but the call back is due at 7.3 s.
    // The next 0.3 s reach 7.4 s, just past it.
    driver.wait(6.1f);
    EXPECT_FALSE(isTold);
    driver.wait(0.3f);
    EXPECT_TRUE(isTold);
}

TEST_F(ManagerKitSound, ARefusedNarrationStillCallsBackAndAnEmptyClipIsSkipped) {
    // The numbers just outside the two narrations, which are 0 and 1. A refusal reports a length
    // of -1 and still calls back, a frame later, so a caller waiting for the end is not left
    // hanging.
    for (const int number : {-1, 2}) {
        bool isTold = false;
        const ClipInfo info = sound->SetSound(number, Type_AudioClip::Narration, {}, [&] { isTold = true; });
        EXPECT_EQ(info.clipLenth, -1) << number;
        EXPECT_FALSE(isTold) << "not inside the caller's own step";
        driver.step();
        EXPECT_TRUE(isTold) << number;
    }
    bool isTold = false;
    sound->SetSound(1, Type_AudioClip::Narration, {}, [&] { isTold = true; });
    // Three takes 3 s and the call back another 0.3 s, which makes 3.3 s. An empty entry that took
    // even a quarter of a second would miss the 3.5 s limit.
    driver.wait(3.5f);
    EXPECT_TRUE(isTold) << "the empty entry takes no time";
}

/// The copy whose sources live on its own object releases the quiet ones one a frame.
TEST(ManagerKitSoundOptions, OwnSourcesAreReleasedOneAFrame) {
    Driver driver;
    driver.scene(R"(
- assets: {AudioClip: {Click: {tone: 440, length: 0.2}}}
- Camera: {tag: MainCamera, Camera: {}, AudioSource: [{}]}
- Sound: {Frax_Manager_Sound: {soundGroup_Effects: Click, hostsOwnSources: true, releasesOnePerFrame: true}})",
                 {"manager_kit"});
    const Ref<Frax_Manager_Sound> sound = Frax_Manager_Sound::Inn();
    const ClipInfo first = sound->SetSound(0, Type_AudioClip::Effect, {}, {}, true, true);
    // Two overlapping effects need two sources, and the counts below show both on the Sound node
    // while the camera keeps the single one it came with.
    sound->SetSound(0, Type_AudioClip::Effect, {}, {}, true, true);
    EXPECT_GT(first.sourceNum, 0);
    EXPECT_FLOAT_EQ(first.clipLenth, 0.2f);
    const Ref<Node> own = driver.find("Sound");
    EXPECT_EQ(own->getAll<AudioSource>().size(), 2);
    EXPECT_EQ(Camera::main()->node().getAll<AudioSource>().size(), 1);
    // Both clicks fall quiet at about the same time, so releasing them together would go straight
    // from 2 to 0. Stopping at the first drop and finding 1 proves the one-a-frame pace, and the
    // next step takes the other.
    driver.waitFor([&] { return own->getAll<AudioSource>().size() < 2; }, "the first release", 2);
    EXPECT_EQ(own->getAll<AudioSource>().size(), 1) << "one a frame";
    driver.step();
    EXPECT_EQ(own->getAll<AudioSource>().size(), 0);
}

// The box sits on the window it hides, and showing that node opens page one. The first Set_Text
// shows page two without an end event, the second shows page three with the first event, and the
// third raises it again and closes the window.
TEST(ManagerKitTextBox, TheEndComesWithTheLastPageAndAgainAfterIt) {
    Driver driver;
    driver.scene(R"(
- use: theme/canvas
  children:
    - Window:
        active: false
        children: [{Page: {Text: {text: ""}}}]
        Frax_TextBox: {texts: [하나, 둘, 셋], text: Page, isNarrEmpty: true, isEndOff: true, window: Window, nextButton: ~, nameTag: ~})",
                 {"manager_kit"});
    const Ref<Node> window = driver.find("Window");
    const Ref<Frax_TextBox> box = window->get<Frax_TextBox>();
    int ends = 0;
    box->textEndEvent += [&] { ++ends; };
    window->show();
    box->Set_Text();
    EXPECT_EQ(ends, 0);
    box->Set_Text();
    EXPECT_EQ(driver.find("Page")->get<Text>()->text(), "셋");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(window->active());
    box->Set_Text();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(window->active());
}

/// The explanation window: opened at its first page, each page turning by itself, the end event once with the last
/// page, and one close however many turns come after it.
TEST(ManagerKitTextBox, TheWindowTurnsItsPagesAndClosesOnce) {
    // The component sits on the parent of the window, so it stays active while the window is
    // hidden. Without narration a page waits 1 s.
    for (const bool startPopup : {false, true}) {
        Driver driver;
        driver.scene(R"(
- use: theme/canvas
  children:
    - Box:
        Frax_TextBox: {texts: [하나, 둘, 셋], text: Page, isNarrEmpty: true, isEndOff: true, window: Window, nextButton: ~,
                       nameTag: ~, opensOnEnable: false, isAutoPlay: true, narrationStartNum: 4}
        children:
          - Window: {active: false, children: [{Page: {Text: {text: ""}}}]})",
                     {"manager_kit"});
        const Ref<Frax_TextBox> box = driver.get<Frax_TextBox>("Box");
        box->isStartPopup = startPopup;
        int ends = 0, quits = 0, popups = 0;
        box->textEndEvent += [&] { ++ends; };
        box->windowQuitEvent += [&] { ++quits; };
        box->startPopupEvent += [&] { ++popups; };
        driver.wait(0.5f);
        EXPECT_FALSE(box->isOpen()) << "it waits to be opened";
        box->Set_Window();
        EXPECT_EQ(driver.text("Page"), "하나");
        // The first page turns at 1 s, so 1.05 s lies just behind the turn. The wait below ends at
        // 2.05 s, just behind the second.
        driver.wait(1.05f);
        EXPECT_EQ(driver.text("Page"), "둘");
        driver.wait(1);
        EXPECT_EQ(driver.text("Page"), "셋");
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(popups, startPopup ? 1 : 0);
        // The last page turns at about 3 s and closes the window. With the popup another turn
        // follows at about 4 s and meets a closed window, so quits must still be 1 at 5.05 s.
        driver.wait(3);
        EXPECT_FALSE(box->isOpen());
        EXPECT_EQ(quits, 1) << startPopup;
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(box->narrationStartNum, 4) << "the next opening starts with the same narration";
    }
}

TEST(ManagerKitDisplay, TheNoticeBeepsThreeTimesAndHidesItself) {
    Driver driver;
    driver.scene(R"(
- Notice:
    active: false
    Frax_NoticeEffect: {interval: 0.5, noticeIMG: Picture}
    children: [{Picture: {active: false}}])",
                 {"manager_kit"});
    const Ref<Node> notice = driver.find("Notice");
    List<float> beeps;
    const float begin = Time::now();
    // Set before the node is shown, because showing it starts the blink. The replacement also
    // spares the scene a sound manager.
    notice->get<Frax_NoticeEffect>()->beep = [&] { beeps.add(Time::now() - begin); };
    notice->show();
    driver.wait(2.6f);
    ASSERT_EQ(beeps.size(), 3);
    // Half of the 0.5 s interval is 0.25 s. Two halves pass before the first beep and three
    // between beeps, giving 0.5, 1.25 and 2 s; the node hides at 2.5 s, inside the 2.6 s wait.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(beeps[i], (List<float>{0.5f, 1.25f, 2.f}[i]), 0.05f);
    EXPECT_FALSE(notice->active());
}

// S0 shows at rest and the cycle runs over S1 to S4, so six looks 0.2 s apart read 1, 2, 3, 4, 1,
// 2. Lists of one sprite and of none must be left alone.
TEST(ManagerKitDisplay, TheSpriteAnimationCyclesPastTheRestingSprite) {
    Driver driver;
    driver.scene(R"(
- assets: {Texture: {S0: {emoji: "🌑"}, S1: {emoji: "🌒"}, S2: {emoji: "🌓"}, S3: {emoji: "🌔"}, S4: {emoji: "🌕"}}}
- use: theme/canvas
  children:
    - Moon: {active: false, Image: {}, Frax_RotateAnim: {target: Moon, animSpr: [S0, S1, S2, S3, S4], animates: true}}
    - Still: {active: false, Image: {}, Frax_RotateAnim: {target: Still, animSpr: [S0], animates: true}}
    - Empty: {active: false, Image: {}, Frax_RotateAnim: {target: Empty, animSpr: [], animates: true}})",
                 {"manager_kit"});
    const Ref<Image> moon = driver.find("Moon")->get<Image>();
    const auto shown = [&] { return moon->sprite()->name(); };
    moon->node().show();
    driver.find("Still")->show();
    driver.find("Empty")->show();
    EXPECT_EQ(shown(), "S0");
    String seen;
    for (int i = 0; i < 6; ++i) {
        driver.wait(0.2f);
        seen += shown().substr(1);
    }
    EXPECT_EQ(seen, "123412");
    EXPECT_EQ(driver.find("Still")->get<Image>()->sprite()->name(), "S0") << "one sprite has nothing to cycle";
    EXPECT_FALSE(driver.find("Empty")->get<Image>()->sprite());
}

/// A copy that cannot be written is skipped with a log line; the others are written, and an unchanged one is left.
TEST(ManagerKitVideos, AFileThatCannotBeWrittenIsSkipped) {
    Log::record();
    const String folder = Storage::path("MediaData/writer");
    // Done before the scene starts, so the writer finds the name already taken by a folder. First
    // comes before Second in the list, which shows that the failure does not stop the loop.
    Files::makeDirectory(Paths::join(folder, "First.mp4"));  // a folder where the file should go
    Driver driver;
    driver.scene(R"(
- assets: {VideoClip: {First: {caption: 하나, seconds: 1}, Second: {caption: 둘, seconds: 1}}}
- Videos: {program_kit.Frax_VideoFileWriter: {contentId: writer, videoFileList: [[First.mp4, First], [Second.mp4, Second]]}})",
                 {"manager_kit"});
    EXPECT_GE(Log::count("Video writer: First.mp4"), 1);
    const String second = Paths::join(folder, "Second.mp4");
    ASSERT_TRUE(Files::exists(second));
    EXPECT_GT(Files::readBytes(second).size(), 0u);
}

}  // namespace
}  // namespace vq::app::manager_kit
