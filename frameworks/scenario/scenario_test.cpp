#include <gtest/gtest.h>

#include <functional>

#include "frameworks/scenario/entry.h"
#include "frameworks/scenario/widgets.h"
#include "tools/drive/driver.h"

namespace vq::app::scenario {
namespace {

/// A frame whose scenario the test writes.
class ScriptFrame : public SceneFrame {
public:
    static inline std::function<void(UnitControl&, ScriptFrame&)> script;
    Ref<Node> Target;
    Ref<UiMissionInfo> Mission;

    void ScenarioData() override { script(*uc, *this); }

private:
    VQ_EXPOSE(ScriptFrame, Target, Mission)
};

constexpr const char* rigScene = R"(
- use: scenario/rig
  missions: [퀴즈, 제품, 부품, 심장]
- use: scenario/registries
- Frame: {ScriptFrame: {VRControlObject: VRControl, Mission: MissionInfo}}
- Target: {active: false, shape: cube, size: 0.2, position: [3, 0, 3]}
)";

class Scenario : public testing::Test {
protected:
    void open(std::function<void(UnitControl&, ScriptFrame&)> script, const String& extra = "") {
        Main::Clear();
        ScriptFrame::script = std::move(script);
        driver.scene(String(rigScene) + extra, {"scenario"});
        driver.step();
    }
    void jump(const String& key) { Main::instance().gotoGroup(key); }
    bool shown() { return driver.find("Target")->active(); }

    Driver driver;
};

TEST_F(Scenario, TheRunnerWaitsStaysOnThePauseAndGoesOnAfterTheMarkerAJumpNames) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.__ScheduleGroup("step01");
        uc.Wait(0.5f);
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
        uc.__ScheduleGroup("step02");
        uc.HideObject(frame.Target);
        uc.__SchedulePause();
    });
    driver.wait(0.3f);
    EXPECT_FALSE(shown()) << "the wait holds the runner";
    driver.wait(0.4f);
    EXPECT_TRUE(shown());
    driver.wait(2);
    EXPECT_TRUE(shown()) << "it stays on the pause";
    jump("nowhere");
    driver.wait(0.2f);
    EXPECT_TRUE(shown()) << "a name that no marker carries leaves the pause in force";
    jump("step02");
    driver.wait(0.2f);
    EXPECT_FALSE(shown()) << "the command after the marker ran";
}

TEST_F(Scenario, AJumpDuringAWaitedCommandLetsItEndAndTheLastOfSeveralDecides) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.__ScheduleGroup("a");
        uc.Wait(1);
        uc.__ScheduleGroup("b");
        uc.AddMissionScore(1);
        uc.__SchedulePause();
        uc.__ScheduleGroup("c");
        uc.AddMissionScore(10);
        uc.__SchedulePause();
        uc.__ScheduleGroup("c");
        uc.AddMissionScore(100);
        uc.__SchedulePause();
    });
    driver.wait(0.3f);
    jump("b");
    jump("c");
    driver.wait(0.3f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 0) << "the wait is not cut short";
    driver.wait(0.6f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 10) << "after the first of two markers named c";
}

TEST_F(Scenario, ACommandAppendedAfterTheRunnerStartedNeverRunsAndABackwardJumpLoops) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.__ScheduleGroup("loop");
        uc.AddMissionScore(1);
        uc.Wait(0.25f);
        uc.GotoGroup("loop");
    });
    driver.wait(1.1f);
    const int score = Main::instance().contantData.MissonScore;
    EXPECT_GE(score, 4);
    EXPECT_LE(score, 5);
    Main::instance().sceneFrame->uc->AddMissionScore(1000);
    driver.wait(0.6f);
    EXPECT_LT(Main::instance().contantData.MissonScore, 1000);
}

TEST(ScenarioTurns, TheShortWayThroughZeroOnlyWhereTheQuadrantsSayIt) {
    const struct {
        float start, end, wantStart, wantEnd;
    } turns[] = {{350, 10, -10, 10},   {10, 350, 10, -10},   {45, 315, 45, -45},   {100, 300, 100, -60},
                 {100, 270, 100, 270}, {300, 100, -60, 100}, {300, 150, 300, 150}, {200, 10, 200, 10},
                 {270, 0, -90, 0},     {-10, 20, -10, 20}};
    for (const auto& turn : turns) {
        const Vec2 got = UnitImplement::CalRot(turn.start, turn.end);
        EXPECT_EQ(got, Vec2(turn.wantStart, turn.wantEnd)) << turn.start << " to " << turn.end;
    }
}

TEST_F(Scenario, ScoresAddUpOnTheMissionPanelWhoseCaptionsTheCommandsChoose) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.ShowMissionUI(2);
        uc.AddMissionScore(-30);
        uc.Wait(0.2f);
        uc.HideMissionUI();
        uc.ShowMissionUINoSound();
        uc.__SchedulePause();
    });
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Mission_2"));
    EXPECT_FALSE(driver.isVisible("Mission_0"));
    EXPECT_EQ(driver.text("MissionInfo/Score/Value"), "-30") << "scores may go below 0";
    Main::instance().AddScore(5, true);
    EXPECT_EQ(driver.text("MissionInfo/Score/Value"), "-25");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Mission_2")) << "the plain show keeps the captions";
    EXPECT_EQ(Main::instance().contantData.QuizScore, 5);
}

