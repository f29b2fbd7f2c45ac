#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/virtual_lab/lab_pupil_test.h"
#include "frameworks/virtual_lab/labs/procedure_lab.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c020201006 {

using namespace virtual_lab;
using namespace virtual_lab::procedure;

class IndicatorLab : public LabPupil {
protected:
    Ref<ProceduralLogicModuleExecutor> executor() { return driver.get<ProceduralLogicModuleExecutor>(); }
    bool tinted(const String& tube) { return driver.find("Liquid" + tube + "/Tint")->activeInHierarchy(); }

    void start() {
        begin("c020201006");
        driver.until("StartPanel");
        holdStill("StartPanel");
        use("Btn_Start");
        driver.until("P_Intro", 5);
        ASSERT_TRUE(executor());
        EXPECT_EQ(executor()->procedure.size(), 15);
        EXPECT_TRUE(driver.find("Music")->get<AudioSource>()->isPlaying()) << "the background music plays";
    }

    /// Presses a tube's button and watches its drop colour the liquid and its result panel follow.
    void drop(const String& tube) {
        driver.until("Btn_Drop" + tube, 30);
        holdStill("Btn_Drop" + tube);
        EXPECT_FALSE(tinted(tube)) << "a still gaze drops nothing";
        use("Btn_Drop" + tube);
        driver.until("P_Seen" + tube, 10);
        EXPECT_TRUE(tinted(tube));
    }
};

