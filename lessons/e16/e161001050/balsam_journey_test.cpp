#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/drawn_record.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/render/stand_in/picture.h"
#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e16/e161001050/balsam_journey.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/panorama_compass.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001050 {
namespace {
using S = MainController;

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }

void untilState(Driver& driver, int state, float seconds) {
    driver.waitFor([&] { return lesson(driver)->gameState == state; }, "state " + std::to_string(state), seconds);
    driver.step();
}

/// Whether some point of the screen lies on both, the first on the camera's canvas, the second on the overlay.
bool covers(Driver& driver, const String& onCamera, const String& onOverlay) {
    const Ref<UiRect> a = driver.get<UiRect>(onCamera), b = driver.get<UiRect>(onOverlay);
    const Ref<Camera> camera = driver.get<Camera>("Main Camera");
    for (float x = 0; x < Screen::size().x; x += 8) {
        for (float y = 0; y < Screen::size().y; y += 8) {
            if (a->containsScreenPoint({x, y}, camera) && b->containsScreenPoint({x, y})) return true;
        }
    }
    return false;
}

void start(Driver& driver, bool viewer) {
    driver.launch("e161001050");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    untilState(driver, S::eGAME_BALSAM_RECOGNITION, 3);
    driver.wait(0.2f);
}

/// The drop's height over a second of a travel step: it has to climb.
float climb(Driver& driver, const String& drop) {
    const float from = driver.find(drop)->position().y;
    driver.wait(1);
    return driver.find(drop)->position().y - from;
}

class E161001050 : public testing::TestWithParam<bool> {};

// From the garden down into the root, up the stem, into the left leaf's photosynthesis and the right leaf's
// transpiration, and out into the air.
TEST_P(E161001050, TravelsFromTheRootThroughBothLeavesAndOut) {
    const bool viewer = GetParam();
    Driver driver;
    start(driver, viewer);
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_TRUE(driver.get<AudioSource>("Music")->isPlaying()) << "the music starts with the garden";
    EXPECT_TRUE(shows(driver, "Words0"));
    EXPECT_TRUE(shows(driver, "PanelStart"));
    const Ref<EventTrigger> balsam = driver.get<EventTrigger>("Balsam");
    EXPECT_FALSE(balsam->enabled()) << "the plant waits for its introduction";
    Pupil pupil{driver, viewer};
    driver.waitFor([&] { return balsam->enabled(); }, "the plant to become clickable", 12);
    const Ref<Outline> outline = driver.get<Outline>("Balsam/Stem");
    driver.wait(1);
    EXPECT_GT(outline->width, 0.6f) << "the outline swells";

    pupil.press("Balsam/Stem");
    untilState(driver, S::eGAME_FALLING_INTRODUCE, 3);
    EXPECT_TRUE(shows(driver, "MapGround/Mark1"));
    driver.waitFor([&] { return shows(driver, "ObjIntroduce"); }, "the drop's introduction", 12);
    EXPECT_NEAR(driver.find("Player")->localPosition().y, -18.5f, 0.01f) << "under the ground";
    EXPECT_TRUE(shows(driver, "Words1"));
    untilState(driver, S::eGAME_VR_ROOT_ABSORB, 8);
    untilState(driver, S::eGAME_VR_ROOT_UP, 8);
    EXPECT_TRUE(shows(driver, "ObjRoot"));
    untilState(driver, S::eGAME_VR_ROOT_TO_STEM, 10);
    driver.wait(1.2f);
    EXPECT_GT(climb(driver, "ObjRootToStem/Drop"), 1) << "up the root";
    untilState(driver, S::eGAME_VR_STEM_ENTER, 8);
    if (!viewer) {
        EXPECT_EQ(litStage(driver), 2);
        ASSERT_TRUE(driver.isVisible("MapPlant"));
        EXPECT_FALSE(covers(driver, "MapPlant", "ButtonHome")) << "the map leaves the way home clear";
        EXPECT_FALSE(covers(driver, "MapPlant", "Bar")) << "and the stage bar";
    }
    untilState(driver, S::eGAME_VR_STEM_TO_STEM, 10);
    driver.wait(1.2f);
    EXPECT_GT(climb(driver, "ObjStemToLeaf/Drop"), 1) << "up the stem";

    untilState(driver, S::eGAME_VR_LEAF_SELECT, 6);
    EXPECT_TRUE(shows(driver, "PanelSelectLeaf"));
    EXPECT_FALSE(shows(driver, "ButtonNext"));
    EXPECT_TRUE(driver.get<BlinkEffect>("ArrowLeft")->blinkStart);
    pupil.press("LeafLeft");
    untilState(driver, S::eGAME_VR_STEM_TO_LEAF, 3);
    untilState(driver, S::eGAME_VR_LEAF, 8);
    EXPECT_TRUE(shows(driver, "MapLeaf/Mark7"));
    untilState(driver, S::eGAME_VR_PHOTO_SYNTHESIS, 8);
    EXPECT_TRUE(shows(driver, "Words7"));
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 27);
    EXPECT_TRUE(lesson(driver)->isPhotoSynthesisExecuted);
    EXPECT_FALSE(driver.get<BlinkEffect>("ArrowLeft")->blinkStart) << "the visited leaf stops calling";
    EXPECT_TRUE(driver.get<BlinkEffect>("ArrowRight")->blinkStart);

    pupil.press("LeafRight");
    untilState(driver, S::eGAME_VR_TRANSPIRATION_READY, 9);
    EXPECT_TRUE(shows(driver, "ObjTranspirationReadyMove"));
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 30);
    EXPECT_TRUE(lesson(driver)->isTranspirationExecuted);
    EXPECT_TRUE(shows(driver, "ButtonNext")) << "both leaves seen";
    EXPECT_FALSE(shows(driver, "PanelSelectLeaf"));

    pupil.press("ButtonNext");
    untilState(driver, S::eGAME_VR_TRANSPIRATION, 3);
    EXPECT_FALSE(shows(driver, "ButtonMenuTranspiration"));
    untilState(driver, S::eGAME_VR_END, 6);
    driver.wait(1.2f);
    EXPECT_TRUE(driver.get<AudioSource>("VoiceEnd")->isPlaying()) << "the closing words on their own source";
    EXPECT_TRUE(shows(driver, "MapPlant/Mark9"));
    EXPECT_FALSE(shows(driver, "Words9")) << "the closing words show late";
    driver.wait(21);
    EXPECT_TRUE(shows(driver, "Words9"));

    if (viewer) {
        pupil.press("ButtonMenuExit");
    } else {
        driver.tap("ButtonExit");
        driver.tap("예");
    }
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(Modes, E161001050, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// Inside the plant the drop travels in a closed green hollow, whose roof was ringed with the letters of north, east,
// south and west as a sky is: the panorama that stands in for it paints no compass.
TEST(E161001050Inside, ThePlantsRoofCarriesNoCompass) {
    Driver driver;
    start(driver, false);
    const Shared<Texture> inside = lesson(driver)->skyBoxPlant->texture();
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->horizon, Horizon::Cave);
    EXPECT_EQ(compassPoints(*inside), 0);
}

