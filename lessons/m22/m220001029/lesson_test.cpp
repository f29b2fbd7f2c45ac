#include <gtest/gtest.h>

#include "frameworks/marker_kit/events/checks.h"
#include "lessons/m22/m220001029/plant_path.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m220001029 {

namespace {

void start(Driver& driver) {
    driver.launch("m220001029");
    driver.tap("시작하기");
    driver.marker("PlantCard");
    driver.wait(0.5f);
    driver.tap("출발하기");
}

bool outlined(Driver& driver, const char* part) { return driver.get<Outline>(part)->enabled(); }

/// Launches the lesson in the viewer and goes by gaze from the start through the root and the leaf into the stem.
void intoTheStemInTheViewer(Driver& driver) {
    driver.launch("m220001029");
    driver.tap("Btn_Viewer");
    driver.wait(1);
    driver.gaze("Viewer");
    for (const char* button : {"V_Btn_Go", "V_RootButton", "V_LeafButton"}) {
        driver.until(button, 30);
        driver.gaze(button);
        driver.wait(2.1f);
        driver.gaze("Viewer");
    }
}

/// What of the node's models and texts, as last drawn, the screen's edge cuts: each shows whole or not at all.
List<String> cutByTheScreensEdge(const Node& node) {
    List<String> cut;
    const auto check = [&](const Component& part) {
        for (const DrawnShape& shape : DrawnRecord::of(part)) {
            const Rect &view = shape.picture, &whole = shape.whole;
            if (shape.alpha > 0.05f && shape.area.width > 0 && shape.area.height > 0 &&
                (whole.x < view.x - 2 || whole.y < view.y - 2 || whole.max().x > view.max().x + 2 ||
                 whole.max().y > view.max().y + 2))
                cut.add(part.node().path() + " is cut by the edge of the screen");
        }
    };
    for (const Ref<Renderer>& model : node.getAllInChildren<Renderer>()) check(*model);
    for (const Ref<Graphic>& graphic : node.getAllInChildren<Graphic>()) check(*graphic);
    return cut;
}

}  // namespace

