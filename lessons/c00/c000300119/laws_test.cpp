#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/c00/c000300119/laws.h"
#include "tools/drive/legibility.h"
#include "tools/drive/panorama_caption.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300119 {
namespace {

using State = MainController::EGameState;

Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }
bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
String sprite(Driver& driver, const String& name) {
    const Shared<Texture> texture = driver.get<Image>(name)->sprite();
    return texture ? texture->name() : String();
}

void waitState(Driver& driver, State state, float timeout = 5) {
    driver.waitFor([&] { return lesson(driver)->gameState == state; }, MainController::stateName(state), timeout);
}

/// The golden slots of the counter that shows.
int golden(Driver& driver, const String& counter) {
    int count = 0;
    for (const char* row : {"Keys", "Locks"}) {
        if (!shows(driver, counter + "/Slots/" + row)) continue;
        for (int i = 0; i < 4; ++i) {
            const String slot = counter + "/Slots/" + row + "/" + (row[0] == 'K' ? "Key" : "Lock") + std::to_string(i);
            if (shows(driver, slot) && sprite(driver, slot).ends_with("gold")) ++count;
        }
    }
    return count;
}

void launch(Driver& driver, bool viewer) {
    driver.launch("c000300119");
    driver.step();
    EXPECT_TRUE(driver.isVisible("canvasIntro"));
    driver.untilHidden("canvasIntro", 5);
    driver.tap(viewer ? "buttonHMD" : "button3D");
    waitState(driver, State::eGAME_START, 1);
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(shows(driver, "canvasState"), !viewer);
}

/// A pupil in either view, who finds things by touch in the 3D view and by resting the eyes in the viewer.
class C000300119 : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { launch(driver, viewer); }

    void press(const String& name) { Pupil{driver, viewer}.press(name); }
    /// Waits for the space's scene to end and its clock to start, then finds each thing at its hidden spot.
    void search(std::initializer_list<const char*> spots, int reached) {
        driver.until("Timer", 15);
        for (const char* spot : spots) {
            press(spot);
            driver.wait(viewer ? 0.2f : 2);  // a key flies down the 3D view for about 100 frames
        }
        const String counter = String(viewer ? "panelKeyAndLockVR" : "panelKeyAndLock") + (reached == 3 ? "2" : "");
        EXPECT_EQ(golden(driver, counter), reached) << spots.begin()[0];
        EXPECT_FALSE(shows(driver, "Timer")) << "enough found: the search ends";
    }

    const bool viewer = GetParam();
    Driver driver;
};

// Both branches end to end: four road spaces with two finds each on a counter that goes on from two, then the
// playground's two spaces with three finds each; every find plays its two lines and shows its words.
TEST_P(C000300119, FindsTheKeysAndLocksOfBothBranches) {
    press("buttonTrafficLaw");
    waitState(driver, State::eGAME_TRAFFIC_START, 1);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    press("buttonRoad");
    waitState(driver, State::eGAME_TRAFFIC_1, 1);
    EXPECT_EQ(driver.get<Text>("panelTitle/Title")->text(), "도로교통법을 지키지 않는 학교 가는 길");
    search({"unobservedKeyOfParkedCar", "unobservedKeyOfMotorCycle"}, 2);
    EXPECT_TRUE(driver.get<Text>("panelDialogue/Text")->text().find("오토바이") != String::npos);
    EXPECT_EQ(driver.get<AudioSource>("Narrator")->clip()->name(), "LAW_18_02_04");
    driver.waitFor([&] { return driver.get<AudioSource>("Narrator")->clip()->name() == "LAW_18_02_05"; },
                   "the queued line", 20);
    press("buttonMoveCrossWalk");
    waitState(driver, State::eGAME_TRAFFIC_2, 1);
    search({"unobservedKeyOfMovingCar", "unobservedKeyOfCrossWalkCar"}, 4);
    press("buttonMoveToSchoolIsLaw");
    waitState(driver, State::eGAME_TRAFFIC_3, 1);
    EXPECT_FALSE(lesson(driver)->bKeyOrLock);
    search({"unobservedLocksOfIsLawCar", "unobservedLocksOfBicycle"}, 2);
    press("buttonIsLawCrossWalk");
    waitState(driver, State::eGAME_TRAFFIC_4, 1);
    search({"unobservedLockOfIsLawVehicle", "unobservedLockOfCrossWalk"}, 4);
    press("buttonSetFirst");
    waitState(driver, State::eGAME_START, 1);
    EXPECT_TRUE(shows(driver, "canvasSelectLaw"));

    press("buttonChildLaw");
    waitState(driver, State::eACTIVITY_CHILD_LAW_START, 1);
    if (!viewer) EXPECT_EQ(litStage(driver), 2);
    press("buttonChildParkDisable");
    waitState(driver, State::eACTIVITY_CHILD_LAW_1, 1);
    search({"unobservedKeyOfToy", "unobservedKeyOfSnack", "unobservedKeyOfSwing"}, 3);
    press("buttonChildParkAble");
    waitState(driver, State::eACTIVITY_CHILD_LAW_2, 1);
    search({"unobservedLockOfToy", "unobservedLockOfSnack", "unobservedLockOfSwing"}, 3);
    press("buttonSetFirst");
    waitState(driver, State::eGAME_START, 1);

    if (viewer) {
        press("buttonMenuExit");
    } else {
        driver.tap("buttonExit");
        EXPECT_EQ(Time::scale(), 0);
        driver.tap("예");
    }
    driver.untilScene("Main");
    EXPECT_EQ(Time::scale(), 1);
}