TEST_F(Scenario, MotionReachesItsEndPoseAndATimeOfZeroChangesNothing) {
    open(
        [](UnitControl& uc, ScriptFrame& frame) {
            const Ref<Node> to = findNode("To");
            uc.LerpScale(false, frame.Target, Vec3(0, 0, 0), Vec3(2, 2, 2), 0);
            uc.LerpTransform(true, frame.Target, frame.Target, to, 0.3f);
            uc.__SchedulePause();
        },
        "- To: {position: [1, 2, 3], rotation: [0, 350, 0]}\n");
    driver.wait(0.6f);
    const Ref<Node> target = driver.find("Target");
    EXPECT_EQ(target->localScale(), Vec3(1, 1, 1));
    EXPECT_LT((target->position() - Vec3(1, 2, 3)).length(), 0.001f);
    EXPECT_NEAR(target->localEuler().y, 350, 0.01f);
}

TEST_F(Scenario, TheCurtainClearsBesideTheScenarioAndIsSwitchedOffAfterTheFade) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.FadeIn(false);
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
    });
    driver.wait(0.1f);
    EXPECT_TRUE(shown()) << "the fade does not hold the runner";
    EXPECT_TRUE(driver.find("CurtainPanel")->active());
    driver.wait(0.8f);
    EXPECT_FALSE(driver.find("CurtainPanel")->active());
}

TEST_F(Scenario, AWaitedStreamingVideoThatNeverOpensGivesUp) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.StreamingVideoPlayHideStart(true, false, frame.VideoPanel(), "no_such_film.mp4");
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
    });
    driver.wait(3);
    EXPECT_FALSE(shown());
    driver.wait(4);
    EXPECT_TRUE(shown()) << "after 100 checks of 0.05 s";
    Faults::take();
}

TEST_F(Scenario, AGazeClicksOnceAfterItsDwellAndAgainOnlyAfterLeavingButNotWhatComesUnderItStill) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Panel:
    use: theme/world_canvas
    position: [0, 0, 3]
    size: [400, 200]
    children:
      - Btn: {use: theme/button, anchor: fill, text: 눌러요}
- Off:
    use: theme/world_canvas
    position: [2, 0, 3]
    size: [400, 200]
    children:
      - Btn_Off: {use: theme/button, anchor: fill, text: 못 눌러요, Button: {interactable: false}}
)");
    int clicks = 0;
    driver.get<Button>("Btn")->onClick.add([&] { ++clicks; });
    driver.wait(2);
    EXPECT_EQ(clicks, 0) << "it was under the gaze from the start, and the gaze has not moved";
    const Ref<Node> look = driver.find("ControlFrame");
    look->setEuler(Vec3(0, 33.7f, 0));
    driver.wait(1.5f);
    EXPECT_FALSE(VRControl::instance()->IsSelecting()) << "a button that takes no click is not a target";
    look->setEuler(Vec3(0, 0, 0));
    driver.wait(0.9f);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(driver.find("CircleBar")->active()) << "the gaze bar fills";
    driver.wait(0.3f);
    EXPECT_EQ(clicks, 1);
    driver.wait(2);
    EXPECT_EQ(clicks, 1) << "a still gaze clicks once";
    driver.find("Panel")->hide();
    driver.wait(0.2f);
    driver.find("Panel")->show();
    driver.wait(2);
    EXPECT_EQ(clicks, 1) << "shown again under the still gaze";
    look->setEuler(Vec3(0, 3, 0));
    driver.wait(1.2f);
    EXPECT_EQ(clicks, 2) << "until the gaze moves on it";
}

TEST_F(Scenario, TheAlarmOverlaySettlesBeforeTheEyesAndGoesOrStaysWhenSwitchedOff) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "the alarm in the blink" : "an alarm routine of its own");
        open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, formatText(R"(
- Alarm:
    use: theme/world_canvas
    active: false
    Image: {{color: "#ff000073"}}
    AudioSource: {{}}
    UiEmergencyCurtainScreen: {{imgBlock: ., audioSource1: ., audioClip: 경고음, alarmInBlink: {0}}}
)",
                                                                                     kept ? "true" : "false"));
        const Ref<Node> alarm = driver.find("Alarm");
        alarm->show();
        driver.wait(0.2f);
        EXPECT_TRUE(alarm->parent() == driver.find("UICameraL"));
        EXPECT_TRUE(alarm->get<AudioSource>()->isPlaying());
        driver.wait(1.2f);
        alarm->hide();
        driver.wait(0.1f);
        EXPECT_EQ(bool(driver.find("UICameraL")->findDescendant("Alarm")), kept);
    }
}