TEST(M220001029, TheWalkStopsAtEachPartUntilItsButtonAndReturnsInsideTheLeaf) {
    Driver driver;
    start(driver);
    const auto walk = driver.get<GuardCellAni_m220001029>("Manager");
    const Ref<Animator> main = walk->Ani;

    driver.until("RootButton", 5);
    EXPECT_EQ(main->speed, 0);
    EXPECT_TRUE(outlined(driver, "RootButtonObject"));
    EXPECT_FALSE(driver.isVisible("RootAniObject"));
    driver.tap("RootButton");
    EXPECT_TRUE(driver.isVisible("CaptionText_1"));
    EXPECT_EQ(main->speed, 1);

    driver.until("Guide_7", 5);  // the leaf: the button only after nine seconds
    driver.wait(8.5f);
    EXPECT_FALSE(driver.isVisible("LeafButton"));
    driver.until("LeafButton", 1);
    EXPECT_TRUE(outlined(driver, "LeafBlade"));
    driver.tap("LeafButton");

    driver.until("TiltHint", 5);  // the tubes, with the tilt mode
    driver.turn(0, 0, -30);       // a roll to the right turns the tubes
    const float before = driver.find("Tubes")->localEuler().y;
    driver.wait(1);
    float turned = driver.find("Tubes")->localEuler().y - before;
    if (turned > 180) turned -= 360;
    if (turned < -180) turned += 360;
    EXPECT_NEAR(std::abs(turned), 20, 3);
    driver.turn(0, 0, 30);
    driver.until("Guide_0", 6);
    EXPECT_TRUE(driver.get<AudioSource>("NarrationSound")->clip() == walk->NarrationClips[3]);
    driver.until("TrachealTubeButton", 6);
    driver.tap("TrachealTubeButton");
    EXPECT_TRUE(driver.isVisible("Guide_1"));
    driver.until("SieveTubeButton", 7);
    EXPECT_TRUE(outlined(driver, "Phloem"));
    driver.tap("SieveTubeButton");
    EXPECT_TRUE(driver.isVisible("Guide_9"));
    driver.until("Guide_10", 8);
    EXPECT_EQ(main->speed, 1);

    // The first pass through the cells does not stop.
    driver.wait(4.5f);
    EXPECT_FALSE(walk->is_first);
    EXPECT_FALSE(driver.isVisible("Goto4Button"));
    EXPECT_TRUE(driver.isVisible("CellGroup_0"));

    driver.until("GuardCellButton", 12);
    EXPECT_TRUE(outlined(driver, "GuardCellL"));
    driver.tap("GuardCellButton");
    EXPECT_TRUE(driver.isVisible("GuardCellPanel"));
    EXPECT_EQ(walk->MainGuardCellAni->speed, 0);
    driver.until("StomaButton", 3);
    driver.tap("StomaButton");
    EXPECT_TRUE(driver.isVisible("StomaPanel"));
    driver.until("OtherPanel", 3);
    driver.until("GoInsideLeafButton", 3);

    // Back inside the leaf the cell step stops and loops the cells.
    driver.tap("GoInsideLeafButton");
    EXPECT_FALSE(driver.isVisible("StomaPanel"));
    EXPECT_FALSE(driver.isVisible("TiltHint"));
    driver.until("Goto4Button", 5);
    EXPECT_EQ(main->speed, 0);
    EXPECT_TRUE(driver.isVisible("CellGroup_1"));
    EXPECT_FALSE(driver.isVisible("CellGroup_0"));
    driver.tap("Goto4Button");
    EXPECT_EQ(walk->CellAni->speed, 0);
    driver.until("GuardCellButton", 12);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220001029, AResetDropsAPendingButtonAndTheTiltRatesFollowTheRoll) {
    Driver driver;
    start(driver);
    driver.until("RootButton", 5);
    driver.tap("RootButton");
    driver.until("Guide_7", 5);
    driver.tap("처음부터");  // during the leaf's nine seconds
    driver.tap("출발하기");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("LeafButton"));
    driver.wait(9);
    EXPECT_FALSE(driver.isVisible("LeafButton"));  // it stops at the root again instead
    EXPECT_TRUE(driver.isVisible("RootButton"));

    // Out of tilt mode the turn eases back the short way: from 350 degrees up to 360, not down through 180.
    const Ref<Node> tubes = driver.find("Tubes");
    tubes->setLocalEuler({0, 350, 0});
    driver.wait(0.2f);
    const float early = tubes->localEuler().y;
    EXPECT_TRUE(early > 350 || early < 1) << early;
    driver.wait(1);
    const float late = tubes->localEuler().y;
    EXPECT_TRUE(late > 359.4f || late < 0.6f) << late;

    struct Case {
        float roll, rate;
    };
    for (const Case each : {Case{10, 0}, Case{20, -20}, Case{340, 20}, Case{345, 0}, Case{350, 0}, Case{180, -20}}) {
        EXPECT_EQ(CameraRotate_m220001029::turnRate(each.roll), each.rate) << each.roll;
    }
}

// Starting again from the leaf: its caption goes with it, and the walk starts at the root without any caption of the
// earlier parts until the root's button is pressed.
TEST(M220001029, StartingAgainPutsAwayTheLastPartsCaption) {
    Driver driver;
    start(driver);
    driver.until("RootButton", 5);
    driver.tap("RootButton");
    driver.until("CaptionText_2", 15);
    driver.tap("처음부터");
    const auto noCaption = [&] {
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(driver.isVisible(formatText("CaptionText_{0}", k))) << k;
    };
    noCaption();
    driver.tap("출발하기");
    driver.until("RootButton", 5);
    noCaption();
    driver.tap("RootButton");
    EXPECT_TRUE(driver.isVisible("CaptionText_1"));
}