// In the viewer the way out of the plant stands where the eyes find it at the leaves' parting, and stays up until the
// stem is entered again: from the end of the journey above the leaves it lies clear of the menu at the feet, so that
// the eyes that look down to the menu's exit never see the two meet.
TEST(E161001050InTheViewer, TheWayOutOfThePlantKeepsClearOfTheMenu) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    start(driver, true);
    Pupil pupil{driver, true};
    driver.waitFor([&] { return driver.get<EventTrigger>("Balsam")->enabled(); }, "the plant to become clickable", 12);
    pupil.press("Balsam/Stem");
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 80);
    pupil.press("LeafLeft");
    untilState(driver, S::eGAME_VR_PHOTO_SYNTHESIS, 20);
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 27);
    pupil.press("LeafRight");
    untilState(driver, S::eGAME_VR_TRANSPIRATION_READY, 9);
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 30);
    pupil.press("ButtonNext");
    untilState(driver, S::eGAME_VR_END, 9);
    driver.wait(2);
    ASSERT_TRUE(shows(driver, "ButtonNext"));
    for (const char* button :
         {"ButtonMenuPrev", "ButtonMenuHome", "ButtonMenuPhotoSynthesis", "ButtonMenuExit", "ButtonNext"}) {
        driver.gaze(button);
        driver.wait(0.2f);
    }
}