// As the first road search begins, with the device held straight, the parked car's name reads beside the keys'
// counter, on the screen and in each eye of the viewer: the counter lay over its first words.
TEST_P(C000300119, TheParkedCarsNameLiesClearOfTheCounterAsTheSearchBegins) {
    press("buttonTrafficLaw");
    press("buttonRoad");
    driver.until("Timer", 15);
    driver.turn(0, 0);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> name = areaInEachEye(*driver.find("spaceTraffic_1/ParkedCar/Label"));
    const std::map<Eye, Rect> counter = areaInEachEye(*driver.find(viewer ? "panelKeyAndLockVR" : "panelKeyAndLock"));
    ASSERT_EQ(name.size(), viewer ? 2u : 1u);
    for (const auto& [eye, area] : name) {
        ASSERT_TRUE(counter.contains(eye));
        EXPECT_FALSE(area.overlaps(counter.at(eye)))
            << "the name at " << area.x << ", the counter to " << counter.at(eye).max().x;
    }
}

// The clock goes with the head and shows its face whatever way the pupil looks: after a search ended with the head
// turned to its last find, and while it rings at the end of a minute looked away from it. It turned edge-on.
TEST_P(C000300119, TheClockShowsItsFaceWhereverThePupilLooks) {
    const auto expectFacing = [&](const char* when) {
        Sight::lookAgain();
        const std::map<Eye, Rect> face = areaInEachEye(*driver.find("Timer/Face"));
        ASSERT_EQ(face.size(), viewer ? 2u : 1u) << when;
        for (const auto& [eye, area] : face) EXPECT_GT(area.width, 0.8f * area.height) << when;
    };
    press("buttonTrafficLaw");
    press("buttonRoad");
    search({"unobservedKeyOfParkedCar", "unobservedKeyOfMotorCycle"}, 2);
    press("buttonMoveCrossWalk");
    driver.until("Timer", 30);
    driver.rest();
    driver.wait(1);
    expectFacing("the next search begins");
    driver.turn(-40, 0);
    driver.wait(60);  // the minute is over, and the clock rings for ten seconds
    ASSERT_TRUE(shows(driver, "Timer"));
    expectFacing("the minute is over");
}

// Each thing to search in the playground stands under its name and leaves the name whole: the things hung half their
// height above the sand, and their tops lay over the first words of their names.
TEST_P(C000300119, ThePlaygroundsThingsLeaveTheirNamesWhole) {
    press("buttonChildLaw");
    press("buttonChildParkDisable");
    driver.until("Timer", 15);
    for (const char* thing : {"Toy", "Snack", "Swing"}) {
        const String path = String("spaceChild_1/") + thing;
        driver.gaze(path + "/Label");
        Sight::lookAgain();
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find(path + "/Label/Plate"));
        const std::map<Eye, Rect> prop = areaInEachEye<Renderer>(*driver.find(path + "/Prop"));
        ASSERT_EQ(name.size(), viewer ? 2u : 1u) << thing;
        for (const auto& [eye, area] : name) {
            ASSERT_TRUE(prop.contains(eye)) << thing;
            EXPECT_FALSE(area.overlaps(prop.at(eye)))
                << thing << "'s name from " << area.y << " to " << area.max().y << ", the thing from " << prop.at(eye).y
                << " to " << prop.at(eye).max().y;
        }
    }
}