// The hint to tap the leaf went on asking for it through the way into the leaf and over the tubes, for nine seconds
// after the tap: it goes with the tap now.
TEST(M220001029, TheHintToTapTheLeafGoesWithTheTap) {
    Driver driver;
    start(driver);
    driver.until("RootButton", 5);
    driver.tap("RootButton");
    driver.until("LeafButton", 15);
    EXPECT_TRUE(driver.isVisible("Guide_7"));
    driver.tap("LeafButton");
    driver.until("TiltHint", 5);
    EXPECT_FALSE(driver.isVisible("Guide_7")) << "at the tubes";
    driver.until("Guide_0", 6);
}

/// The viewer: only the head moves, every choice is a steady look, and a look held still on the last choice picks
/// nothing that comes up next. On a small tablet, whose eyes are half its width, and on a wide phone, whose eyes are
/// short, the board's letters read and its texts and buttons lie within the eye that looks at its middle.
TEST(M220001029, TheViewerWalkIsPlayedByGazeFromTheTitleToItsExit) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        driver.launch("m220001029");
        driver.tap("Btn_Viewer");
        driver.wait(1);
        EXPECT_EQ(Ar::mode(), ViewMode::ViewerVr);
        const auto walk = driver.get<GuardCellAni_m220001029>("Manager");
        const Ref<Animator> main = walk->Ani;
        const auto choose = [&](const char* name) {
            driver.gaze(name);
            driver.wait(2.1f);
            driver.holdStill(6);
            driver.gaze("Viewer");  // back to the board's middle, where the pupil reads
        };
        const auto reads = [&](std::initializer_list<const char*> texts) {
            for (const char* text : texts) {
                EXPECT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
        };
        EXPECT_TRUE(driver.isVisible("V_FirstPopup"));
        driver.gaze("Viewer");
        reads({"V_FirstTitle", "V_FirstText", "V_Btn_Go/Caption/Text", "V_Btn_Exit/Caption/Text"});
        driver.holdStill(6);
        choose("V_Btn_Go");
        EXPECT_FALSE(driver.isVisible("V_FirstPopup"));

        EXPECT_TRUE(driver.isVisible("V_RootButton"));  // the walk reached the root while the look stood still
        EXPECT_EQ(main->speed, 0);
        choose("V_RootButton");
        driver.until("V_Guide_7", 5);
        EXPECT_TRUE(driver.isVisible("V_CaptionText_2"));
        reads({"V_Guide_7/Text", "V_CaptionText_2/Text", "V_Btn_Reset/Caption/Text"});
        driver.until("V_LeafButton", 10);
        choose("V_LeafButton");
        EXPECT_TRUE(driver.isVisible("V_TiltHint"));
        EXPECT_TRUE(driver.isVisible("TiltHintWorld"));
        driver.turn(0, 0, -30);  // leaning the head turns the tubes
        const float before = driver.find("Tubes")->localEuler().y;
        driver.wait(1);
        EXPECT_NE(driver.find("Tubes")->localEuler().y, before);
        driver.turn(0, 0, 30);
        driver.until("V_Guide_0", 6);
        driver.until("V_TrachealTubeButton", 6);
        reads({"V_Guide_0/Text", "V_TiltHint/Text", "V_TrachealTubeButton/Caption/Text"});
        choose("V_TrachealTubeButton");
        driver.until("V_SieveTubeButton", 7);
        choose("V_SieveTubeButton");
        driver.until("V_Guide_10", 8);
        driver.until("V_GuardCellButton", 14);
        choose("V_GuardCellButton");
        EXPECT_TRUE(driver.isVisible("V_GuardCellPanel"));
        driver.until("V_StomaButton", 3);
        choose("V_StomaButton");
        EXPECT_TRUE(driver.isVisible("V_StomaPanel"));
        EXPECT_TRUE(driver.isVisible("V_OtherPanel"));
        EXPECT_TRUE(driver.isVisible("V_GoInsideLeafButton"));
        reads({"V_GuardCellTitle", "V_GuardCellText", "V_StomaText", "V_OtherTitle", "V_OtherText", "V_Guide_10/Text",
               "V_GoInsideLeafButton/Caption/Text"});
        choose("V_GoInsideLeafButton");
        EXPECT_FALSE(driver.isVisible("V_StomaPanel"));
        driver.until("V_Goto4Button", 5);
        EXPECT_TRUE(driver.isVisible("CellGroup_1"));
        choose("V_Goto4Button");
        EXPECT_EQ(walk->CellAni->speed, 0);
        driver.until("V_GuardCellButton", 14);

        driver.gaze("V_Btn_Exit");
        driver.untilScene("Main");
        EXPECT_NE(Ar::mode(), ViewMode::ViewerVr);  // the catalogue is on the handheld screen again
    });
}

