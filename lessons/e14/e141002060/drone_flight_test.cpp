#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e14/e141002060/drone_flight.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/lesson_videos.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e141002060 {
namespace {

using S = VillageDroneState;

// The read-out climbs slowly near the ground and follows the video above; the descent mirrors it.
TEST(E141002060Height, FollowsTheVideoFromTheGroundToTheTop) {
    struct Case {
        int64_t frame, frameCount;
        int ascent, descent;
    };
    for (const Case& c :
         {Case{99, 1000, 5, 135}, Case{499, 1000, 75, 75}, Case{999, 1000, 150, 0}, Case{899, 1000, 135, 5},
          Case{900, 1000, 135, 4}, Case{0, 1000, 0, 150}, Case{0, 0, 0, 150}}) {
        EXPECT_EQ(ascentHeight(c.frame, c.frameCount), c.ascent) << c.frame << " of " << c.frameCount;
        EXPECT_EQ(descentHeight(c.frame, c.frameCount), c.descent) << c.frame << " of " << c.frameCount;
    }
}

struct Flight {
    Driver driver;
    bool viewer;
    Pupil pupil{driver, viewer};

    Ref<MainController> lesson() { return driver.get<MainController>(); }
    Ref<VideoPlayer> ascent() { return driver.get<VideoPlayer>("VideoAscent"); }
    Ref<VideoPlayer> descent() { return driver.get<VideoPlayer>("VideoDescent"); }
    /// In the viewer the readout lies beyond the buttons, and the pupil looks at it to read it.
    String readout() {
        if (viewer) driver.gaze("ScrollbarText");
        return driver.text(viewer ? "ScrollbarText" : "ScrollbarText3D");
    }
    bool on(const String& button) { return driver.get<Button>(button)->interactable; }
    bool blinks(const String& button) { return driver.get<BlinkEffect>(button)->blinkStart; }
    int voice() { return driver.get<AudioTextController>("Lesson")->currentAudioVoice; }
    String control(const String& name) { return viewer ? name : name + "3D"; }

    void launch() {
        driver.launch("e141002060");
        driver.step();
        EXPECT_TRUE(driver.isVisible("CanvasIntro"));
        driver.until("Button3D", 10);
        driver.tap(viewer ? "ButtonHMD" : "Button3D");
        driver.waitFor([&] { return driver.find("CanvasSelectMenu")->activeInHierarchy(); }, "the place menu", 5);
    }

    void visit(const String& button) {
        pupil.press(button);
        driver.waitFor([&] { return blinks(control("ButtonAutoLiftOff")); }, "the first pictures", 10);
        EXPECT_TRUE(on(control("ButtonAutoLiftOff")));
        EXPECT_FALSE(on(control("ButtonAutoLanding")));
        EXPECT_EQ(readout(), "0/150 m");
    }

    // Viewer: the up and down buttons, each a toggle of going and holding. Screen: the stick, held for `seconds`.
    void fly(bool up, float seconds = 0) {
        if (viewer) {
            driver.gaze("ScrollbarText");  // away, so that the eyes come to the button anew
            driver.wait(0.2f);
            return pupil.press(up ? "ButtonUp" : "ButtonDown");
        }
        std::vector<Vec2> moves{{0, up ? 160.0f : -160.0f}};
        for (int i = 0; i < int(seconds * 60 / 8); ++i) moves.push_back({i % 2 ? 1.0f : -1.0f, 0});
        driver.stroke("JoystickPad", moves);
    }

