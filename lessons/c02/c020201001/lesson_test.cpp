#include "frameworks/virtual_lab/labs/free_fall_lab_test.h"

namespace vq::app::c020201001 {

using namespace virtual_lab;

class FreeFallLab02 : public FreeFallLabPupil {};

TEST_P(FreeFallLab02, PlaysFromTheChoiceToTheCatalogueThroughTheFirstScene) {
    playToTheEnd("c020201001");
    use("Btn_Exit");
    driver.untilScene("Main", 15);
    EXPECT_FALSE(Stereo::isActive());
}

// The pump's button comes on faint, as the narration that hands it to the pupil has yet to run, where for its first
// frame it stood full, looking ready, and then went faint.
TEST_P(FreeFallLab02, ThePumpsButtonComesOnFaint) {
    begin("c020201001");
    use("Btn_Start");
    use("Btn_Fall", 40);
    face("Btn_Vacuum");
    const Ref<Node> pump = driver.find("Btn_Vacuum");
    driver.waitFor([&] { return pump->activeInHierarchy(); }, "the pump's button", 20);
    Sight::lookAgain();
    ASSERT_FALSE(pump->get<Collider>()->enabled());
    EXPECT_LT(Sight::opacity(*pump), 0.6f) << "the pump's button looks ready as it comes on";
}

// The pump's button shows a drawing of the pump, where a jar's emoji stood for it.
TEST_P(FreeFallLab02, ThePumpsButtonShowsAPump) {
    begin("c020201001");
    expectThePumpDrawnOnItsButton();
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab02, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// On a small tablet every step's words read clearly, on its screen and in each eye of its viewer: the pump's warning
// above the chamber among them, and the board's hint on how to press, which stood 11 pixels high in the viewer.
class FreeFallLab02OnASmallTablet : public FreeFallLabPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(FreeFallLab02OnASmallTablet, ReadsEveryStep) {
    driver.checksLetterSizes = true;
    playToTheEnd("c020201001");
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab02OnASmallTablet, testing::Values(LabMode::Screen, LabMode::Viewer),
                         labModeName);

// Turned to the pump's button, the pupil sees the side buttons beside the board, their names as clear as its own: they
// stood 11 pixels high, far off at the room's side.
TEST_P(FreeFallLab02OnASmallTablet, ReadsTheSideButtonsBesideThePump) {
    begin("c020201001");
    use("Btn_Start");
    use("Btn_Fall", 40);
    driver.waitFor([&] { return driver.find("Btn_Vacuum")->get<Collider>()->enabled(); }, "the pump is ready", 30);
    face("Btn_Vacuum");
    driver.gaze("Btn_Vacuum/Text");
    driver.step();
    Sight::lookAgain();
    for (const char* name : {"Btn_Restart/Text", "Btn_Quit/Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
}

// In each eye of the viewer on a larger tablet every step's words read clearly too, the board's hint on how to press
// among them: it stood 11 pixels high there.
class FreeFallLab02InTheViewer : public FreeFallLabPupil {
protected:
    const ScreenSize screen{1180, 820};
};

TEST_P(FreeFallLab02InTheViewer, ReadsEveryStep) {
    driver.checksLetterSizes = true;
    playToTheEnd("c020201001");
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab02InTheViewer, testing::Values(LabMode::Viewer), labModeName);

// The start panel's narration begins as the lab comes into sight, where it played behind the choice, and is heard to
// its end: the start button, which takes the panel away, comes to the pupil once it has.
TEST(FreeFallLab02Narration, TheStartPanelTellsOfTheLabInSight) {
    Driver driver;
    chooseTheScreenAfterReading(driver, "c020201001");
    NarrationsHeard heard(driver, {"StartPanel"});
    heard.until("StartPanel");
    heard.tapAtOnce("Btn_Start", [&] { return driver.isVisible("Board"); });
}

}  // namespace vq::app::c020201001