// At the tubes the hint to tilt the device stood on the names of the tracheal and the sieve tube, over the top of
// "물관" on the screen: it stands clear of both, on the screen and in each eye of the viewer.
TEST(M220001029, TheTiltHintStandsClearOfTheTubesNames) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int) {
        start(driver);
        for (const char* button : {"RootButton", "LeafButton"}) {
            driver.until(button, 30);
            driver.tap(button);
        }
        driver.until("TiltHintWorld", 5);
        driver.wait(1);
        const auto hint = Sight::screenArea(*driver.find("TiltHintWorld/Plate"));
        ASSERT_TRUE(hint);
        for (const char* tag : {"XylemTag/Plate", "PhloemTag/Plate"})
            EXPECT_FALSE(hint->overlaps(*Sight::screenArea(*driver.find(tag)))) << tag << " at " << width;
    });
    Driver driver;
    intoTheStemInTheViewer(driver);
    driver.until("TiltHintWorld", 5);
    driver.wait(1);
    const auto hint = areaInEachEye(*driver.find("TiltHintWorld/Plate"));
    ASSERT_EQ(hint.size(), 2u);
    for (const char* tag : {"XylemTag/Plate", "PhloemTag/Plate"})
        for (const auto& [eye, area] : areaInEachEye(*driver.find(tag)))
            EXPECT_FALSE(hint.at(eye).overlaps(area)) << tag << " in an eye";
}

// Without the marker the content floats closer and higher, and the tubes' names stood behind the guide lines along the
// top of the screen, only their stems showing below them: they stand on the tubes' upper half, clear of each guide line
// at the tubes, on every screen; in the viewer, which shows the same floating content, their letters still read.
TEST(M220001029, WithoutTheMarkerTheTubesNamesStandClearOfTheGuideLines) {
    const auto clearOfTheGuide = [](Driver& driver, const char* guide, const String& where) {
        driver.until(guide, 15);
        driver.wait(0.5f);
        const auto line = Sight::screenArea(*driver.find(String(guide)));
        ASSERT_TRUE(line) << guide;
        for (const char* tag : {"XylemTag/Plate", "PhloemTag/Plate"}) {
            const auto name = Sight::screenArea(*driver.find(tag));
            ASSERT_TRUE(name) << tag;
            EXPECT_FALSE(line->overlaps(*name)) << tag << " under " << guide << where;
        }
    };
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int height) {
        const String where = " at " + std::to_string(width) + "x" + std::to_string(height);
        driver.launch("m220001029");
        driver.tap("시작하기");
        driver.wait(1);
        driver.tap("Btn_NoMarker");
        driver.wait(0.5f);
        driver.tap("출발하기");
        for (const char* button : {"RootButton", "LeafButton"}) {
            driver.until(button, 30);
            driver.tap(button);
        }
        clearOfTheGuide(driver, "Guide_0", where);
        driver.until("TrachealTubeButton", 12);
        driver.tap("TrachealTubeButton");
        clearOfTheGuide(driver, "Guide_1", where);
        driver.until("SieveTubeButton", 12);
        driver.tap("SieveTubeButton");
        clearOfTheGuide(driver, "Guide_9", where);
    });
    Driver driver;
    driver.checksLetterSizes = true;
    intoTheStemInTheViewer(driver);
    driver.until("V_TrachealTubeButton", 15);
    driver.wait(0.5f);
    for (const char* tag : {"XylemTag/Plate", "PhloemTag/Plate"})
        EXPECT_EQ(areaInEachEye(*driver.find(tag)).size(), 2u) << tag;
    driver.checkScreen();
}