// The previous button steps one state down, also across the leaves; home forgets the leaves, the menu's home keeps
// them, and the garden's previous button goes back to the choice of the view.
TEST(E161001050Menu, StepsBackAndHomeKeepsOrForgetsTheLeaves) {
    Driver driver;
    start(driver, false);
    const Ref<MainController> controller = lesson(driver);
    controller->SetGameState(S::eGAME_VR_TRANSPIRATION_READY);
    untilState(driver, S::eGAME_VR_TRANSPIRATION_READY, 2);
    driver.gaze("ButtonMenuPrev");
    driver.tap("ButtonMenuPrev");
    untilState(driver, S::eGAME_VR_PHOTO_SYNTHESIS, 2);

    controller->isPhotoSynthesisExecuted = controller->isTranspirationExecuted = true;
    driver.gaze("ButtonMenuHome");
    driver.tap("ButtonMenuHome");
    untilState(driver, S::eGAME_BALSAM_RECOGNITION, 2);
    EXPECT_TRUE(controller->isPhotoSynthesisExecuted);
    driver.tap("잎");
    untilState(driver, S::eGAME_VR_LEAF_SELECT, 2);
    EXPECT_TRUE(shows(driver, "ButtonNext")) << "both leaves kept";

    driver.tap("ButtonHome");
    untilState(driver, S::eGAME_BALSAM_RECOGNITION, 2);
    EXPECT_FALSE(controller->isPhotoSynthesisExecuted || controller->isTranspirationExecuted);
    driver.wait(0.5f);
    driver.gaze("ButtonMenuPrev");
    driver.tap("ButtonMenuPrev");
    driver.step();
    EXPECT_EQ(controller->gameState, S::eGAME_INIT);
    EXPECT_TRUE(shows(driver, "CanvasSelectMode"));
    EXPECT_EQ(driver.find("Player")->localPosition(), Vec3());

    driver.tap("ButtonMute");
    EXPECT_FALSE(driver.get<AudioSource>("Music")->isPlaying());
    driver.tap("ButtonUnmute");
    EXPECT_TRUE(driver.get<AudioSource>("Music")->isPlaying()) << "unmuting plays the music on the mode choice too";
}

// The stem's board that tells the water's way up goes with the stem: home taken as the drop enters the stem leaves the
// garden without it, and the journey begun again does not find it over the garden.
TEST(E161001050Menu, HomeFromTheStemLeavesTheGardenWithoutTheStemsBoard) {
    Driver driver;
    start(driver, false);
    Pupil pupil{driver, false};
    driver.waitFor([&] { return driver.get<EventTrigger>("Balsam")->enabled(); }, "the plant to become clickable", 12);
    pupil.press("Balsam/Stem");
    untilState(driver, S::eGAME_VR_STEM_ENTER, 60);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("CanvasWaterMoveArrow/Board/Text"));
    driver.tap("ButtonHome");
    untilState(driver, S::eGAME_BALSAM_RECOGNITION, 2);
    driver.wait(1);
    EXPECT_FALSE(shows(driver, "CanvasWaterMoveArrow")) << "in the garden";
    driver.waitFor([&] { return driver.get<EventTrigger>("Balsam")->enabled(); }, "the plant to become clickable", 12);
    pupil.press("Balsam/Stem");
    untilState(driver, S::eGAME_FALLING_INTRODUCE, 3);
    driver.wait(1);
    EXPECT_FALSE(shows(driver, "CanvasWaterMoveArrow")) << "as the drop falls";
}

// A narration cut short keeps its words only while it is the current one; the travel sound shows none.
TEST(E161001050Narration, EachLineShowsItsOwnWordsAndItsSpeakerTalks) {
    Driver driver;
    start(driver, false);
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Lesson");
    voice->PlayVoice(eTRAVEL_MOVE_UP);
    driver.step();
    EXPECT_TRUE(shows(driver, "Words0")) << "the line cut short is no longer followed, and keeps its words";
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(shows(driver, "Words" + std::to_string(i))) << i;
    voice->PlayVoice(eNA_24_01_03);
    voice->PlayVoice(eNA_24_01_02);
    driver.step();
    EXPECT_TRUE(shows(driver, "Words2"));
    EXPECT_FALSE(shows(driver, "Words3")) << "a line cut short gives its place to the next line's words";
    EXPECT_FALSE(shows(driver, "Words0"));
    voice->StopVoice();
    driver.step();
    EXPECT_FALSE(shows(driver, "Words2")) << "a stopped line's words go with it";
    EXPECT_GT(voice->VoiceLength(eNA_24_01_09), 21) << "the closing line outlasts its words' delay";
    voice->PlayVoice(eNA_24_01_09);
    EXPECT_TRUE(driver.get<AudioSource>("VoiceEnd")->isPlaying());
    EXPECT_FALSE(voice->IsPlayEnd());
    voice->setEnabled(false);
    EXPECT_FALSE(driver.get<AudioSource>("VoiceEnd")->isPlaying()) << "switched off, it falls silent";
}