    // What the pupil reads matches the picture that shows.
    void expectReadoutFollowsTheVideo() {
        const String read = readout();
        const Ref<VideoPlayer> shown = ascent()->node().localPosition().y < 1 ? ascent() : descent();
        const int h = shown == ascent() ? ascentHeight(shown->frame(), shown->frameCount())
                                        : descentHeight(shown->frame(), shown->frameCount());
        EXPECT_EQ(read, toText(h) + "/150 m");
    }
};

class E141002060 : public testing::TestWithParam<bool> {};

// Each place's film shows its running clock whole and uncovered as the pupil comes to the place, and as the drone
// lifts off from the screen, as the pupil looks then: the lesson turns the films by 40 to 90 degrees to the left, and
// the clocks stood past the screen's left edge or behind the pupil.
TEST_P(E141002060, EachFilmsClockShowsUncoveredAsItStarts) {
    const bool viewer = GetParam();
    for (const char* place : {"ButtonMenuDrone", "ButtonMenuCity", "ButtonMenuFarm", "ButtonMenuSea"}) {
        SCOPED_TRACE(place);
        for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 600}, std::pair{2160, 1080}}) {
            SCOPED_TRACE(toText(width) + " x " + toText(height));
            const ScreenSize screen(width, height);
            Flight flight{.viewer = viewer};
            Driver& driver = flight.driver;
            flight.launch();
            const auto expectClock = [&](const char* what) {
                const Ref<VideoPlayer> shown =
                    flight.ascent()->node().localPosition().y < 1 ? flight.ascent() : flight.descent();
                expectTheClockUncovered(driver, *shown, what);
            };
            flight.pupil.press(place);
            driver.waitFor([&] { return flight.blinks(flight.control("ButtonAutoLiftOff")); }, "the first pictures",
                           10);
            expectClock("the place");
            // What the film shows ahead stands alone, where the place's emblem stood behind it, the harbour's anchor
            // over a sailing boat.
            const String url = flight.ascent()->url();
            EXPECT_EQ(landmarksOverOneAnother(*shippedVideo("e141002060", url.substr(url.rfind('/') + 1))), 0);
            // In the viewer the pupil turns to the flight's buttons at the right to lift off.
            if (viewer) continue;
            driver.tap("ButtonAutoLiftOff3D");
            driver.waitFor([&] { return flight.ascent()->isPlaying(); }, "the lift-off", 5);
            driver.wait(0.5f);
            expectClock("the lift-off");
        }
    }
}