// In the viewer the hint to tilt, beside the tubes, lay over the board's button for the tracheal tube, on its drop and
// the top of its caption: in each eye it stands clear of the tubes' two buttons as the look rests on the board.
TEST(M220001029, InTheViewerTheTiltHintStandsClearOfTheTubesButtons) {
    onEachScreen({{1280, 720}, {1024, 600}, {2400, 1080}}, [](Driver& driver, int width, int) {
        driver.launch("m220001029");
        driver.tap("Btn_Viewer");
        driver.wait(1);
        driver.gaze("Viewer");
        const auto choose = [&](const char* button) {
            driver.until(button, 30);
            driver.gaze(button);
            driver.wait(2.1f);
            driver.gaze("Viewer");
        };
        const auto clearOfTheHint = [&](const char* button) {
            driver.until(button, 12);
            driver.wait(0.5f);
            Sight::lookAgain();
            const auto hint = areaInEachEye(*driver.find("TiltHintWorld/Plate"));
            ASSERT_EQ(hint.size(), 2u) << button;
            for (const char* part : {"", "/Caption"}) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(String(button) + part)))
                    EXPECT_FALSE(hint.at(eye).overlaps(area)) << button << part << " at " << width;
            }
        };
        for (const char* button : {"V_Btn_Go", "V_RootButton", "V_LeafButton"}) choose(button);
        clearOfTheHint("V_TrachealTubeButton");
        choose("V_TrachealTubeButton");
        clearOfTheHint("V_SieveTubeButton");
        driver.gaze("V_Btn_Exit");
        driver.untilScene("Main");
    });
}

// On a small tablet's screen the guard cells', the stoma's and the further panel's words read as each panel pops up,
// where they started 10 pixels high.
TEST(M220001029, TheLeafsPanelsReadAsTheyPopUpOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    start(driver);
    for (const char* button :
         {"RootButton", "LeafButton", "TrachealTubeButton", "SieveTubeButton", "GuardCellButton", "StomaButton"}) {
        driver.until(button, 30);
        driver.tap(button);
    }
    driver.until("OtherPanel", 3);
    for (const char* text : {"GuardCellText", "StomaText", "OtherText"}) EXPECT_TRUE(driver.isVisible(text)) << text;
}

// The walk goes on to the right, and a part two away from the one it stops at stood half on the screen: the guard cells
// at its right edge by the tubes, and the tubes with their names at its left edge by the guard cells. Each part shows
// whole or not at all at every stop, on every screen.
TEST(M220001029, NoPartIsCutByTheScreensEdgeAtAStop) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        const String where = " at " + std::to_string(width) + "x" + std::to_string(height);
        const auto whole = [&](const char* stop) {
            driver.until(stop, 30);
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const char* part : {"Tubes", "TiltHintWorld", "Cells", "GuardCells"})
                EXPECT_EQ(cutByTheScreensEdge(*driver.find(part)), List<String>{}) << "at " << stop << where;
        };
        start(driver);
        for (const char* button : {"RootButton", "LeafButton", "TrachealTubeButton", "SieveTubeButton",
                                   "GuardCellButton", "StomaButton", "GoInsideLeafButton", "Goto4Button"}) {
            whole(button);
            driver.tap(button);
        }
    });
}

}  // namespace vq::app::m220001029