/// What of the menu at the feet's buttons, as the screen was last surveyed, runs past the screen's edge or lies on one
/// of the buttons along its right edge: a sentence for each.
List<String> feetMenuFaults(Driver& driver) {
    List<String> faults;
    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    for (const Ref<Button>& button : driver.find("ModeCommon")->getAllInChildren<Button>()) {
        const String name = button->node().name();
        const std::optional<Rect> area = Sight::screenArea(button->node());
        if (!area || !driver.isVisible(name)) {
            faults.add(name + " is not seen");
            continue;
        }
        if (area->intersection(screen) != *area) faults.add(name + " runs past the screen's edge");
        for (const char* side : {"ButtonMute", "ButtonCapture", "ButtonExit"}) {
            const Rect both = area->intersection(*Sight::screenArea(*driver.find(side)));
            if (both.width > 0 && both.height > 0) faults.add(name + " lies under " + side);
        }
    }
    return faults;
}

// The pupil who looks down to the menu at the feet sees it whole, on a screen from 4:3 to 21:9 with the leaves' two
// buttons too and clear of the mute, capture and exit buttons at the right edge, and in each eye of the viewer. In one
// row of five it ran past both sides of a 4:3 screen, and under those buttons on a 16:9 one.
class E161001050FeetMenu : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

TEST_P(E161001050FeetMenu, LiesWholeBeforeTheEyesThatLookDownToIt) {
    const auto [viewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    start(driver, viewer);
    if (!viewer) {
        driver.tap("잎");
        untilState(driver, S::eGAME_VR_LEAF_SELECT, 3);
        driver.wait(1);
        ASSERT_TRUE(shows(driver, "ButtonMenuPhotoSynthesis") && shows(driver, "ButtonMenuTranspiration"));
    }
    driver.gaze(viewer ? "ButtonMenuHome" : "ButtonMenuPhotoSynthesis");  // the middle of the menu
    driver.wait(0.2f);                                                    // well before the gaze's dwell chooses it
    Sight::lookAgain();
    EXPECT_EQ(viewer ? outsideEachEye(*driver.find("ModeCommon")) : feetMenuFaults(driver), List<String>());
}

INSTANTIATE_TEST_SUITE_P(Screens, E161001050FeetMenu,
                         testing::Combine(testing::Bool(), testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                                                           std::pair(2400, 1080))),
                         [](const auto& info) {
                             return modeAndScreenName(std::get<0>(info.param), std::get<1>(info.param));
                         });

// Without a gyroscope the viewer's choice stays on the screen and a finger turns the view, in both modes; in the 3D
// view the stage bar still leads on.
TEST(E161001050Course, WithoutAGyroscopeAFingerTurnsTheView) {
    for (const bool viewer : {true, false}) {
        Driver driver;
        Device::profile().gyroscope = false;
        start(driver, viewer);
        EXPECT_FALSE(Stereo::enabled()) << viewer;
        EXPECT_TRUE(driver.get<WithoutGyroController>("Head")->enabled());
        EXPECT_FALSE(driver.get<GyroController>("Head")->enabled());
        const float yaw = driver.find("Head")->localEuler().y;
        driver.strokeAt(Screen::size() / 2, {Vec2(-200, 0)});
        EXPECT_GT(std::abs(deltaAngle(yaw, driver.find("Head")->localEuler().y)), 5) << viewer;
        if (viewer) continue;
        driver.tap("줄기");
        untilState(driver, S::eGAME_VR_STEM_ENTER, 3);
        EXPECT_EQ(litStage(driver), 2);
    }
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E161001050Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e161001050",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

// The words of the narration at the bottom of the view read on a small tablet, on the screen and in each eye of the
// viewer, where they stood 11 pixels high.
TEST(E161001050Narration, ItsWordsReadOnASmallTablet) {
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            start(driver, viewer);
            ASSERT_TRUE(shows(driver, "Words0"));
            EXPECT_GE(letterPixels(*driver.get<Text>("Words0/Text")), ScreenCheck::smallestLetters);
        });
    }
}