// When the minute has run out the playground's keys show openly on their things, clear of the names, the clock and the
// counter before the pupil who looks straight ahead: they stood high over the names, under the counter and the clock.
TEST_P(C000300119, TheKeysShownAfterTheMinuteLieClearOfTheNamesTheClockAndTheCounter) {
    press("buttonChildLaw");
    press("buttonChildParkDisable");
    driver.until("Timer", 15);
    driver.rest();
    driver.wait(61);
    Sight::lookAgain();
    const std::map<Eye, Rect> clock = areaInEachEye(*driver.find("Timer"));
    const std::map<Eye, Rect> counter = areaInEachEye(*driver.find(viewer ? "panelKeyAndLockVR2" : "panelKeyAndLock2"));
    for (const char* thing : {"Toy", "Snack"}) {
        const String key = String("spaceChild_1/") + thing + "/keyOf" + thing;
        const std::map<Eye, Rect> shown = areaInEachEye<Renderer>(*driver.find(key));
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find(String("spaceChild_1/") + thing + "/Label/Plate"));
        ASSERT_EQ(shown.size(), viewer ? 2u : 1u) << key;
        for (const auto& [eye, area] : shown) {
            EXPECT_FALSE(name.contains(eye) && area.overlaps(name.at(eye))) << key << " over the name";
            EXPECT_FALSE(clock.contains(eye) && area.overlaps(clock.at(eye))) << key << " under the clock";
            EXPECT_FALSE(counter.contains(eye) && area.overlaps(counter.at(eye))) << key << " under the counter";
        }
    }
}

// The back key's question stops time and reads in either view, in each eye of the viewer too, where its No lets time
// run again.
TEST_P(C000300119, TheBackKeysQuestionReadsAndItsNoLetsTimeRunAgain) {
    stage_menu::expectTheBackKeysQuestionAnsweredNo(driver);
}

// In the viewer the back key's question lies before both eyes, and its No is pressed where either eye shows it: in
// the right eye's half a tap on it did nothing. A tap below it, in neither eye's picture of it, leaves the question.
TEST(C000300119InTheViewer, TheBackKeysQuestionsNoIsPressedInEitherEye) {
    Driver driver;
    launch(driver, true);
    for (const Eye eye : {Eye::Left, Eye::Right}) {
        SCOPED_TRACE(eye == Eye::Left ? "left eye" : "right eye");
        driver.key("back");
        ASSERT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
        Sight::lookAgain();
        const std::map<Eye, Rect> areas = areaInEachEye(*driver.find("ButtonQuitNo"));
        ASSERT_TRUE(areas.contains(Eye::Left) && areas.contains(Eye::Right));
        const Rect button = areas.at(eye);
        driver.tapAt(button.center() - Vec2(0, button.height));
        EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?")) << "a tap below the No answered";
        EXPECT_EQ(Time::scale(), 0);
        driver.tapAt(button.center());
        EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
        EXPECT_EQ(Time::scale(), 1);
    }
}

// In the viewer the counter's empty slots, white rings with a faint key, stand out from the world at the search's
// start in each eye: they stood on no plate of their own and all but vanished against the sky.
TEST(C000300119InTheViewer, TheCountersEmptySlotsStandOutFromTheWorld) {
    Driver driver;
    launch(driver, true);
    Pupil{driver, true}.press("buttonTrafficLaw");
    Pupil{driver, true}.press("buttonRoad");
    driver.until("Timer", 15);
    driver.turn(0, 0);
    driver.wait(1);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    for (int i = 0; i < 4; ++i) {
        const String slot = "panelKeyAndLockVR/Slots/Keys/Key" + std::to_string(i);
        const List<DrawnShape> drawn = DrawnRecord::of(*driver.get<Image>(slot));
        ASSERT_EQ(drawn.size(), 2u) << slot << " in each eye";
        for (const DrawnShape& shape : drawn) {
            std::vector<float> under;
            for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                    under.push_back(relativeLuminance(shot.pixel(x, y)));
            }
            std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
            EXPECT_GE(1.05f / (under[under.size() / 2] + 0.05f), 3) << slot << "'s ring against what lies in it";
        }
    }
}