// A village from the ground to the top and back: lift-off ends in a hover at frame 40, the first stage at frame 591
// holds with its narration, the top reads 150 m, a descent goes on at the mirrored frame, and landing readies a new
// lift-off.
TEST_P(E141002060, FliesAVillageToTheTopAndLands) {
    Flight flight{.viewer = GetParam()};
    Driver& driver = flight.driver;
    flight.launch();
    driver.wait(0.5f);
    expectPicturesOverNames(driver, {"ButtonMenuDrone", "ButtonMenuSea"});
    flight.visit("ButtonMenuFarm");
    EXPECT_EQ(Stereo::enabled(), flight.viewer);
    const Ref<MainController> lesson = flight.lesson();
    EXPECT_TRUE(flight.ascent()->url().ends_with("/e141002060/Video/VideoFarm.mp4")) << flight.ascent()->url();
    EXPECT_TRUE(flight.descent()->url().ends_with("/e141002060/Video/VideoFarmRewind.mp4"));
    EXPECT_NEAR(deltaAngle(0, flight.ascent()->node().localEuler().y), -90, 0.1f);
    if (!flight.viewer) EXPECT_EQ(litStage(driver), 3);
    for (const char* place : {"ButtonMenuDrone", "ButtonMenuCity", "ButtonMenuFarm", "ButtonMenuSea"}) {
        EXPECT_FALSE(flight.on(place)) << place;
    }

    flight.pupil.press(flight.control("ButtonAutoLiftOff"));
    driver.waitFor([&] { return lesson->farmDroneState == S::Drone_AutoUpConfirm; }, "the hover", 10);
    driver.wait(0.3f);
    EXPECT_TRUE(flight.ascent()->isPaused());
    EXPECT_GE(flight.ascent()->frame(), 40);
    EXPECT_LT(flight.ascent()->frame(), 50);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_15);
    flight.expectReadoutFollowsTheVideo();

    flight.fly(true, 12);
    driver.waitFor([&] { return lesson->farmDroneState == S::Drone_SchoolUpConfirm; }, "the first stage", 25);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_16);
    EXPECT_TRUE(lesson->schollUpCheck);
    driver.wait(0.3f);
    EXPECT_FALSE(flight.ascent()->isPlaying());
    flight.expectReadoutFollowsTheVideo();
    EXPECT_NEAR(driver.get<Slider>(flight.viewer ? "ScrollbarHeight" : "ScrollbarHeight3D")->value(),
                flight.ascent()->frame() / 1471.0f, 0.01f);

    // On to the top.
    if (!flight.viewer) driver.wait(0.5f);
    flight.fly(true, 30);
    driver.waitFor([&] { return lesson->videoEndCheck; }, "the top", 40);
    EXPECT_EQ(flight.readout(), "150/150 m");
    EXPECT_EQ(lesson->farmDroneState, S::Drone_MoreUpConfirm);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_18);
    EXPECT_TRUE(flight.on(flight.control("ButtonMapOn")));

    // The large map comes and goes; the small one gives way to it.
    flight.pupil.press(flight.control("ButtonMapOn"));
    EXPECT_TRUE(driver.find("MapFarm")->active());
    EXPECT_FALSE(driver.find("CanvasSeeMiniMap3D")->active());
    EXPECT_EQ(driver.text(flight.control("ButtonMapOn") + "/Text"), "지도\nOff");

    // Down from the top, then hold half-way and climb again from the same picture.
    flight.fly(false, 8);
    EXPECT_FALSE(driver.find("MapFarm")->active());
    driver.waitFor([&] { return flight.descent()->frame() >= 200; }, "the descent", 15);
    EXPECT_EQ(lesson->farmDroneState, S::Drone_Down);
    if (flight.viewer) flight.fly(false);
    driver.waitFor([&] { return !flight.descent()->isPlaying(); }, "the hold", 5);
    const int64_t held = flight.descent()->frame(), frames = flight.descent()->frameCount();
    flight.expectReadoutFollowsTheVideo();
    if (!flight.viewer) driver.wait(0.5f);
    flight.fly(true, 0.5f);
    driver.waitFor([&] { return flight.ascent()->node().localPosition().y < 1; }, "the climb again", 5);
    EXPECT_EQ(lesson->frameInverse, frames - held);
    EXPECT_GE(flight.ascent()->frame(), lesson->frameInverse) << "the climb goes on from the mirrored picture";
    EXPECT_LT(flight.ascent()->frame(), lesson->frameInverse + 90);
    EXPECT_EQ(lesson->farmDroneState, S::Drone_MoreUp) << "a climb above the first stage";

    // The automatic landing runs to the ground.
    flight.pupil.press(flight.control("ButtonAutoLanding"));
    driver.waitFor([&] { return lesson->farmDroneState == S::Drone_AutoDown; }, "the landing", 5);
    driver.waitFor([&] { return flight.descent()->hasEnded(); }, "the ground", 50);
    driver.step();
    EXPECT_EQ(lesson->farmDroneState, S::Drone_Start);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_13);
    EXPECT_EQ(flight.readout(), "0/150 m");
    EXPECT_TRUE(flight.on(flight.control("ButtonAutoLiftOff")));
    EXPECT_TRUE(flight.blinks(flight.control("ButtonMenuHome")));

    flight.pupil.press(flight.control("ButtonMenuHome"));
    driver.waitFor([&] { return driver.find("CanvasSelectMenu")->activeInHierarchy(); }, "the menu again", 5);
    EXPECT_FALSE(flight.ascent()->node().active());
    EXPECT_TRUE(flight.on("ButtonMenuCity"));
    flight.pupil.press("ButtonExit");
    if (!flight.viewer) {
        driver.until("학습을 종료하시겠습니까?", 2);
        EXPECT_EQ(Time::scale(), 1) << "the question stops nothing";
        driver.tap("아니요");
        EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
        driver.tap("ButtonExit");
        driver.until("학습을 종료하시겠습니까?", 2);
        driver.tap("예");
    }
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::enabled());
}

// The catalogue's card and first preview, the title screens' emblem and the practice flight's tile draw a drone, four
// rotors on its crossed arms, where a helicopter's emoji stood for it; the practice field's small map shows the school
// ground it lies by.
TEST(E141002060Pictures, TheCatalogueTheTitlesAndThePracticeTileDrawADrone) {
    Driver driver;
    expectDrawnPreviews(driver, "e141002060", 3, {{0, "드론 띄우기"}});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SO/e141002060");
    EXPECT_EQ(thumbnail->draw.where([](const Figure& figure) { return figure.line.size() == 4; }).size(), 2)
        << "the crossed arms";
    EXPECT_GE(thumbnail->draw.where([](const Figure& figure) { return figure.circle.size() == 4; }).size(), 4)
        << "the rotors";
    driver.waitFor([&] { return driver.isVisible("Choice/Content/Emblem/Drone"); }, "the mode choice", 10);
    for (const char* title : {"CanvasIntro/Title", "Choice"}) {
        EXPECT_EQ(driver.get<Image>(String(title) + "/Content/Emblem/Drone")->sprite()->name(), "drone_emblem");
        EXPECT_EQ(driver.find(String(title) + "/Content/Emblem")->childCount(), 1) << title << " keeps no emoji";
    }
    driver.tap("Button3D");
    driver.waitFor([&] { return driver.isVisible("ButtonMenuDrone/Emoji"); }, "the places", 5);
    EXPECT_EQ(driver.get<Image>("ButtonMenuDrone/Emoji")->sprite()->name(), "drone_emblem");
    const Shared<Texture> practiceMap = Assets::find<Texture>("map_drone");
    ASSERT_TRUE(practiceMap);
    EXPECT_EQ(practiceMap->emoji, "🏫");
}

