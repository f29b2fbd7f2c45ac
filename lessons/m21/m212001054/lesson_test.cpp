#include <gtest/gtest.h>

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/sound_manager.h"
#include "lessons/m21/m212001054/manager.h"
#include "lessons/m21/m212001054/molecule_motion.h"
#include "lessons/m21/m212001054/quiz.h"
#include "tools/drive/driver.h"

namespace vq::app::m212001054 {
namespace {

using program_kit::Frax_PlayerController;
using program_kit::Frax_ProgramManager;

/// Plays the lesson as a pupil would: the mode by touch, everything in the play scene by gaze.
class M212001054 : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    void enterPlay() {
        driver.until("시작하기");
        if (!driver.isVisible("ModePopup")) driver.tap("시작하기");
        driver.tap(inViewer() ? "🥽 VR 기기로 보기" : "📱 화면으로 보기");
        driver.untilScene("m212001054_02.Play", 30);
        driver.waitFor([&] { return isClear(); }, "the play scene faded in", 10);
    }

    /// Rests the eyes on the object until the rig's ring has filled and fired.
    void dwell(const String& name) {
        driver.waitFor([&] { return isClear() && driver.find(name)->activeInHierarchy(); }, name, 40);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    bool isClear() {
        const Ref<Frax_PlayerController> rig = findComponent<Frax_PlayerController>();
        return rig && rig->fade && rig->fade->color.a == 0 && tween::of(rig->fade).empty();
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    /// A still gaze, wherever the last target left it, clicks nothing on a new screen.
    void holdStill() {
        const int choices = Log::count("Gaze choice: ");
        driver.wait(6);
        EXPECT_EQ(Log::count("Gaze choice: "), choices) << "a still gaze chose something";
    }

    /// Opens each property of the state in turn and checks what the pupil sees.
    void visitState(const String& object, const String& state, int close) {
        dwell(object);
        driver.waitFor([&] { return shown(state + "Menu") && isClear(); }, state + " view", 20);
        EXPECT_FALSE(shown("Classroom"));
        holdStill();
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(formatText("{0} property {1}", state, n));
            const String button = formatText("Btn_{0}_{1} ({1})", state, n);
            dwell(button);
            const String panel = formatText("{0}_{1}", state, n);
            driver.waitFor([&] { return driver.isVisible(panel); }, panel, 5);
            if (state == "Solid" && n == 5) {
                EXPECT_TRUE(shown("SolidMoving"));
                EXPECT_FALSE(shown("SolidView"));
            }
            // The buttons come back once the narration has ended.
            driver.waitFor([&] { return driver.find(button)->localScale().x == 1; }, "the buttons again", 30);
        }
        dwell(formatText("Btn_{0}Close ({1})", state, close));
        driver.waitFor([&] { return shown("Classroom") && isClear(); }, "the classroom", 20);
        // The objects take the gaze again once the name tags are back, unless the quiz comes.
        driver.waitFor([&] { return shown("Tag_Desk") || shown("Quiz"); }, "the classroom again", 10);
    }

    Driver driver;
};

TEST_P(M212001054, VisitsTheThreeStatesAnswersTheQuizAndReplays) {
    Log::record();
    driver.launch("m212001054");
    enterPlay();
    EXPECT_EQ(Stereo::isActive(), inViewer());
    EXPECT_TRUE(shown("Btn_Begin"));
    holdStill();
    dwell("Btn_Begin");
    EXPECT_TRUE(shown("Tag_Desk"));

    visitState("Desk", "Solid", 1);
    visitState("Milk", "Liquid", 2);
    EXPECT_FALSE(shown("Quiz")) << "two states are not yet all three";
    visitState("Curtain", "Air", 3);
    driver.waitFor([&] { return shown("Quiz"); }, "the quiz", 10);
    holdStill();

    const Ref<Frax_ContentsQuiz> quiz = driver.get<Frax_ContentsQuiz>("Quiz");
    // A wrong option first: the quiz stays.
    if (quiz->nowNum == quiz->answerNum) dwell("Btn_Right (1)");
    dwell("Btn_Check");
    EXPECT_TRUE(driver.isVisible("Verdict_Wrong"));
    driver.wait(2.5f);
    EXPECT_TRUE(shown("Quiz"));
    while (quiz->nowNum != quiz->answerNum) dwell("Btn_Left (0)");
    dwell("Btn_Check");
    EXPECT_TRUE(driver.isVisible("Verdict_Right"));
    driver.waitFor([&] { return driver.isVisible("Btn_Replay"); }, "the end", 5);
    EXPECT_FALSE(shown("Quiz"));
    holdStill();

    dwell("Btn_Replay");
    driver.untilScene("m212001054", 30);
    EXPECT_FALSE(Stereo::isActive());
    driver.until("ModePopup");  // the choice comes at once the second time
    enterPlay();
    EXPECT_EQ(findComponents<Frax_ProgramManager>().size(), 1);
    dwell("Btn_Begin");
    dwell("Desk");
    driver.waitFor([&] { return shown("SolidMenu") && isClear(); }, "the solid view again", 20);
    dwell("Btn_SolidClose (1)");
    driver.waitFor([&] { return shown("Tag_Desk"); }, "the classroom again", 20);
}

TEST_P(M212001054, QuitsFromTheEndToTheCatalogue) {
    driver.launch("m212001054");
    enterPlay();
    dwell("Btn_Begin");
    // Straight to the end, as a correct answer leaves it.
    driver.get<Frax_MaterialChange>("Manager")->Func_CorrectQuiz();
    dwell("Btn_Quit");
    driver.untilScene("Main", 30);
    driver.wait(0.1f);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(findNode("ProgramManager"));
    EXPECT_FALSE(Package::find("m212001054"));
}

INSTANTIATE_TEST_SUITE_P(, M212001054, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheViewer" : "OnTheScreen"; });

}  // namespace
}  // namespace vq::app::m212001054