// The viewer's menu at the feet comes into sight as the head looks down there only in the viewer: in the 3D view,
// which has its own buttons at the side, it came up large over the quest's words.
TEST_P(C000300119, TheMenuAtTheFeetShowsOnlyInTheViewer) {
    driver.wait(1);
    int drawn = 0;
    for (int step = 0; step < 70; ++step) {
        driver.turn(0, -1);
        Sight::lookAgain();
        for (const char* button : {"buttonMenuHome", "buttonExit2", "buttonMenuExit"}) {
            for (const Ref<Graphic> graphic : driver.find(button)->getAllInChildren<Graphic>()) {
                drawn += int(DrawnRecord::of(*graphic).size());
            }
        }
    }
    EXPECT_EQ(drawn > 0, viewer) << drawn << " shapes of the menu drawn";
}

// At the choice of the law the place's name, painted on the sky, stands whole above the choice, where it stood beside
// a second copy of itself over the north and the choice's corner hid its first word.
TEST_P(C000300119, ThePlacesNameStandsClearOfTheLawsChoice) {
    driver.until("buttonTrafficLaw", 5);
    driver.wait(1);
    const PictureStandIn sky = *Assets::find<Texture>("law_start");
    const Vec3 eye = Camera::main()->node().position();
    EXPECT_EQ(captionPointsBehind(sky, driver.get<UiRect>("canvasSelectLaw/Board")->worldCorners(), eye), 0);
}

// At the way to school the school-zone sign painted on the sky stands beside the school at the road's end, clear of
// it: the school stood before the sign and hid its upper half.
TEST(C000300119OnTheScreen, TheSchoolZonesSignStandsBesideTheSchool) {
    Driver driver;
    launch(driver, false);
    Pupil{driver, false}.press("buttonTrafficLaw");
    waitState(driver, State::eGAME_TRAFFIC_START, 1);
    driver.until("buttonRoad", 5);
    const Ref<Node> school = driver.find("spaceTraffic_0/School");
    driver.gaze(school);
    Sight::lookAgain();
    const std::map<Eye, Rect> seen = areaInEachEye<Renderer>(*school);
    ASSERT_EQ(seen.size(), 1) << "the school is not seen";
    const Rect area = seen.begin()->second;
    const PictureStandIn sky = *Assets::find<Texture>("law_school_road");
    const Landmark* sign = nullptr;
    for (const Landmark& landmark : sky.landmarks) {
        if (landmark.emoji == "🚸") sign = &landmark;
    }
    ASSERT_TRUE(sign);
    // Where the sign's sides stand on the screen; an emoji stands as wide as it is high.
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.node().toWorldPoint({0, 0, 0});
    const auto side = [&](float yaw) {
        const float turn = yaw * float(M_PI) / 180;
        return camera.worldToScreen(eye + Vec3(std::sin(turn), 0, std::cos(turn)) * 500).x;
    };
    const float left = side(sign->yaw - sign->size / 2), right = side(sign->yaw + sign->size / 2);
    EXPECT_TRUE(area.max().x < left || right < area.x) << "the school, " << area.x << " to " << area.max().x
                                                       << ", stands before the sign, " << left << " to " << right;
}

INSTANTIATE_TEST_SUITE_P(Views, C000300119, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

/// From 4:3 to 21:9, in each eye, the way home and out at the feet lie over the narration's words that the head carries
/// below the view's middle, wherever the head turns them under it.
class C000300119OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(C000300119OnEachScreen, TheMenuAtTheFeetLiesOverTheNarration) {
    ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    launch(driver, true);
    driver.until("panelDialogue/Text", 10);
    for (const char* button : {"buttonMenuHome", "buttonExit2", "buttonMenuExit"}) {
        driver.gaze(button);
        int met = 0;
        // The words lie below the view's middle: the head turns up until they come over the button.
        for (int step = 0; step < 40 && met == 0; ++step) {
            driver.turn(0, 1);
            Sight::lookAgain();
            for (const Ref<Graphic> band : driver.find("panelDialogue")->getAllInChildren<Graphic>()) {
                for (const DrawnShape& under : DrawnRecord::of(*band)) {
                    for (const Ref<Graphic> graphic : driver.find(button)->getAllInChildren<Graphic>()) {
                        for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                            const Rect both = under.area.intersection(shape.area);
                            if (shape.eye != under.eye || both.width <= 0 || both.height <= 0) continue;
                            ++met;
                            EXPECT_GT(shape.order, under.order) << button << ": " << graphic->node().name();
                        }
                    }
                }
            }
        }
        EXPECT_GT(met, 0) << button << " is not under the narration";
    }
}