// In the viewer the pupil who looks down step by step to the menu at the feet sees its buttons whole, never over the
// narration's words low on the view, which make way while the menu crosses them and come back once it has passed, on a
// small tablet, a 4:3 one and a wide phone: a look part of the way down saw the menu's buttons over the words' second
// line.
// With the head at rest on the garden, the start board beside the plant stands whole and reads in the 3D view of a
// phone and of a small and a tall 4:3 tablet, and in each eye of a phone's viewer and of a small and a tall tablet's,
// where it was cut at the left edge; it leaves the plant's stem in sight.
TEST(E161001050Garden, TheStartBoardLiesWholeAtRestBesideThePlant) {
    struct Case {
        int width, height;
        bool viewer;
    };
    for (const Case& each : {Case{1600, 720, false}, Case{2732, 2048, false}, Case{1024, 600, false},
                             Case{1600, 720, true}, Case{1024, 600, true}, Case{2732, 2048, true}}) {
        SCOPED_TRACE(each.viewer ? "viewer" : "3D");
        onEachScreen({{each.width, each.height}}, [&](Driver& driver, int, int) {
            start(driver, each.viewer);
            driver.holdStill(Driver::stillSeconds);
            ASSERT_TRUE(driver.isVisible("PanelStart/Board"));
            Sight::lookAgain();
            const Ref<Node> board = driver.find("PanelStart/Board");
            if (each.viewer) {
                for (const String& fault : outsideEachEye(*board)) ADD_FAILURE() << fault;
                std::map<Eye, Rect> stem;
                for (const Ref<Renderer>& part : driver.find("Balsam/Stem")->getAllInChildren<Renderer>()) {
                    for (const DrawnShape& shape : DrawnRecord::of(*part)) stem[shape.eye] = shape.area;
                }
                for (const auto& [eye, area] : areaInEachEye(*board)) {
                    ASSERT_TRUE(stem.contains(eye)) << "the stem is seen";
                    EXPECT_LT(area.max().x, stem.at(eye).x) << "left of the stem";
                }
            } else {
                const Rect area = *Sight::screenArea(*board);
                EXPECT_EQ(Rect::between(Vec2(), Screen::size()).intersection(area), area) << "within the screen";
                const Rect stem = *Sight::screenArea(*driver.find("Balsam/Stem"));
                EXPECT_LT(area.max().x, stem.center().x) << "left of the stem";
            }
            for (const String& fault : ScreenCheck::faults(true)) {
                if (contains(fault, "PanelStart")) ADD_FAILURE() << fault;
            }
        });
    }
}

TEST(E161001050Viewer, TheMenuAtTheFeetComesUpClearOfTheWords) {
    onEachScreen({{1024, 600}, {2224, 1668}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e161001050");
        driver.until("3D로 보기", 10);
        driver.tap("VR 기기로 보기");
        driver.waitFor([&] { return shows(driver, "Words0"); }, "the first words", 10);
        driver.wait(1);
        stage_menu::expectFeetMenuClearOf(driver, "Words0", {"ButtonMenuPrev", "ButtonMenuHome", "ButtonMenuExit"});
    });
}

// On a small tablet in the viewer the words of the menu at the feet, seen aslant as the pupil looks down to one side
// at the leaves' parting, stood under 12 pixels high in each eye, as a random play found: they read there now.
TEST(E161001050Viewer, OnASmallTabletTheMenuAtTheFeetReadsAslant) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("e161001050",
                     {.seed = 6, .seconds = 115, .screen = Driver::ScreenChecks::InLessons, .letters = true});
}

// The garden's name on the sky stands above the start board and the plant, where the board hid its first word and the
// stem ran up through the rest.
TEST(E161001050Garden, TheGardensNameStandsClearOfTheStartBoardAndThePlant) {
    Driver driver;
    start(driver, false);
    driver.until("PanelStart/Board", 5);
    PictureStandIn garden = *Environment::atmosphere().sky->texture();
    garden.size = {1440, 720};
    const auto board = driver.get<UiRect>("PanelStart/Board")->worldCorners();
    const Bounds stem = driver.get<Renderer>("Balsam/Stem")->bounds();
    std::vector<Vec3> stemCorners;
    for (const float x : {stem.min().x, stem.max().x}) {
        for (const float y : {stem.min().y, stem.max().y}) stemCorners.push_back(Vec3(x, y, stem.center.z));
    }
    const std::vector<int> under =
        captionPointsBehind(garden, {{board.begin(), board.end()}, stemCorners}, Camera::main()->node().position());
    EXPECT_EQ(under[0], 0) << "the start board";
    EXPECT_EQ(under[1], 0) << "the stem";
}

}  // namespace
}  // namespace vq::app::e161001050
