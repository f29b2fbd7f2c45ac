#include "lessons/e14/e142002005/lesson.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/viewer_scene/viewer_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142002005 {
namespace {

class E142002005 : public ViewerLessonTest {
protected:
    bool gazeable(const String& marker) { return driver.find(marker)->get<Collider>()->enabled(); }
    float x(const String& name) { return driver.find(name)->position().x; }
    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// Through the first two scenes by their confirmations and markers to the stop, where the buses start coming in.
    void toTheBuses() {
        enter("e142002005");
        dwell("Check_Btn");
        dwell("ConePoint");
        untilClear("Scene02");
        dwell("Check_Btn");
        dwell("ConePoint");
        untilClear("Scene03");
        dwell("Check_Btn");
    }

    /// Into the second and third scenes by the markers and then by the ways on, each time with the head where the
    /// last choice left it: the scene's board lies whole where the eyes rest, and they rest on none of its buttons.
    void expectTheNextScenesBoardsWholeAtRest(int width, int height) {
        const ScreenSize screen(width, height);
        const auto expectTheBoardWhole = [&](const char* scene, const char* how) {
            SCOPED_TRACE(formatText("{0}, {1}", scene, how));
            untilClear(scene);
            driver.holdStill(Driver::stillSeconds);  // nothing on it is chosen meanwhile
            ASSERT_TRUE(shown("Popup"));
            expectWholeWhereTheEyesRest("Popup");
        };
        enter("e142002005");
        dwell("Check_Btn");
        dwell("ConePoint");
        expectTheBoardWhole("Scene02", "by the marker");
        dwell("Check_Btn");
        dwell("ConePoint");
        expectTheBoardWhole("Scene03", "by the marker");
        dwell("Check_Btn");
        dwell("Back_Btn");
        expectTheBoardWhole("Scene02", "by the way back");
        dwell("Check_Btn");
        dwell("Front_Btn");
        expectTheBoardWhole("Scene03", "by the way on");
    }

    /// From the grandmother's scene: its confirmation sets her walking and the marker shows later; the marker leads
    /// to the closing narration, which goes on to the last scene by itself.
    void toTheEnd() {
        dwell("Check_Btn");
        EXPECT_FALSE(gazeable("ConePoint"));
        driver.wait(9);
        EXPECT_FALSE(gazeable("ConePoint"));
        driver.waitFor([&] { return gazeable("ConePoint"); }, "the marker", 5);
        dwell("ConePoint");
        untilClear("Scene06");
        driver.wait(20);
        EXPECT_EQ(Scenes::activeName(), "Scene06");
        driver.untilScene("Scene07", 15);
        untilClear("Scene07");
    }
};

// The ways on lie below the resting line of sight, but whole on the screen and within each eye of the viewer.
TEST_P(E142002005, TheWaysOnKeepWithinThePicture) {
    enter("e142002005");
    dwell("Check_Btn");
    dwell("ConePoint");
    untilClear("Scene02");
    dwell("Check_Btn");
    driver.wait(1);
    expectWholeInEachPicture("Menu");
}

TEST_P(E142002005, TheFirstBoardLiesWholeBeforeTheEyes) { expectTheFirstBoardWholeAtRest("e142002005"); }

// With the head at rest as the pupil comes in, the gaze's dot stands on the bus stop's picture above the first board's
// words, where on the screen it lay on "정류장" of the text and read as "정유장", and in the viewer on the top of the
// title; the board, laid lower there, stays above the pavement, which would cut off its bottom edge.
TEST_P(E142002005, TheGazesDotRestsClearOfTheFirstBoardsWords) {
    enter("e142002005");
    driver.waitFor([&] { return isClear() && shown("Popup"); }, "the first board", 30);
    driver.holdStill(Driver::stillSeconds);
    Sight::lookAgain();
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Dot"));
    ASSERT_EQ(dots.size(), inViewer() ? 2u : 1u);
    for (const char* words : {"Popup/Title", "Popup/Text"}) {
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Graphic>(words))) {
            for (const DrawnShape& dot : dots) {
                if (dot.eye == shape.eye) EXPECT_FALSE(dot.area.overlaps(shape.area)) << words;
            }
        }
    }
    for (const Vec3& corner : driver.get<UiRect>("Popup")->worldCorners())
        EXPECT_GT(corner.y, driver.find("Pavement")->position().y);
}