// On a 4:3 tablet's screen the small map up to the right ran past the screen's right edge, its place's name cut, and
// the sound button stood on its rim: from 4:3 to 2:1 it lies whole on the screen, left of the side buttons.
TEST(E141002060Screen, TheSmallMapLiesWholeLeftOfTheSideButtons) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Flight flight{.viewer = false};
        Driver& driver = flight.driver;
        flight.launch();
        driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
        driver.until("CanvasSeeMiniMap3D/Frame", 10);
        driver.wait(1);
        Sight::lookAgain();
        const Rect map = *Sight::screenArea(*driver.find("CanvasSeeMiniMap3D/Frame"));
        EXPECT_TRUE(map.x >= 0 && map.y >= 0 && map.max().x <= width && map.max().y <= height);
        for (const char* button : {"ButtonMute", "ButtonCapture"})
            EXPECT_LT(map.max().x, Sight::screenArea(*driver.find(button))->x) << button;
    }
}

// Each place's film paints the place's name in its sky, right of what stands ahead: as the pupil comes to the place on
// the screen, holding the tablet level, from 4:3 to 2:1, nothing covers it, where the small map up to the right lay
// over it on every screen, and it lies whole on the screen.
TEST(E141002060Screen, TheSmallMapLeavesEachPlacesNameClear) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        for (const char* place : {"ButtonMenuCity", "ButtonMenuFarm", "ButtonMenuSea"}) {
            SCOPED_TRACE(place);
            Flight flight{.viewer = false};
            Driver& driver = flight.driver;
            flight.launch();
            flight.visit(place);
            driver.rest();
            driver.wait(1);
            Sight::lookAgain();
            const String url = flight.ascent()->url();
            const Shared<VideoClip> clip = shippedVideo("e141002060", url.substr(url.rfind('/') + 1));
            // Nor does it run past the screen's right edge, as the longer names of the films did.
            for (const String& over :
                 whatCoversTheCaptionRoundTheViewer(driver, *flight.ascent(), *Camera::main(), *clip))
                ADD_FAILURE() << "the place's name under " << over;
        }
    }
}

// The practice flight on the screen, reached by the stage bar: the stick climbs faster the further it goes and turns
// the drone; a turn asks for the landing, which ends the practice on the ground with only the way home.
TEST(E141002060Screen, PracticeFlightTurnsOnTheStickAndLands) {
    Flight flight{.viewer = false};
    Driver& driver = flight.driver;
    flight.launch();
    const Ref<StageMenu> bar = driver.get<StageMenu>("Bar");
    driver.tap(bar->listStageButton[0]->node());
    driver.waitFor([&] { return flight.blinks("ButtonAutoLiftOff3D"); }, "the first pictures", 10);
    const Ref<MainController> lesson = flight.lesson();
    EXPECT_EQ(lesson->gameState, EGameState::eGAME_DRONE);
    EXPECT_EQ(litStage(driver), 1);
    EXPECT_TRUE(flight.ascent()->url().ends_with("/e141002060/Video/VideoDrone.mp4"));
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_01);

    driver.tap("ButtonAutoLiftOff3D");
    driver.waitFor([&] { return lesson->droneState == DroneState::Drone_AutoUpConfirm; }, "the hover", 10);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_02);
    EXPECT_TRUE(lesson->joystickControl->enabled());

    std::vector<Vec2> moves{{0, 200}};
    for (int i = 0; i < 20; ++i) moves.push_back({i % 2 ? 1.0f : -1.0f, 0});
    driver.stroke("JoystickPad", moves);
    EXPECT_EQ(lesson->droneState, DroneState::Drone_MoreUp);
    EXPECT_GT(flight.ascent()->frame(), 60);
    driver.step();
    EXPECT_FALSE(flight.ascent()->isPlaying()) << "the stick let go holds the drone";
    EXPECT_FLOAT_EQ(flight.ascent()->speed, 1);

    const float before = driver.find("Player")->localEuler().y;
    moves = {{200, 0}};
    for (int i = 0; i < 30; ++i) moves.push_back({0, i % 2 ? 1.0f : -1.0f});
    driver.stroke("JoystickPad", moves);
    EXPECT_GT(deltaAngle(before, driver.find("Player")->localEuler().y), 60) << "40 degrees a second at full stick";
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_04);
    EXPECT_TRUE(flight.blinks("ButtonAutoLanding3D"));

    driver.tap("ButtonAutoLanding3D");
    driver.waitFor([&] { return flight.descent()->hasEnded(); }, "the ground", 30);
    driver.step();
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_05);
    EXPECT_TRUE(flight.blinks("ButtonMenuHome3D"));
    EXPECT_FALSE(flight.on("ButtonAutoLiftOff3D")) << "the practice ends on the ground";
    EXPECT_FALSE(lesson->joystickControl->enabled());
    EXPECT_EQ(flight.readout(), "0/150 m");
}