TEST_P(IndicatorLab, PlaysEveryStepFromTheChoiceToTheCatalogue) {
    start();
    driver.until("Btn_Goggles", 20);
    holdStill("Btn_Goggles");
    use("Btn_Goggles");
    driver.until("P_TellV", 5);
    EXPECT_TRUE(driver.isVisible("Goggles"));
    for (const char* tube : {"V", "S", "W"}) drop(tube);
    driver.until("P_Summary", 20);
    driver.until("EndPanel", 20);
    driver.wait(0.5f);
    EXPECT_EQ(executor()->step, 15) << "the procedure ran to its end";
    EXPECT_FALSE(driver.find("SideButtons")->activeInHierarchy());
    holdStill("EndPanel");
    use("Btn_Exit");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

TEST_P(IndicatorLab, SkipsToThePupilsNextTaskAndJumpsToTheWaterTube) {
    start();
    use("Btn_Skip");
    // The skip is a side button: the pupil turns back to the bench to see what it brought.
    driver.waitFor([&] { return driver.find("Btn_Goggles")->activeInHierarchy(); }, "Btn_Goggles", 5);
    face("Btn_Goggles");
    driver.until("Btn_Goggles", 5);
    EXPECT_EQ(executor()->step, 1) << "the skip stops at the goggles, which wait for the pupil";
    EXPECT_TRUE(driver.isVisible("P_Goggles"));
    use("Btn_Jump");
    driver.waitFor([&] { return driver.find("Btn_DropW")->activeInHierarchy(); }, "Btn_DropW", 5);
    face("Btn_DropW");
    driver.until("Btn_DropW", 5);
    EXPECT_EQ(executor()->step, SkipHandler::jumpTarget);
    for (const char* shown : {"Goggles", "LiquidV/Tint", "LiquidS/Tint", "P_TellW"}) {
        EXPECT_TRUE(driver.find(shown)->activeInHierarchy()) << shown;
    }
    for (const char* gone : {"P_Goggles", "Btn_Goggles", "P_Intro", "Btn_Jump"}) {
        EXPECT_FALSE(driver.find(gone)->activeInHierarchy()) << gone;
    }
    drop("W");
    use("Btn_Quit");
    driver.untilScene("Main", 5);
}

INSTANTIATE_TEST_SUITE_P(Modes, IndicatorLab, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// In each eye of a small tablet's viewer the names of the tubes read at every drop, where they stood under 12 pixels.
class IndicatorLabOnASmallTablet : public IndicatorLab {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(IndicatorLabOnASmallTablet, TheTubesNamesRead) {
    driver.checksLetterSizes = true;
    start();
    use("Btn_Goggles", 20);
    for (const char* tube : {"V", "S", "W"}) drop(tube);
}

// The side buttons' names read as the pupil looks at each, the lowest leaning back to the eyes: they stood 11 to just
// under 12 pixels high, seen aslant.
TEST_P(IndicatorLabOnASmallTablet, TheSideButtonsRead) {
    start();
    expectTheNamesRead({"Btn_Skip", "Btn_Jump", "Btn_Restart", "Btn_Quit"});
}

INSTANTIATE_TEST_SUITE_P(Modes, IndicatorLabOnASmallTablet, testing::Values(LabMode::Viewer), labModeName);

}  // namespace vq::app::c020201006

namespace vq::app::c020201006 {

// The droppers above the tubes stand clear of the start panel and of its button, and of the first step's panel, on a
// wide screen and a small one.
TEST(IndicatorLabPanels, TheDroppersStandClearOfTheStartPanel) {
    onEachScreen({{1280, 720}, {1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("c020201006");
        driver.until("Btn_3D", 30);
        driver.tap("Btn_3D");
        driver.until("StartPanel", 10);
        for (const char* shown : {"StartPanel", "P_Intro"}) {
            if (String(shown) == "P_Intro") {
                untilPressable(driver, "Btn_Start", 10);
                driver.tap("Btn_Start");
                driver.until(shown, 5);
            }
            driver.wait(1);
            Sight::lookAgain();
            const Rect panel = Sight::screenArea(*driver.find(shown)).value();
            for (const char* tube : {"V", "S", "W"}) {
                const std::optional<Rect> dropper = Sight::screenArea(*driver.find(String("Dropper") + tube + "/Bulb"));
                ASSERT_TRUE(dropper) << tube;
                EXPECT_FALSE(dropper->overlaps(panel)) << tube << " lies over " << shown;
            }
        }
    });
}

// On the screen the side buttons stand whole in the view once the lab has started, on a wide screen, a 4:3 tablet and
// a 2:1 phone: the ends of the skip's and the jump's plates ran past the left edge.
TEST(IndicatorLabPanels, TheSideButtonsStandWholeInTheView) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("c020201006");
        driver.until("Btn_3D", 30);
        driver.tap("Btn_3D");
        untilPressable(driver, "Btn_Start", 10);
        driver.tap("Btn_Start");
        driver.until("Btn_Skip", 5);
        Sight::lookAgain();
        for (const char* button : {"Btn_Skip", "Btn_Jump", "Btn_Restart", "Btn_Quit"})
            EXPECT_EQ(outsideTheScreen(*driver.find(button)), List<String>());
    });
}

}  // namespace vq::app::c020201006
namespace vq::app::c020201006 {

// In the viewer, on a 4:3 tablet where each eye is narrowest, the eyes at rest as the lab opens meet no button, and
// once the pupil has gazed "실험 시작" and holds the head still, the ring rests under the cards that come in its place,
// on no word, where it lay on the words of the first.
TEST_P(IndicatorLab, TheRestingGazeLiesOnNoWordOfThePanelsAfterTheStart) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    const ScreenSize screen(1024, 768);
    begin("c020201006");
    driver.until("StartPanel");
    expectTheRestingGazeOnNothing({"StartPanel"});
    use("Btn_Start");
    expectTheRestingGazeOnNothing({"P_Intro"});
    expectTheRestingGazeOnNothing({"P_Goggles"});
}
}  // namespace vq::app::c020201006
namespace vq::app::c020201006 {

// At the end the summing-up's card goes as the end's comes in its place, and the end's buttons hang above the
// droppers' bulbs, in each eye as on the screen: the summing-up's card stood out round the end's, and the bulbs stood
// on "다시 하기" and "나가기".
TEST_P(IndicatorLab, TheEndsButtonsStandAloneAboveTheDroppers) {
    start();
    use("Btn_Goggles", 20);
    for (const char* tube : {"V", "S", "W"}) drop(tube);
    driver.until("EndPanel", 40);
    face("EndPanel");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("P_Summary")) << "the summing-up stays behind the end";
    DrawnRecord::survey();
    for (const char* button : {"Btn_Replay", "Btn_Exit"}) {
        const std::map<Eye, Rect> plate = areaInEachEye(*driver.find(button));
        ASSERT_FALSE(plate.empty()) << button;
        for (const char* tube : {"V", "S", "W"}) {
            for (const auto& [eye, bulb] : areaInEachEye<Renderer>(*driver.find(String("Dropper") + tube + "/Bulb"))) {
                if (plate.contains(eye))
                    EXPECT_FALSE(bulb.overlaps(plate.at(eye))) << "the bulb of " << tube << " on " << button;
            }
        }
    }
}

}  // namespace vq::app::c020201006
namespace vq::app::c020201006 {

// The goggles that the pupil puts on come to lie on the bench before the rack, in sight in each eye as on the screen:
// they came inside the rack's stand, where no one saw them.
TEST_P(IndicatorLab, TheGogglesPutOnLieInSight) {
    start();
    use("Btn_Goggles", 20);
    driver.until("P_TellV", 5);
    face("Goggles");
    driver.wait(0.5f);
    DrawnRecord::survey();
    for (const char* lens : {"Goggles/Left", "Goggles/Right"}) {
        const Ref<Renderer> glass = driver.get<Renderer>(lens);
        EXPECT_FALSE(areaInEachEye<Renderer>(glass->node()).empty()) << lens << " out of sight";
        for (const Ref<Renderer>& other : findComponents<Renderer>()) {
            if (other->node().isInside(*driver.find("Goggles")) || !other->node().activeInHierarchy()) continue;
            EXPECT_FALSE(other->bounds().contains(glass->bounds().center))
                << lens << " lies inside " << other->node().path();
        }
    }
}

}  // namespace vq::app::c020201006
namespace vq::app::c020201006 {

// In the viewer each tube's drop button stands whole in each eye with the head at rest, on a 4:3 tablet where each eye
// is narrowest, and the eyes held still there for six seconds drop nothing: the vinegar's and the soapy water's,
// beside the tubes, ran past the eyes' outer edges.
TEST_P(IndicatorLab, TheDropButtonsStandWholeInEachEyeAtRest) {
    if (!inViewer()) GTEST_SKIP() << "the eyes are the viewer's";
    const ScreenSize screen(1024, 768);
    start();
    use("Btn_Goggles", 20);
    for (const char* tube : {"V", "S", "W"}) {
        const String button = String("Btn_Drop") + tube;
        driver.until(button, 30);
        driver.rest();
        driver.holdStill(6);
        EXPECT_EQ(join(outsideEachEye(*driver.find(button)), "; "), "");
        use(button);
        driver.until(String("P_Seen") + tube, 10);
    }
}

// The start panel's narration begins as the lab comes into sight, where it played behind the choice, and is heard to
// its end: the start button, which takes the panel away, comes to the pupil once it has, and so does the goggles'
// button, which could be pressed at once and broke off the narration of the panel that hands it over.
TEST(IndicatorLabNarration, TheStartPanelTellsOfTheLabInSight) {
    Driver driver;
    chooseTheScreenAfterReading(driver, "c020201006");
    NarrationsHeard heard(driver, {"StartPanel", "P_Goggles"});
    heard.until("StartPanel");
    heard.tapAtOnce("Btn_Start", [&] { return driver.isVisible("P_Intro"); });
    heard.until("P_Goggles");
    heard.tapAtOnce("Btn_Goggles", [&] { return driver.isVisible("Goggles"); });
}

}  // namespace vq::app::c020201006