TEST_P(E142002005, WalksToTheStopWatchesTheBusesAndLeaves) {
    enter("e142002005");
    EXPECT_TRUE(driver.isVisible("Popup"));
    EXPECT_FALSE(gazeable("ConePoint"));
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(shown("Popup")) << "resting eyes do not confirm";
    dwell("Check_Btn");
    EXPECT_FALSE(shown("Popup"));
    EXPECT_TRUE(shown("Heading"));
    EXPECT_TRUE(gazeable("ConePoint"));

    // The two friends walk until they reach the shelter, whose door opens before the next scene.
    const float door = x("GlassDoor");
    dwell("ConePoint");
    EXPECT_FALSE(shown("Heading"));
    EXPECT_FALSE(gazeable("ConePoint"));
    driver.waitFor([&] { return x("GlassDoor") < door - 0.5f; }, "the shelter's door open", 15);
    untilClear("Scene02");

    dwell("Check_Btn");
    EXPECT_TRUE(shown("Menu"));
    const float minji = x("Minji");
    dwell("ConePoint");
    EXPECT_FALSE(shown("Menu")) << "the marker takes the ways on away";
    EXPECT_LT(x("Minji"), minji);
    untilClear("Scene03");

    // The buses come in turn, each halting at the stop, and the third one never shows.
    dwell("Check_Btn");
    EXPECT_TRUE(shown("Bus1"));
    driver.wait(8);
    const float halted = x("Bus1");
    EXPECT_GT(halted, -8.0f);
    EXPECT_LT(halted, 0.0f);
    driver.wait(3);
    EXPECT_FLOAT_EQ(x("Bus1"), halted) << "a bus that met the stop stands for good";
    driver.waitFor([&] { return shown("Bus2"); }, "the second bus", 20);
    EXPECT_FALSE(shown("Bus1"));
    driver.waitFor([&] { return shown("LowBus"); }, "the low-floor bus", 20);
    EXPECT_FALSE(shown("Bus3"));
    const Vec3 chair = driver.find("WheelChair")->position();
    driver.waitFor([&] { return driver.find("WheelChair")->position() != chair; }, "the wheelchair boarding", 30);
    EXPECT_FALSE(shown("Bus3"));
    untilClear("Scene05");

    toTheEnd();

    // The end offers the ride in the low-floor bus, which leads on to the grandmother's scene.
    dwell("Check_Btn");
    dwell("LowBus_Btn");
    untilClear("Scene04");
    dwell("Check_Btn");
    const float boarding = x("Minji");
    dwell("ConePoint");  // its board, looked at, lies clear of the two friends' name tags
    EXPECT_FALSE(shown("Menu"));
    EXPECT_LT(x("Minji"), boarding);
    untilClear("Scene05");
    toTheEnd();

    dwell("Check_Btn");
    dwell("Start_Btn");
    untilClear("02_MainMenu");
    EXPECT_FALSE(shown("Popup")) << "the menu comes back without its popup";
    dwell("Exit_Btn");
    driver.untilScene("Main");
}

// Seen from the pavement as the buses come in, each bus's number passes below the shelter's sign and halts below it:
// with the sign at the roof's height, the numbers came onto its words.
TEST_P(E142002005, TheBusesNumbersPassBelowTheSheltersSign) {
    toTheBuses();
    driver.turn(0, std::remainder(Camera::main()->node().euler().x, 360.0f));  // the view level, wherever the board was
    face("Shelter/Sign");
    int checks = 0;
    for (const char* bus : {"Bus1", "Bus2", "LowBus"}) {
        driver.waitFor([&] { return shown(bus); }, bus, 40);
        const float until = Time::now() + 20;
        while (shown(bus) && Time::now() < until) {
            driver.step();
            if (driver.isVisible(String(bus) + "/Number") && driver.isVisible("Shelter/Sign")) {
                driver.checkScreen();
                ++checks;
            }
        }
    }
    EXPECT_GT(checks, 100);
}