// A home button that stops a switch half-way leaves the next place able to lift off; the small map moves to the place
// that is chosen, and its marker climbs only while a video plays.
TEST(E141002060Screen, AStoppedSwitchLeavesTheNextPlaceAbleToLiftOff) {
    Flight flight{.viewer = false};
    Driver& driver = flight.driver;
    flight.launch();
    flight.visit("ButtonMenuCity");
    const Ref<MainController> lesson = flight.lesson();
    EXPECT_EQ(driver.find("MiniMap")->localPosition(), Vec3(-947, 1096, 0));
    const Vec3 start = driver.find("MiniMapPlayer")->position();
    driver.tap("ButtonAutoLiftOff3D");
    driver.waitFor([&] { return lesson->cityDroneState == S::Drone_AutoUpConfirm; }, "the hover", 10);
    EXPECT_LT(driver.find("MiniMapPlayer")->position().z, start.z - 60) << "the marker rose with the drone";
    const Vec3 hovering = driver.find("MiniMapPlayer")->position();
    driver.wait(1);
    EXPECT_EQ(driver.find("MiniMapPlayer")->position(), hovering);

    flight.fly(true, 1);
    EXPECT_EQ(lesson->cityDroneState, S::Drone_SchoolUp);
    lesson->ButtonDownEvent();
    EXPECT_FALSE(lesson->videoChangeEndBool) << "the descent is still opening";
    driver.tap("ButtonMenuHome3D");
    driver.waitFor([&] { return driver.find("CanvasSelectMenu")->activeInHierarchy(); }, "the menu", 5);
    flight.visit("ButtonMenuSea");
    EXPECT_EQ(driver.find("MiniMap")->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(litStage(driver), 4);
    driver.tap("ButtonAutoLiftOff3D");
    driver.waitFor([&] { return lesson->seaDroneState == S::Drone_AutoUpConfirm; }, "the hover at sea", 10);
    EXPECT_EQ(flight.voice(), eAUDIO_VOICE_SO_09_23);
}

// Without a gyroscope a finger turns the view; each place starts level and facing ahead again, where the tilt that a
// finger gave the last place stayed, the pupil looking at the sky or the ground at the next lift-off.
TEST(E141002060NoGyroscope, EachPlaceStartsLevel) {
    struct WithoutGyroscope {
        bool had = Device::profile().gyroscope;
        WithoutGyroscope() { Device::profile().gyroscope = false; }
        ~WithoutGyroscope() { Device::profile().gyroscope = had; }
    } profile;
    Flight flight{.viewer = false};
    Driver& driver = flight.driver;
    flight.launch();
    const auto visit = [&](const char* place) {
        driver.tap(place);
        driver.waitFor([&] { return flight.blinks("ButtonAutoLiftOff3D"); }, place, 10);
    };
    visit("ButtonMenuCity");
    const Ref<Node> head = driver.find("Head");
    driver.strokeAt(Vec2(640, 420), {Vec2(-300, 0), Vec2(0, 250)});
    const Vec3 turned = head->localEuler();
    ASSERT_GT(std::abs(deltaAngle(0, turned.x)), 5) << "the finger tilted the view";
    ASSERT_GT(std::abs(deltaAngle(0, turned.y)), 5) << "the finger turned the view";
    driver.tap("ButtonMenuHome3D");
    driver.waitFor([&] { return driver.find("CanvasSelectMenu")->activeInHierarchy(); }, "the menu", 5);
    visit("ButtonMenuSea");
    EXPECT_NEAR(deltaAngle(0, head->localEuler().x), 0, 0.01f);
    EXPECT_NEAR(deltaAngle(0, head->localEuler().y), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, E141002060, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
// In the viewer the menu of places, ahead and below the eyes, lies whole in each eye while the head rests, from a
// phone's 16:9 to a wide one: 1300 wide it reached past both edges, its first and last places cut in half.
class E141002060Viewer : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E141002060Viewer, ThePlacesMenuLiesWholeInEachEye) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Flight flight{.viewer = true};
    flight.launch();
    flight.driver.wait(2);
    EXPECT_EQ(outsideEachEye(*flight.driver.find("CanvasSelectMenu/Board")), List<String>{});
}

// And so do the flight controls well below it as the pupil looks down to them at a place: 1500 wide, their lift-off
// and landing at the ends lay past the eyes' sides, on a small tablet and a 4:3 one as on a phone.
TEST_P(E141002060Viewer, TheFlightControlsLieWholeInEachEyeLookedDownTo) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Flight flight{.viewer = true};
    flight.launch();
    flight.visit("ButtonMenuFarm");
    flight.driver.gaze("PanelControl/Board");
    flight.driver.wait(0.5f);
    EXPECT_EQ(outsideEachEye(*flight.driver.find("PanelControl/Board")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, E141002060Viewer,
                         testing::Values(std::pair(1280, 720), std::pair(1334, 750), std::pair(2220, 1080),
                                         std::pair(1024, 600), std::pair(2224, 1668)));

// On a small tablet, on the screen and in each eye of the viewer, the places menu's hint under its title reads from
// where the pupil stands, and so do its places and its way out where the pupil looks: they stood 10 to 11 pixels high.
class E141002060SmallTablet : public testing::TestWithParam<bool> {};

TEST_P(E141002060SmallTablet, ThePlacesMenusHintReads) {
    const ScreenSize screen(1024, 600);
    Flight flight{.viewer = GetParam()};
    flight.driver.checksScreen = Driver::ScreenChecks::Always;
    flight.driver.checksLetterSizes = true;
    flight.launch();
    flight.driver.wait(2);
    ASSERT_TRUE(flight.driver.isVisible("CanvasSelectMenu/Board/Hint"));
    EXPECT_GE(letterPixels(*flight.driver.get<Text>("CanvasSelectMenu/Board/Hint")), ScreenCheck::smallestLetters);
    // Looked at, each place and the way out at the menu's corner read; so does the way out beside the places that the
    // pupil looks at.
    for (const char* text : {"ButtonMenuDrone/Name", "ButtonMenuCity/Name", "ButtonMenuFarm/Name", "ButtonMenuSea/Name",
                             "CanvasSelectMenu/Board/Leave/ButtonExit/Text"}) {
        flight.driver.gaze(text);  // the screen is checked as the head turns and comes to rest
        flight.driver.wait(0.5f);
        ASSERT_TRUE(flight.driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*flight.driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, E141002060SmallTablet, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// From 4:3 to 21:9 the row of flight buttons along the bottom starts clear of the stick's pad in the bottom left
/// corner.
class E141002060OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E141002060OnEachScreen, TheFlightButtonsKeepClearOfTheSticksPad) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Flight flight{.viewer = false};
    Driver& driver = flight.driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    flight.launch();
    driver.tap(driver.get<StageMenu>("Bar")->listStageButton[0]->node());
    driver.waitFor([&] { return flight.blinks("ButtonAutoLiftOff3D"); }, "the first pictures", 10);
    const Rect pad = *Sight::screenArea(*driver.find("JoystickPad"));
    const Rect both = pad.intersection(*Sight::screenArea(*driver.find("ButtonMenuHome3D")));
    EXPECT_TRUE(both.width <= 0 || both.height <= 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, E141002060OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::e141002060