// The gaze's dot and ring show over each button of that menu while the eyes rest on it.
TEST_P(C000300119OnEachScreen, TheGazeShowsOverTheMenuAtTheFeet) {
    ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    launch(driver, true);
    for (const char* button : {"buttonMenuHome", "buttonExit2", "buttonMenuExit"}) {
        driver.gaze(button);
        driver.wait(0.5f);
        Sight::lookAgain();
        for (const char* reticle : {"ReticleDot", "Reticle"}) {
            int met = 0;
            for (const DrawnShape& gaze : DrawnRecord::of(*driver.get<Image>(reticle))) {
                for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(button))) {
                    if (shape.eye != gaze.eye || !shape.area.overlaps(gaze.area)) continue;
                    ++met;
                    EXPECT_GT(gaze.order, shape.order) << reticle << " under " << button;
                }
            }
            EXPECT_EQ(met, 2) << reticle << " over " << button << " in each eye";
        }
    }
}

// The choice of the two laws that greets the pupil in the viewer and the way home and out at the feet stand whole in
// each eye when looked at: on a 4:3 tablet the choice ran past both sides of each eye, and the menu's outer buttons
// past the eye's sides.
TEST_P(C000300119OnEachScreen, TheLawsChoiceAndTheMenuAtTheFeetLieWholeInEachEye) {
    ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    launch(driver, true);
    driver.gaze("buttonExit2");
    driver.step();
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("HmdMenu")), List<String>{});
    driver.waitFor([&] { return driver.find("canvasSelectLaw")->activeInHierarchy(); }, "the laws' choice", 30);
    driver.gaze("canvasSelectLaw");
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*driver.find("canvasSelectLaw")), List<String>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, C000300119OnEachScreen,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080),
                                         std::pair(2520, 1080), std::pair(1600, 720), std::pair(2732, 2048)));

// On a small tablet's screen the narration's words that the head carries are large enough to read.
TEST(C000300119OnASmallTablet, TheNarrationReadsInTheHandheldView) {
    ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    launch(driver, false);
    driver.until("panelDialogue/Text", 10);
    driver.wait(1);
}

// In the viewer of a small tablet the names over the playground's things stood under 12 pixels high in each eye as
// the pupil looked at them to search: each reads there now, in both of the playground's spaces.
TEST(C000300119OnASmallTablet, InTheViewerThePlaygroundsThingsAreNamedLargeEnough) {
    ScreenSize screen(1024, 600);
    Driver driver;
    launch(driver, true);
    Pupil pupil{driver, true};
    pupil.press("buttonChildLaw");
    waitState(driver, State::eACTIVITY_CHILD_LAW_START, 1);
    pupil.press("buttonChildParkDisable");
    waitState(driver, State::eACTIVITY_CHILD_LAW_1, 1);
    driver.until("Timer", 15);
    for (const char* thing : {"Toy", "Snack", "Swing"}) {
        const String label = String("spaceChild_1/") + thing + "/Label/Plate/Text";
        driver.gaze(label);
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), 12) << label;
    }
}

/// Up to the search of the first road space, in the 3D view.
void toFirstSearch(Driver& driver) {
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("buttonTrafficLaw");
    pupil.press("buttonRoad");
    driver.until("Timer", 15);
}

// Entering the school road reads its line first; its question comes 10 s later.
TEST(C000300119Search, TheRoadsQuestionComesTenSecondsAfterItsLineBegins) {
    Driver driver;
    launch(driver, false);
    Pupil pupil{driver, false};
    pupil.press("buttonTrafficLaw");
    const auto question = [&] {
        return shows(driver, "panelDialogue") &&
               driver.get<Text>("panelDialogue/Text")->text().find("법을 지키지 않는다면") != String::npos;
    };
    EXPECT_EQ(driver.get<AudioSource>("Narrator")->clip()->name(), "LAW_18_01_01");
    driver.wait(9.5f);
    EXPECT_FALSE(question());
    driver.wait(1);
    EXPECT_TRUE(question());
}