// A bus halted at the stop shows its number whole, looked at with the head level: the number stood over the middle of
// the bus, right behind the shelter's roof, which hid the lower half of its plate.
TEST_P(E142002005, AHaltedBusShowsItsNumberClearOfTheShelter) {
    toTheBuses();
    driver.turn(0, std::remainder(Camera::main()->node().euler().x, 360.0f));
    for (const char* bus : {"Bus1", "Bus2"}) {
        SCOPED_TRACE(bus);
        driver.waitFor([&] { return shown(bus); }, bus, 40);
        driver.waitFor(
            [&] {
                const float before = x(bus);
                driver.step();
                return x(bus) == before;
            },
            "the bus halting", 30);
        const String number = String(bus) + "/Number";
        face(number);
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::map<Eye, Rect> plate = areaInEachEye<Renderer>(*driver.find(number)),
                                  roof = areaInEachEye<Renderer>(*driver.find("Shelter/Roof"));
        ASSERT_EQ(plate.size(), inViewer() ? 2u : 1u);
        for (const auto& [eye, area] : plate) EXPECT_FALSE(roof.contains(eye) && area.overlaps(roof.at(eye)));
    }
}

// The marker's board shows with its cone at the confirmation and goes with it at the gaze, as the friend walks past
// where it stood: it showed before the confirmation and stayed, and her name tag passed over it.
TEST_P(E142002005, TheMarkersBoardComesAndGoesWithItsCone) {
    enter("e142002005");
    face("ConePoint");
    EXPECT_FALSE(driver.isVisible("ConePoint/Board"));
    dwell("Check_Btn");
    dwell("ConePoint");
    untilClear("Scene02");
    dwell("Check_Btn");
    face("ConePoint");
    EXPECT_TRUE(driver.isVisible("ConePoint/Board"));
    driver.gaze("ConePoint");
    driver.waitFor([&] { return x("Minji") < 2.4f; }, "Minji walking", 5);
    while (x("Minji") > 0) {
        driver.step();
        ASSERT_FALSE(driver.isVisible("ConePoint/Board"));
        driver.checkScreen();
    }
}

TEST_P(E142002005, TheBackKeyLeavesDuringTheBusSequence) {
    toTheBuses();
    driver.wait(5);
    driver.key("Escape");
    driver.untilScene("Main");
}

// On a small tablet the letters of the heading over the street were drawn 11 px high.
TEST_P(E142002005, TheHeadingCanBeReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e142002005");
    expectTheBoardWholeAndReadPast("Check_Btn", "Heading");
}

// On a small tablet the marker's board reads at the first two scenes' cones as the pupil looks at it after the
// confirmation, on the screen and in each eye of the viewer, where it stood just under 12 pixels high in each eye.
TEST_P(E142002005, TheMarkersBoardReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enter("e142002005");
    for (const char* scene : {"Scene01", "Scene02"}) {
        if (String(scene) == "Scene02") {
            dwell("ConePoint");
            untilClear("Scene02");
        }
        dwell("Check_Btn");
        face("ConePoint");
        driver.gaze("ConePoint/Board");
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("ConePoint/Board")) << scene;
        EXPECT_GE(letterPixels(*driver.get<Text3D>("ConePoint/Board"), *Camera::main()), ScreenCheck::smallestLetters)
            << scene;
    }
}

