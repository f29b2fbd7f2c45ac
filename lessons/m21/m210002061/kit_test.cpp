/*
 * Exercises single pieces of the court lesson by calling them directly, without playing through a
 * course. Except for the render-size and viewer tests, each test builds a Court, which launches
 * the lesson and waits for its start button; components are then fetched from the running scene.
 * Every test has its own driver, so calls within one test build on each other but not on another
 * test's launch. Many expectations follow a call with no frame between, so they also pin down that
 * the effect is immediate.
 */
#include <gtest/gtest.h>

#include "lessons/m21/m210002061/civil_trial.h"
#include "lessons/m21/m210002061/criminal_court.h"
#include "lessons/m21/m210002061/first_generation.h"
#include "tools/drive/driver.h"

namespace vq::app::m210002061 {
namespace {

TEST(M210002061Kit, TheRenderSizeIs3840WideAndTheViewportKeeps16To9) {
    const struct {
        int width, height, renderHeight;
        Rect viewport;
    } screens[] = {
        {1920, 1080, 2160, Rect(0, 0, 1, 1)},
        {2400, 1080, 1728, Rect(0.1f, 0, 0.8f, 1)},
        {2048, 1536, 2880, Rect(0, 0.125f, 1, 0.75f)},
        {2340, 1080, 1772, Rect(0.0897436f, 0, 0.8205128f, 1)},
    };
    // The height keeps the screen's shape at 3840 wide: 2400 x 1080 gives 3840 * 1080 / 2400 =
    // 1728. The viewport is the centred 16:9 part: 1080 high allows 1920 wide, 1920 / 2400 = 0.8,
    // leaving 0.1 on either side. The squarer 2048 x 1536 has its bars above and below instead.
    for (const auto& each : screens) {
        SCOPED_TRACE(each.width);
        const ScreenRatio::Result result = ScreenRatio::measure(each.width, each.height);
        EXPECT_EQ(result.width, 3840);
        EXPECT_EQ(result.height, each.renderHeight);
        EXPECT_NEAR(result.viewport.x, each.viewport.x, 1e-5f);
        EXPECT_NEAR(result.viewport.y, each.viewport.y, 1e-5f);
        EXPECT_NEAR(result.viewport.width, each.viewport.width, 1e-5f);
        EXPECT_NEAR(result.viewport.height, each.viewport.height, 1e-5f);
    }
}

/// The lesson's sound manager, with two clips that play for a while.
struct Court {
    Driver driver;
    // Declared after the driver, so this reference is released before the driver is destroyed.
    Ref<Civil_SoundManager> sound;
    Court() {
        driver.launch("m210002061");
        driver.until("Btn_Start");
        sound = driver.get<Civil_SoundManager>();
    }
};

TEST(M210002061Kit, WatchersRunTheCallbackStoredWhenTheirClipEnds) {
    Court court;
    int first = 0, second = 0;
    court.sound->JudgeSide_Play(2);
    court.sound->CheckAudioState({&*court.sound, [&] { ++first; }});
    court.driver.wait(0.5f);
    // The next clip cuts the first in the same frame: both watchers see only its end, and run the later callback.
    court.sound->JudgeSide_Play(3);
    court.sound->CheckAudioState({&*court.sound, [&] { ++second; }});
    court.driver.waitFor([&] { return !court.sound->audioSource->isPlaying(); }, "the clip's end", 60);
    // One more frame lets the watchers notice that the clip has ended.
    court.driver.step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    // A forgotten callback runs nowhere; one only handed over never runs.
    court.sound->JudgeSide_Play(4);
    court.sound->CheckAudioState({&*court.sound, [&] { ++first; }});
    court.sound->SetCallback({&*court.sound, [&] { ++first; }});
    court.driver.wait(0.2f);
    // The callback is forgotten before the sound stops: a stop ends the clip for the watcher too,
    // which would otherwise run whatever is stored.
    court.sound->InitAction();
    court.sound->StopAudio();
    court.driver.wait(0.2f);
    EXPECT_EQ(first, 0);
}

TEST(M210002061Kit, AClipNumberBeyondItsListPlaysNothing) {
    Court court;
    // The judge's closing clip, checked in lesson_test.cpp, has index 56; this asks for the one
    // after it.
    court.sound->JudgeSide_Play(57);
    court.driver.step();
    EXPECT_FALSE(court.sound->audioSource->isPlaying());
}

TEST(M210002061Kit, AMissingCourseTableIsEmpty) {
    Court court;
    EXPECT_TRUE(Course::named("NoSuchCourse.json").steps.empty());
    // A table that exists does yield its lines, so the emptiness above comes from the missing
    // name.
    EXPECT_EQ(Course::named("CivilCourse_Judge.json").steps["j_05_Evidence"].lines.size(), 2);
}

TEST(M210002061Kit, AFigureMissingFromTheCastPlaysNothing) {
    Court court;
    const Ref<CourtAni> court_ = court.driver.get<CourtAni>();
    court_->PlayAnimation(CourtType::Civil, "Nobody", "Idle");
    court_->PlayAnimation(CourtType::Civil, "Judge3", "Sitting Talking");
    court.driver.step();
    EXPECT_TRUE(court.driver.get<Animator>("CivilCast/Judge3")->state().isName("Sitting Talking"));
}

TEST(M210002061Kit, ASecondFigureOfOneNameStopsItsCourtsCast) {
    Court court;
    const Ref<Node> cast = court.driver.find("CivilCast");
    court.driver.find("CivilCast/Judge3")->clone(Vec3(), Quat::identity, cast)->setName("Judge3");
    // A separate Trial reads the changed cast, leaving the running court's own table for
    // comparison. The clone must not become an eighth entry in either.
    Trial trial;
    trial.ani = cast;
    EXPECT_FALSE(trial.Initialize());
    EXPECT_EQ(trial.characters.size(), 7);
    EXPECT_EQ(court.driver.get<CourtAni>()->trials[0].characters.size(), 7);
}

TEST(M210002061Kit, TheViewerIsSwitchedOnAtOnceWhenItsDeviceIsLoaded) {
    for (const char* loaded : {"CARDBOARD", "None"}) {
        SCOPED_TRACE(loaded);
        Driver driver;
        // The device is set before the launch, so the lesson starts with it already in place. Only
        // then can On_VRCam switch the viewer on within the call; from "None" it takes until the
        // next frame.
        Stereo::loadDevice(loaded);
        driver.launch("m210002061");
        driver.until("Btn_Start");
        const Ref<TitleScene> title = driver.get<TitleScene>();
        title->On_VRCam();
        EXPECT_EQ(Stereo::enabled(), String(loaded) == "CARDBOARD");
        driver.step();
        EXPECT_TRUE(Stereo::enabled());
        EXPECT_TRUE(Stereo::isLoaded("cardboard"));
        // The screen afterwards leaves the viewer too.
        title->On_TouchCam();
        EXPECT_FALSE(Stereo::enabled());
        EXPECT_TRUE(driver.find("TouchCam")->activeInHierarchy());
        EXPECT_FALSE(driver.find("VRCam")->activeInHierarchy());
    }
}

TEST(M210002061Kit, TheCriminalRealVerdictLeadsBackThroughTheCourtsReset) {
    Court court;
    const Ref<Criminal_SoundManager> voice = court.driver.get<Criminal_SoundManager>();
    // Filling the list with one real clip gives every index from 0 to 86 something to play,
    // whichever the verdict asks for.
    voice->Criminal_JudgeSide = List<Shared<AudioClip>>::filled(87, voice->Common_Audio[0]);
    const Ref<CrimialScene> criminal = court.driver.get<CrimialScene>();
    criminal->Role_Number = 1;
    criminal->CommonObj->show();
    const Ref<Node> panel = Node::create("Verdict");
    // Adding the component to the active panel starts the voice at once, so the clips and the role
    // have to be set before this line.
    panel->add<RealResult>();
    EXPECT_TRUE(voice->audioSource->isPlaying());
    panel->get<RealResult>()->GoChooseRole();
    EXPECT_FALSE(panel->active());
    EXPECT_EQ(criminal->Role_Number, -1);
    EXPECT_FALSE(criminal->CommonObj->active());
    EXPECT_FALSE(voice->audioSource->isPlaying());
}

TEST(M210002061Kit, DialogueFilesPassThroughTheScratchFileAndAMissingOneIsEmpty) {
    Court court;
    const DialogFile judge = JsonManager::read("Civil_Dialog_JudgeSide.json");
    EXPECT_EQ(judge.Dialog.size(), 134);
    EXPECT_EQ(judge.Dialog[0].TEXT, "Role_Scene");
    // Compared before the next read, while the scratch file should still hold the judge's
    // dialogue.
    EXPECT_EQ(Files::readText(Storage::path("db")),
              Files::readText(Paths::join(Storage::streamingDirectory(), "Civil_Dialog_JudgeSide.json")));
    EXPECT_TRUE(JsonManager::read("NoSuchDialog.json").Dialog.empty());
    // A line past the end of a list is not shown.
    EXPECT_EQ(DialogFile::line(judge.Dialog, 500), "");
}

TEST(M210002061Kit, TheDeliberationListsEightStatementsAndTheQuestionTakesOneToFour) {
    Court court;
    const Ref<Scene07_Scripts> statements = court.driver.get<Scene07_Scripts>();
    // Ten marks for eight slots: the last two must be dropped without running past the slots. The
    // list is set before the page is shown, because the texts are checked right after show().
    statements->checkList = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
    court.driver.find("F_08")->show();
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_FALSE(court.driver.get<Scene08_Scripts>()->text_List[slot]->text().empty());
    court.driver.find("F_08")->hide();
    // Hiding the page empties the shared list, so marks do not carry over into another round.
    EXPECT_TRUE(statements->checkList.empty());
    const Ref<WhatOpinion> question = court.driver.get<WhatOpinion>();
    court.driver.find("F_06")->show();
    // Options are numbered from 1, so 1 marks entry 0. Unchecked, 0 would reach entry -1 and 5
    // entry 4, both outside the four; the comparison of the whole list shows that neither left a
    // mark.
    for (const int wrong : {0, 5}) question->ClickChk(wrong);
    question->ClickChk(1);
    EXPECT_TRUE(question->ifCheck[0]);
    EXPECT_EQ(question->ifCheck, (List<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace vq::app::m210002061