// A minute without both finds: the keys show openly, the count falls back and only the open keys count; the back
// key's question holds the clock, and cancelling lets it run on to that minute's end.
TEST(C000300119Search, TheMinuteRunsOutUnderTheQuitQuestionAndTheOpenKeysCount) {
    Driver driver;
    toFirstSearch(driver);
    Pupil pupil{driver, false};
    pupil.press("unobservedKeyOfParkedCar");
    driver.wait(2);
    EXPECT_EQ(golden(driver, "panelKeyAndLock"), 1);
    driver.key("back");
    EXPECT_TRUE(shows(driver, "canvasQuit"));
    EXPECT_EQ(Time::scale(), 0);
    driver.wait(70);
    EXPECT_FALSE(shows(driver, "keyOfMotorCycle")) << "time stood still";
    driver.tap("아니요");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(shows(driver, "Timer"));
    driver.waitFor([&] { return shows(driver, "keyOfMotorCycle"); }, "the open keys", 70);
    EXPECT_TRUE(shows(driver, "keyOfParkedCar"));
    EXPECT_EQ(golden(driver, "panelKeyAndLock"), 0) << "the hidden find no longer counts";
    pupil.press("keyOfParkedCar");
    pupil.press("keyOfMotorCycle");
    driver.wait(2);
    EXPECT_EQ(golden(driver, "panelKeyAndLock"), 2);
    EXPECT_TRUE(shows(driver, "buttonMoveCrossWalk"));
}

// Leaving in the middle of a find's flight winds the flight up, so the next find flies and counts; no clock runs at
// the choice of branch after the scenes were stopped there.
TEST(C000300119Search, AFlightCutShortLeavesTheNextFindWorking) {
    Driver driver;
    toFirstSearch(driver);
    Pupil pupil{driver, false};
    pupil.press("unobservedKeyOfParkedCar");
    driver.step();
    EXPECT_GT(lesson(driver)->count, 0) << "flying";
    driver.tap("buttonReturn");
    waitState(driver, State::eGAME_START, 1);
    EXPECT_EQ(lesson(driver)->count, 0);
    EXPECT_FALSE(shows(driver, "panelMiddleKey"));
    driver.wait(8);
    EXPECT_FALSE(shows(driver, "Timer")) << "no search at the choice of branch";

    pupil.press("buttonTrafficLaw");
    pupil.press("buttonRoad");
    driver.until("Timer", 15);
    pupil.press("unobservedKeyOfParkedCar");
    driver.wait(2);
    EXPECT_EQ(golden(driver, "panelKeyAndLock"), 1);
}

// Muted, the quit question's no keeps the silence the sound buttons show; a pause of the application stops time
// and its return starts it again.
TEST(C000300119Search, TheQuitQuestionKeepsTheMuteAndAPauseHoldsTime) {
    Driver driver;
    launch(driver, false);
    driver.tap("buttonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    driver.tap("buttonExit");
    driver.tap("아니요");
    EXPECT_EQ(AudioListener::volume, 0) << "still muted, as the button says";
    driver.tap("buttonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);
    Application::setPaused(true);
    EXPECT_EQ(Time::scale(), 0);
    Application::setPaused(false);
    EXPECT_EQ(Time::scale(), 1);
}

// Without a gyroscope the viewer's choice loads no device and stays flat; a finger turns the view, and a tap presses
// what the reticle rests on.
TEST(C000300119Search, WithoutAGyroscopeAFingerTurnsTheViewAndPresses) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("c000300119");
    driver.untilHidden("canvasIntro", 5);
    driver.tap("buttonHMD");
    waitState(driver, State::eGAME_START, 1);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_TRUE(lesson(driver)->bVR);
    EXPECT_FALSE(shows(driver, "canvasState"));
    // The view turns by the stroke's share of the screen's width.
    driver.strokeAt(Screen::size() / 2, {Vec2(150, 125) * (Screen::width() / 1280.0f)});
    driver.tapAt(Screen::size() * Vec2(0.9f, 0.15f));
    waitState(driver, State::eGAME_TRAFFIC_START, 2);
    EXPECT_EQ(litStage(driver), 0) << "the viewer's course marks no stage";
}

}  // namespace
}  // namespace vq::app::c000300119
