#include <gtest/gtest.h>

#include "engine/engine.h"
#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/driver.h"

namespace vq::app::e132002059 {

TEST(E132002059, IsPlayedByGazeThroughAllQuizzes) {
    Driver driver;
    app::phase_scene::launchInTheViewer(driver, "e132002059");
    app::phase_scene::gazeOnceRested(driver, "Btn_Start");

    const List<String> answers = {"결혼식장", "신부의 집", "나무 기러기", "맞절",
                                  "표주박",   "가마",      "밤과 대추",   "축하하는 마음"};
    for (int quiz = 0; quiz < answers.size(); ++quiz) {
        const String panel = "Quiz_" + toText(quiz);
        const String choice = panel + "/Choices/Choice_" + toText(quiz % 2 + 1);
        driver.until(panel);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_EQ(driver.text(choice), answers[quiz]);
        driver.gaze(choice);
        driver.until(panel + "/Choices/Continue", 4);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(panel + "/Choices/Continue");
        driver.untilHidden(panel, 4);
        driver.holdStill(Driver::stillSeconds);
        driver.turn(-Motion::yaw(), -Motion::pitch());
    }
    app::phase_scene::gazeOnceRested(driver, "Btn_Finish");
    driver.untilQuit();
}

TEST(E132002059, AQuizHoldsTheStoryAndANewRunBeginsWithTheFirstQuiz) {
    Driver driver;
    driver.launch("e132002059");
    driver.until("Btn_3DMode");
    driver.tap("Btn_3DMode");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    EXPECT_ANY_THROW(driver.tap("Btn_Start")) << "the fade takes a second tap";
    driver.until("Quiz_0");
    driver.tap("Quiz_0/Choices/Choice_2");
    driver.wait(20);
    EXPECT_TRUE(driver.isVisible("다시 생각해 보세요."));
    EXPECT_EQ(driver.text("Phase1/Board/Line"), "결혼식이 끝나면 신혼여행을 떠나요.");

    driver.tap("Btn_Phase_1");
    driver.untilHidden("Quiz_0");
    driver.until("Quiz_0", 30);
    driver.tap("Btn_Exit");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

}  // namespace vq::app::e132002059

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E132002059Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e132002059");
}

}  // namespace vq