TEST_F(Scenario, APanelBeforeTheEyesHangsAtItsDepthUnderTheCameraOrTheFixedFrame) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Near: {FixCameraView: {}}
- Far: {FixCameraView: {Depth: 2.4, onFixFrame: true}}
)");
    driver.step();
    EXPECT_TRUE(driver.find("Near")->parent() == driver.find("UICameraL"));
    EXPECT_FLOAT_EQ(driver.find("Near")->localPosition().z, 1.7f);
    EXPECT_TRUE(driver.find("Far")->parent() == driver.find("UIFixFrame"));
    EXPECT_FLOAT_EQ(driver.find("Far")->localPosition().z, 2.4f);
}

TEST(ScenarioTaps, PressAndReleaseCountOnlyInOneCellOf80Pixels) {
    EXPECT_FALSE(Object3DButton::CheckPoint(Vec3(119, 0, 0), Vec3(121, 0, 0)));
    EXPECT_TRUE(Object3DButton::CheckPoint(Vec3(121, 40, 0), Vec3(199, 40, 0)));
    EXPECT_TRUE(Object3DButton::CheckPoint(Vec3(40, 0, 0), Vec3(0, 0, 0))) << "a half goes to the even cell";
}

TEST(ScenarioGrades, TheTotalChoosesOneOfThreePictures) {
    for (const auto& [total, grade] : {std::pair{399, 0}, {400, 1}, {519, 1}, {520, 2}, {-50, 0}}) {
        EXPECT_EQ(TotalScoreUI::gradeOf(total, 400, 520), grade) << total;
    }
}

// The licence card stamps itself and goes on either way: with an avatar it has no picture for, OK shows no photo; after
// Cancel the card lies where the lesson puts it.
TEST_F(Scenario, TheLicenceGoesOnWithoutAPhotoForAnUnknownAvatarAndLiesWhereTheLessonSaysAfterCancel) {
    for (const bool ok : {true, false}) {
        open(
            [](UnitControl& uc, ScriptFrame& frame) {
                uc.__SchedulePause();
                uc.__ScheduleGroup("step05");
                uc.ShowObject(frame.Target);
                uc.__SchedulePause();
            },
            R"(
- UILicense:
    use: theme/world_canvas
    UILicense: {GotoGroupKey1: step05, trButtons: Buttons, licenseImage: Card, imgPicture: Card/Photo,
                imgComplete: Card/Stamp, sprAvatars: [avatar_1, avatar_2, avatar_3], audioChannel: AudioObject3:AudioSource,
                audioClick: 클릭, audioClipCon: 완료도장, declinePosition: [0, 0, 1.7]}
    children:
      - Card:
          Image: {}
          children:
            - Photo: {active: false, Image: {}}
            - Stamp: {active: false, Image: {}}
      - Buttons: {}
)");
        Main::instance().contantData.AvatarID = 7;
        const Ref<UILicense> card = driver.get<UILicense>("UILicense");
        card->node().show();
        card->ReOrder1();
        driver.step();
        if (ok) {
            card->OnClickOk();
        } else {
            card->OnClickCancel();
        }
        driver.wait(6.5f);
        EXPECT_TRUE(shown()) << "the scenario goes on after the stamp";
        EXPECT_TRUE(driver.find("Card/Stamp")->active());
        EXPECT_FALSE(driver.find("Card/Photo")->active());
        if (!ok) EXPECT_EQ(driver.find("Card")->position(), Vec3(0, 0, 1.7f));
    }
}

TEST_F(Scenario, AMultipleChoiceQuizCostsForAWrongAnswerAndGoesOnAfterTheRightOne) {
    open(
        [](UnitControl& uc, ScriptFrame& frame) {
            uc.__SchedulePause();
            uc.__ScheduleGroup("after");
            uc.ShowObject(frame.Target);
            uc.__SchedulePause();
        },
        R"(
- Robot: {use: scenario/robot}
- Quiz: {use: scenario/quiz, question: 하나를 고르세요, answers: [가, 나, 다], result: 2, key: after, active: true}
)");
    driver.tap("Answer_1");
    driver.wait(1);
    EXPECT_EQ(Main::instance().contantData.QuizScore, -10);
    EXPECT_FALSE(shown());
    driver.tap("Answer_2");
    driver.wait(1.5f);
    EXPECT_EQ(Main::instance().contantData.QuizScore, 40);
    EXPECT_TRUE(shown()) << "the jump after the right answer's sound";
    driver.tap("Answer_3");
    EXPECT_EQ(Main::instance().contantData.QuizScore, 40) << "the answers are locked";
}

TEST(ScenarioEntry, WithoutItsPackageAnEmbeddedLessonOffersRetryAndExit) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- OnKessaPlay
- use: scenario/entry_scene
  code: c999999999
  title: 시험
  videos: []
)",
                 {"scenario"});
    driver.until("ErrorPanel", 5);
    EXPECT_FALSE(driver.isVisible("ReadyPanel"));
    EXPECT_TRUE(driver.isVisible("다시 시도"));
    EXPECT_EQ(Main::instance().contantData.PublishType, PublishTypeData::Embed);
    Faults::take();
}

}  // namespace
}  // namespace vq::app::scenario