// On a small tablet the two friends' names, over them down the pavement as the first scene opens, stood 6 and 7
// pixels high on the screen and in each eye: the pupil who looks at them before they set off reads who is who.
TEST_P(E142002005, OnASmallTabletTheFriendsNamesReadWhereTheyWait) {
    const ScreenSize screen(1024, 600);
    enter("e142002005");
    dwell("Check_Btn");
    for (const char* name : {"Minji/Name", "Junho/Name"}) {
        face(name);
        driver.gaze(name);
        driver.step();
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible(name)) << name;
        EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters) << name;
    }
}

// Each of the next two scenes, come in by the last one's marker with the head still turned aside to it, or by the
// ways on low before the viewer, shows its board whole where the eyes rest and none of its buttons there: placed
// ahead, it ran past an eye's side. On a small tablet, a wide phone and a tall tablet.
TEST_P(E142002005, TheNextScenesBoardLiesWholeWhereTheMarkerLeftTheEyesOnASmallTablet) {
    expectTheNextScenesBoardsWholeAtRest(1024, 600);
}

TEST_P(E142002005, TheNextScenesBoardLiesWholeWhereTheMarkerLeftTheEyesOnAWidePhone) {
    expectTheNextScenesBoardsWholeAtRest(1600, 720);
}

TEST_P(E142002005, TheNextScenesBoardLiesWholeWhereTheMarkerLeftTheEyesOnATallTablet) {
    expectTheNextScenesBoardsWholeAtRest(2732, 2048);
}

// Come to the grandmother's scene at the end of the buses, the board to confirm stands clear of the ways back and on
// that show from the start: in the viewer it was laid where the eyes rested, and the ways' panel lay over its words.
// It lies whole where the eyes rest, on the screen and in each eye, with the ways low beside it, whole and read when
// looked at: laid off to the left instead, its left third lay past the side of each eye.
TEST_P(E142002005, TheGrandmothersBoardStandsClearOfTheWaysOn) {
    toTheBuses();
    driver.untilScene("Scene05", 90);
    untilClear("Scene05");
    driver.holdStill(1);
    Sight::lookAgain();
    const std::vector<DrawnShape> ways = DrawnRecord::of(*driver.get<Image>("Menu"));
    ASSERT_FALSE(ways.empty()) << "the ways on are in sight";
    for (const Ref<Graphic>& part : driver.find("Popup")->getAllInChildren<Graphic>()) {
        for (const DrawnShape& shape : DrawnRecord::of(*part)) {
            for (const DrawnShape& way : ways) {
                if (way.eye == shape.eye) EXPECT_FALSE(way.area.overlaps(shape.area)) << part->node().path();
            }
        }
    }
    expectWholeWhereTheEyesRest("Popup");
    expectTheMenuWholeAndRead("the grandmother's scene");
}

// The last scene's three ways, the ride in the low-floor bus between back and on, lie on their panel, which stays whole
// and read when looked at: on the panel of two, the outer ones stood out past its sides.
TEST_P(E142002005, TheLastScenesThreeWaysLieOnTheirPanel) {
    toTheBuses();
    driver.untilScene("Scene05", 90);
    untilClear("Scene05");
    toTheEnd();
    dwell("Check_Btn");
    expectTheMenuWholeAndRead("the last scene");
    const List<Ref<Node>> ways{driver.find("Back_Btn"), driver.find("LowBus_Btn"), driver.find("Start_Btn")};
    EXPECT_EQ(outsideItsBoard(*driver.find("Menu"), ways), List<String>());
}

// Come to the second scene by its marker, the gaze's dot at rest lies on no word or button of its popup.
TEST_P(E142002005, TheGazesDotRestsClearOfTheSecondScenesWords) {
    enter("e142002005");
    expectTheDotRestsClear("the opening popup");
    dwell("Check_Btn");
    dwell("ConePoint");
    untilClear("Scene02");
    expectTheDotRestsClear("the second scene's popup");
}

INSTANTIATE_TEST_SUITE_P(, E142002005, testing::Bool(), modeName);

}  // namespace
}  // namespace vq::app::e142002005
