/*
 * Plays small scripts in scenes written as text and checks what happened and at what game time. A
 * test loads a scene into a Driver, sets the script and settings, starts the game and lets time
 * pass with wait or step before it looks at the result. Notes collects the times at which custom
 * steps ran, and the differences between them show how long the tasks in between took. Other tests
 * cover an earlier player with callbacks, the step bar and its file, and paged panels.
 */
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/core/xml.h"
#include "frameworks/event_task/callback_task.h"
#include "frameworks/event_task/game_manager.h"
#include "frameworks/task_runner/popups.h"
#include "tools/drive/driver.h"

namespace vq::app::event_task {

namespace {

// Tests edit this text with replaceAll, so the pieces they look for, such as "DovelGameManager:"
// and "taskDelay: 0", must stay letter for letter or nothing is replaced. The 3-second clip is the
// base of the expected times, and the fx list holds one clip six times for the index test.
constexpr const char* scene = R"(
- assets: {AudioClip: {Three: {tone: 440, length: 3}, Tick: {tone: 880, length: 0.2}}}
- use: event_task/managers
  objects: [Thing, Wave]
  main: [Three]
  fx: [Tick, Tick, Tick, Tick, Tick, Tick]
- Thing: {active: false}
- Wave: {Animator: {Low: {}, High: {when: setRisingWave, keys: {position.y: [0, 1]}}}}
- Bar: {DovelNaviArrowManager: {arrows: [A0, A1], titles: [하나, 둘]}}
- A0: {DovelNaviArrowCtrl: {mStep: STEP_0, image: ~, sprite_normal: ~, sprite_select: ~, title: ~, des: ~, contentBox: ~, animator: ~, button: ~}}
- A1: {DovelNaviArrowCtrl: {mStep: STEP_1, image: ~, sprite_normal: ~, sprite_select: ~, title: ~, des: ~, contentBox: ~, animator: ~, button: ~}}
- UI:
    use: theme/canvas
    children:
      - Main: {active: false}
      - Finish: {active: false}
      - Fade: {use: event_task/fade}
- Game:
    DovelGameManager:
      taskDelay: 0
      UI_Common: UI
      UI_Main: Main
      mainCamera: ~
      AR_Target: ~
      Popup_Finish: Finish
      fadeCtrl: Fade
      commonAssets: ~
)";

using T = DovelEventTask;
using EVENTTYPE = DovelEnum::EVENTTYPE;

/// A script's steps, noting the game time at which each ran.
class Notes : public Object {
public:
    List<float> times;
    // The time is read when the player runs the routine, not when the script is built. The routine
    // uses this object, which therefore has to outlive the run.
    Routine note() {
        times.add(Time::now());
        co_return;
    }
};

/// Two steps: the first notes that it ran, the second raises the wave; each ends on a wait.
class TwoSteps : public DovelGameManager {
public:
    int notes = 0;

    // Both lists are built anew on each call, since a custom routine runs once and a replayed step
    // 0 needs a new one to count again. finish(0) stands before the wait, so step 0 already counts
    // as finished while the game is held there.
    void InitData() override {
        eventDic.clear();
        AddEventList("scene1", EventList{step(0, true), finish(0), custom(count()), wait()});
        AddEventList("scene2", EventList{step(1, true), animate("Wave", "setRisingWave", true), finish(1), wait()});
    }

private:
    Routine count() {
        ++notes;
        co_return;
    }

    VQ_EXPOSE(TwoSteps)
};

// Puts the script in place and starts it at once, which leaves no room to change settings in
// between; tests that need that do these steps themselves.
Ref<DovelGameManager> play(Driver& driver, Map<String, EventList> script) {
    driver.scene(scene, {"event_task"});
    const Ref<DovelGameManager> game = DovelGameManager::Get();
    game->eventDic = std::move(script);
    game->PlayGame();
    return game;
}

}  // namespace

TEST(EventTask, TheFactoriesFillTheFieldsOfTheirKind) {
    // Just y is offset: 2 + 2.5 = 4.5. The other arguments keep their defaults, among them a speed
    // of 1 where a bare task has 0.
    const Shared<T> move = T::GetMove("M", Vec3(1, 2, 3), 0, 2.5f);
    EXPECT_EQ(move->targetPosition, Vec3(1, 4.5f, 3));
    EXPECT_EQ(move->delay, 0);
    EXPECT_EQ(move->post_delay, 0);
    EXPECT_EQ(move->speed, 1);
    EXPECT_EQ(T::GetInstantMove("M", Vec3(1, 2, 3))->targetPosition, Vec3(1, 2, 3));
    EXPECT_EQ(T::GetFadeTransition(EVENTTYPE::WAIT)->eventType, EVENTTYPE::WAIT);
    const Shared<T> flag = T::GetAnimationPlayByBool("W", "setEarthquake", true);
    EXPECT_EQ(flag->speed, 1);
    EXPECT_TRUE(flag->ani_value_bool);
    EXPECT_EQ(flag->aniParamType, DovelEnum::ANI_PARAM_TYPE::BOOL);
    const Shared<T> audio = T::GetPlayAudioClip(DovelEnum::SOUND_TYPE::FX, 3, 0.5f);
    EXPECT_EQ(audio->audioClipIndex, 3);
    EXPECT_FALSE(audio->waitAudioPlaytime);

    using Earlier = callback_tasks::DovelEventTask;
    // In the earlier task class the second argument picks the constructor: a sound type is
    // followed by a clip index, a number is a delay and a text is a popup name. A clip task that
    // names no delay gets a post delay of 0.2 seconds.
    const Earlier clip(Earlier::EVENTTYPE::PLAY_AUDIO, Earlier::SOUND_TYPE::FX, 2);
    EXPECT_FLOAT_EQ(clip.PostDelay(), 0.2f);
    EXPECT_EQ(clip.AudioClipIndex(), 2);
    EXPECT_EQ(Earlier(Earlier::EVENTTYPE::DELAY, 1.5f).Delay(), 1.5f);
    EXPECT_EQ(Earlier(Earlier::EVENTTYPE::SHOW_UI, "ConditionPopup").PopupName(), "ConditionPopup");
}

TEST(EventTask, TheRegistryKeepsTheFirstObjectOfANameAndTheDegreesTurnOneWay) {
    Driver driver;
    driver.scene(scene, {"event_task"});
    const Ref<DovelObjectManager> registry = DovelObjectManager::Get();
    // Thing starts inactive, so this also shows that the registry finds hidden objects.
    const Ref<Node> thing = registry->GetKavel("Thing");
    ASSERT_TRUE(thing);
    // Only the key has to be new: Wave is already registered under its own name and is still
    // accepted as "Other".
    EXPECT_EQ(registry->AddObject("Other", driver.find("Wave")), "Add sucess.");
    EXPECT_EQ(registry->AddObject("Thing", driver.find("Wave")), "Fail. Duplicate key.");
    EXPECT_EQ(registry->GetKavel("Thing"), thing);
    EXPECT_FALSE(registry->RemoveObject("Nothing"));
    EXPECT_FALSE(registry->GetKavel("Nothing"));
    // The angle lies in the x-y plane, so the z of 5 plays no part. Straight down would be -90
    // degrees and comes out as 270, not as a negative number.
    EXPECT_NEAR(DovelUtil::GetDegree(Vec3(), Vec3(0, -1, 5)), 270, 1e-4f);
    EXPECT_NEAR(DovelUtil::GetDegree(Vec3(), Vec3(-1, 0, 0)), 180, 1e-4f);
}

TEST(EventTask, AClipOutsideItsListIsLoggedPlaysNothingAndLastsNothing) {
    Driver driver;
    driver.scene(scene, {"event_task"});
    Log::record();
    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    sound->PlaySound(DovelEnum::SOUND_TYPE::MAIN, 7);
    EXPECT_FALSE(sound->AudioSource_Main->isPlaying());
    // The scene gives AMBIENT no clips, so even index 0 is outside its list.
    EXPECT_EQ(sound->GetClipLength(DovelEnum::SOUND_TYPE::AMBIENT, 0), 0);
    EXPECT_EQ(Log::count("no clip 7 of MAIN"), 1);
    EXPECT_NEAR(sound->GetClipLength(DovelEnum::SOUND_TYPE::MAIN, 0), 3, 0.05f);
    // All six fx clips are called Tick; 5 is the last of them, so the last match wins.
    EXPECT_EQ(sound->GetClipIndex(DovelEnum::SOUND_TYPE::FX, "Tick"), 5);
}

TEST(EventTask, AnAudioTaskWaitsForItsClipAndAWaitHoldsUntilThePupilGoesOn) {
    Driver driver;
    Notes notes;
    Map<String, EventList> script;
    script.set("scene1",
               EventList{T::GetCustomEvent(notes.note()), T::GetPlayAudioClip(DovelEnum::SOUND_TYPE::MAIN, 0, 0, true),
                         T::GetCustomEvent(notes.note()), T::GetPlayAudioClip(DovelEnum::SOUND_TYPE::MAIN, 0),
                         T::GetCustomEvent(notes.note()), T::GetWait(), T::GetCustomEvent(notes.note())});
    const Ref<DovelGameManager> game = play(driver, std::move(script));
    // Long enough for about 3.2 + 0.1 seconds of tasks, so the script is standing at the wait by
    // now.
    driver.wait(5);
    ASSERT_EQ(notes.times.size(), 3);
    // The clip's 3 seconds plus about 0.2 of pauses; the same clip without the wait flag takes
    // about 0.1.
    EXPECT_NEAR(notes.times[1] - notes.times[0], 3.2f, 0.1f);
    EXPECT_NEAR(notes.times[2] - notes.times[1], 0.1f, 0.05f);
    EXPECT_TRUE(game->isPause);
    driver.wait(10);
    EXPECT_EQ(notes.times.size(), 3);
    game->isPause = false;
    driver.wait(0.1f);
    EXPECT_EQ(notes.times.size(), 4);
}

TEST(EventTask, AnActivityDoneBeforeItsWaitLetsThatWaitPass) {
    Driver driver;
    Notes notes;
    Map<String, EventList> script;
    script.set("scene1", EventList{T::GetDelayEvent(2), T::GetWait(), T::GetCustomEvent(notes.note()), T::GetWait(),
                                   T::GetCustomEvent(notes.note())});
    const Ref<DovelGameManager> game = play(driver, std::move(script));
    // One second into the 2-second delay no wait has begun, so the release that follows has to be
    // remembered until the script reaches one.
    driver.wait(1);
    game->ReleaseWait();  // the panel is done while the narration still plays
    driver.wait(2);
    EXPECT_EQ(notes.times.size(), 1);
    driver.wait(3);
    EXPECT_EQ(notes.times.size(), 1) << "one release lets one wait pass";
    game->ReleaseWait();
    driver.wait(0.1f);
    EXPECT_EQ(notes.times.size(), 2);
}

TEST(EventTask, AStepChangeReplaysFromAFinishedStepOnward) {
    Driver driver;
    driver.scene(replaceAll(scene, "DovelGameManager:", "TwoSteps:"), {"event_task"});
    const Ref<TwoSteps> game = DovelGameManager::Get().as<TwoSteps>();
    const Ref<DovelNaviArrowManager> bar = DovelNaviArrowManager::Get();
    game->PlayGame();
    driver.wait(1);
    EXPECT_EQ(game->notes, 1);
    bar->SetStep(DovelNaviArrowManager::STEP_TYPE::STEP_1);
    game->ChangeStep();  // step 1 is not finished: nothing happens
    EXPECT_TRUE(game->isPause);

    // Lets the first list end; the second raises the wave, marks step 1 finished and stops at its
    // own wait.
    game->isPause = false;
    driver.wait(1);
    EXPECT_TRUE(driver.find("Wave")->get<Animator>()->getBool("setRisingWave"));
    EXPECT_EQ(game->finishedStep, (List<int>{0, 1}));
    // SetStep chooses the step and ChangeStep starts the replay. Step 0 is finished, so this time
    // the change is allowed and the count goes to 2.
    bar->SetStep(DovelNaviArrowManager::STEP_TYPE::STEP_0);
    game->ChangeStep();
    driver.wait(1);
    EXPECT_EQ(game->notes, 2);
    EXPECT_EQ(bar->currentStep, DovelNaviArrowManager::STEP_TYPE::STEP_0);

    bar->SetStep(DovelNaviArrowManager::STEP_TYPE::STEP_1);
    game->ChangeStep();
    driver.wait(1);
    EXPECT_EQ(game->notes, 2);
    // The flag before the chosen step is off and those from it onward are on, which is why step
    // 0's routine did not run again. There are five flags although the script has two lists.
    EXPECT_EQ(game->playScenes, (List<bool>{false, true, true, true, true}));
    EXPECT_EQ(bar->currentStep, DovelNaviArrowManager::STEP_TYPE::STEP_1);
    EXPECT_EQ(bar->arrows[0]->status(), DovelNaviArrowCtrl::ARROW_STATUS::SELECT);
}

TEST(EventTask, TheLaterArrowsReleaseAWaitWhenSelectedAndReplayTheCurrentFinishedStep) {
    // Runs the same clicks with both settings off and then on; a new Driver each time keeps the
    // first run's state out of the second.
    for (const bool later : {false, true}) {
        Driver driver;
        driver.scene(replaceAll(scene, "DovelGameManager:", "TwoSteps:"), {"event_task"});
        const Ref<TwoSteps> game = DovelGameManager::Get().as<TwoSteps>();
        const Ref<DovelNaviArrowManager> bar = DovelNaviArrowManager::Get();
        bar->selectReleasesWait = later;
        bar->replaysCurrentStep = later;
        game->PlayGame();
        driver.wait(1);
        ASSERT_TRUE(game->isPause);
        bar->SetStep(DovelNaviArrowManager::STEP_TYPE::STEP_0);
        EXPECT_EQ(game->isPause, !later) << later;
        // Sets the hold again, so that the click is tested from the same state in both runs.
        game->isPause = true;
        bar->arrows[0]->OnClickButton();  // the current step, finished
        driver.wait(1);
        EXPECT_EQ(game->notes, later ? 2 : 1) << later;
    }
}

TEST(EventTask, AStopAudioTaskInPassModeTakesItsSetWait) {
    for (const float wait : {1.0f, 0.1f}) {
        Driver driver;
        driver.scene(scene, {"event_task"});
        const Ref<DovelGameManager> game = DovelGameManager::Get();
        // The mode and its wait have to be set before PlayGame, and the play helper would start
        // the game too early for that.
        game->taskPlayer->playEventOnly = true;
        game->taskPlayer->settings.passStopAudioWait = wait;
        Notes notes;
        game->eventDic.set("scene1",
                           EventList{T::GetCustomEvent(notes.note()), T::GetStopAudio(DovelEnum::SOUND_TYPE::MAIN),
                                     T::GetCustomEvent(notes.note())});
        game->PlayGame();
        driver.wait(2);
        ASSERT_EQ(notes.times.size(), 2);
        EXPECT_NEAR(notes.times[1] - notes.times[0], wait, 0.05f);
    }
}

TEST(EventTask, TheLaterLessonsSettingsChangeTheStartTheAudioWaitDelaysFadesAndAnimations) {
    Driver driver;
    // Adds a Top state with its own parameter, so that setting setTop can be told apart from the
    // clearing of setRisingWave.
    const String withTop = replaceAll(scene, "High: {when: setRisingWave, keys: {position.y: [0, 1]}}",
                                      "High: {when: setRisingWave, keys: {position.y: [0, 1]}}, Top: {when: setTop}");
    driver.scene(replaceAll(withTop, "taskDelay: 0", "taskDelay: 0.5"), {"event_task"});
    const Ref<DovelGameManager> game = DovelGameManager::Get();
    // Assigns the whole settings object, so a field not named here goes back to its default.
    game->taskPlayer->settings = {.startAfterTaskDelay = false,
                                  .audioWait = TaskPlayerSettings::AudioWait::Short,
                                  .fadeOutKeepsOverlay = false,
                                  .logEveryTask = true,
                                  .ignoreDelay = true,
                                  .rebindBeforeAnimation = true};
    const Ref<Animator> wave = driver.find("Wave")->get<Animator>();
    // Raised beforehand, so that finding it false at the end proves the rebind.
    wave->setBool("setRisingWave", true);
    Notes notes;
    const float start = Time::now();
    // Seven tasks, the number of log lines expected below. The 5-second delay and the 3-second
    // clip would overrun the 2 seconds that the test allows, unless the settings cut both short.
    game->eventDic.set("scene1",
                       EventList{T::GetCustomEvent(notes.note()), T::GetDelayEvent(5),
                                 T::GetPlayAudioClip(DovelEnum::SOUND_TYPE::MAIN, 0, 0, true),
                                 T::GetCustomEvent(notes.note()), T::GetAnimationPlayByBool("Wave", "setTop", true),
                                 T::GetFadeTransition(EVENTTYPE::FADE_OUT), T::GetCustomEvent(notes.note())});
    Log::record();
    game->PlayGame();
    driver.wait(2);
    ASSERT_EQ(notes.times.size(), 3);
    EXPECT_LT(notes.times[0] - start, 0.1f) << "the list starts on the next frame, not after the task delay";
    EXPECT_NEAR(notes.times[1] - notes.times[0], 0.1f, 0.05f) << "no delay, and the clip is not waited for";
    EXPECT_FALSE(wave->getBool("setRisingWave")) << "the animator was put back before its parameter was set";
    EXPECT_TRUE(wave->getBool("setTop"));
    EXPECT_FALSE(game->fadeCtrl->node().active()) << "the overlay goes once the fade is over";
    EXPECT_EQ(Log::count("eventType : PLAY_AUDIO"), 1);
    EXPECT_EQ(Log::count("eventType : "), 7);
}

TEST(EventTask, AnAudioWaitOfTheClipsLengthIgnoresTheTaskAndTheSoundsVolumeAndIndexFollowTheirSettings) {
    Driver driver;
    driver.scene(scene, {"event_task"});
    const Ref<DovelGameManager> game = DovelGameManager::Get();
    // With this setting the clip is waited for even though the task below leaves its wait flag
    // off: 3 seconds of clip and about 0.1 of pause.
    game->taskPlayer->settings.audioWait = TaskPlayerSettings::AudioWait::ClipLength;
    Notes notes;
    game->eventDic.set("scene1",
                       EventList{T::GetCustomEvent(notes.note()), T::GetPlayAudioClip(DovelEnum::SOUND_TYPE::MAIN, 0),
                                 T::GetCustomEvent(notes.note())});
    game->PlayGame();
    driver.wait(4);
    ASSERT_EQ(notes.times.size(), 2);
    EXPECT_NEAR(notes.times[1] - notes.times[0], 3.1f, 0.05f);

    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    // Two different numbers show what applying does: the factor of 0.5 replaces the source's 0.8,
    // where multiplying them would give 0.4.
    sound->AudioSource_FX->volume = 0.8f;
    sound->volume.FX = 0.5f;
    sound->PlaySound(DovelEnum::SOUND_TYPE::FX, 1);
    EXPECT_FLOAT_EQ(sound->AudioSource_FX->volume, 0.8f) << "the factors are carried, not applied, by default";
    sound->applyVolume = true;
    sound->PlaySound(DovelEnum::SOUND_TYPE::FX, 1);
    EXPECT_FLOAT_EQ(sound->AudioSource_FX->volume, 0.5f);
    EXPECT_EQ(sound->GetClipIndex(DovelEnum::SOUND_TYPE::MAIN, "None"), -1);
    // Sets what an unknown name gives: 0 points to the first clip, where -1 points to none.
    sound->unknownClipIndex = 0;
    EXPECT_EQ(sound->GetClipIndex(DovelEnum::SOUND_TYPE::MAIN, "None"), 0);
}

/// The earlier player on a host of its own, with a popup "Note" and a four-second clip.
class EarlierHost : public Component {
public:
    // The player is given a pointer to these flags, so they live in the host beside it and are
    // declared first, which destroys them after the host's handle on the player.
    callback_tasks::PlayerFlags flags;
    Shared<callback_tasks::DovelEventTaskPlayer> player;

    // Makes a new player for each run. Its task list is filled before PlayEventTasks starts, and
    // the host runs the routine.
    void play(callback_tasks::CallbackTaskList tasks) {
        flags.IsForcePause = false;
        player = make<callback_tasks::DovelEventTaskPlayer>(Ref<Component>(this), &flags);
        player->TaskList = std::move(tasks);
        run(player->PlayEventTasks(true));
    }

    VQ_EXPOSE(EarlierHost)
};

// MAIN has one 4-second clip and no AMBIENT clips are listed, which the test uses to ask for a
// clip that the channel lacks.
constexpr const char* earlierScene = R"(
- assets: {AudioClip: {Four: {tone: 440, length: 4}}}
- use: event_task/managers
  main: [Four]
- GameObjectManager: {GameObjectManager: {m_keys: [Popups, NotePopup], m_values: [Popups, NotePopup]}}
- UI:
    use: theme/canvas
    children:
      - Popups: {use: task_runner/popups}
- Host: {EarlierHost: {}}
- prototypes:
    - NotePopup: {use: task_runner/popup, BasePopupController: {}}
)";

TEST(EventTask, TheEarlierPlayerWaitsForFullClipsCallsBackAndLetsAResumeCutItsPause) {
    using E = callback_tasks::DovelEventTask;
    using K = E::EVENTTYPE;
    Driver driver;
    driver.scene(earlierScene, {"event_task"});
    // Makes "Note" known to the popup manager; "Nothing" is not added and serves as the unknown
    // popup.
    task_runner::PopupManager::Instance()->AddPopupState(make<task_runner::PopupState>("Note", 0, 0));
    Notes notes;
    List<float> heard;
    const auto note = [&] { return Callback<>{[&] { notes.times.add(Time::now()); }}; };
    const auto hear = Callback<float>{[&](float t) { heard.add(t); }};
    const Ref<EarlierHost> host = driver.find("Host")->get<EarlierHost>();
    // The first two notes stand on either side of the full clip, and the hide and the two shows
    // add three more, which makes five. The sixth comes after the 3-second delay.
    host->play({make<E>(K::CUSTOM, note()), make<E>(K::FULL_PLAY_AUDIO, E::SOUND_TYPE::MAIN, 0, hear),
                make<E>(K::CUSTOM, note()), make<E>(K::PLAY_AUDIO, E::SOUND_TYPE::AMBIENT, 0, hear),
                make<E>(K::HIDE_UI, "Note", note()), make<E>(K::SHOW_UI, "Nothing", note()),
                make<E>(K::SHOW_UI, "Note", note()), make<E>(K::DELAY, 3.0f), make<E>(K::CUSTOM, note())});
    // The delay begins after about 4.3 seconds and would end after 7.3, so at 5.5 it is still
    // running.
    driver.wait(5.5f);
    ASSERT_EQ(notes.times.size(), 5) << "hiding a popup never shown and showing an unknown one still call back";
    EXPECT_NEAR(notes.times[1] - notes.times[0], 4.3f, 0.05f) << "the clip starts 0.2 s in and is waited for";
    ASSERT_EQ(heard.size(), 2);
    // The 0.2-second lead plus the clip's 4 seconds; about 0.1 more passes before the next note,
    // hence the 4.3 above.
    EXPECT_NEAR(heard[0], 4.2f, 0.05f);
    EXPECT_EQ(heard[1], 0) << "a clip that the channel lacks lasts nothing";
    const Ref<task_runner::BasePopupController> shown =
        task_runner::PopupManager::Instance()->controllerOf<task_runner::BasePopupController>("Note");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->node().activeInHierarchy());
    EXPECT_TRUE(host->flags.IsPause);
    host->flags.IsPause = false;  // a resume cuts the timed pause short
    driver.wait(0.1f);
    EXPECT_EQ(notes.times.size(), 6);
}

}  // namespace vq::app::event_task

#include "frameworks/event_task/presentation.h"

namespace vq::app::event_task {

namespace {

// Adds the pages to the common scene, whose game manager the closing kind acts on. Only KIND in
// capitals is replaced, so "Plain" gives "kind: Plain".
String pagesScene(const char* kind) {
    return String(scene) + replaceAll(R"(
- Screen:
    use: theme/canvas
    children:
      - Pages:
          PresentationUI: {kind: KIND, presentationUI: [Page_0, Page_1, Page_2], beforeBtn: Before, afterBtn: After}
          children:
            - Page_0: {size: [10, 10]}
            - Page_1: {size: [10, 10]}
            - Page_2: {size: [10, 10]}
            - Before: {size: [10, 10], Image: {}}
            - After: {size: [10, 10], Image: {}, Animator: {Idle: {}, Blink: {when: FadeInOut}}}
)",
                                      "KIND", kind);
}

/// Which pages and buttons show, as a word: "1 <>" is page 1 with both buttons.
String shown(Driver& driver) {
    String seen;
    // Each visible page adds its number, so two pages showing at once would read "01" and fail the
    // comparison. A hidden parent counts too: closed pages leave just the space.
    for (int i = 0; i < 3; ++i) {
        if (driver.find("Page_" + toText(i))->activeInHierarchy()) seen += toText(i);
    }
    seen += ' ';
    if (driver.find("Before")->activeInHierarchy()) seen += '<';
    if (driver.find("After")->activeInHierarchy()) seen += '>';
    return seen;
}

}  // namespace

TEST(EventTask, TheStepBarTakesItsArrowsFromAPackagedFileAndKeepsTheScenesWhenItCannotBeRead) {
    // Bar/Good lists two arrows for the three in the scene, Bar/Broken ends before its tags are
    // closed, and Bar/Missing is not defined at all. Each title starts as 처음, so that word still
    // showing means the file changed nothing.
    constexpr const char* bar = R"(
- assets:
    DataFile:
      Bar/Good: {text: "<DovelNaviArrowList><arrowList><DovelNaviArrowData><index>0</index><title>첫째\\n줄</title></DovelNaviArrowData><DovelNaviArrowData><index>1</index><title>둘째</title></DovelNaviArrowData></arrowList></DovelNaviArrowList>"}
      Bar/Broken: {text: "<DovelNaviArrowList><arrowList>"}
- UI:
    use: theme/canvas
    children:
      - Bar:
          DovelNaviArrowManager: {arrows: [A0, A1, A2], titles: [하나, 둘, 셋], naviData: $file}
          children:
            - for i in 0..2:
                - A$i:
                    size: [200, 60]
                    Image: {}
                    Button: {}
                    DovelNaviArrowCtrl: {mStep: STEP_$i, image: ~, sprite_normal: ~, sprite_select: ~, title: Title, des: ~, contentBox: ~, animator: ~}
                    children:
                      - Title: {use: theme/label, text: 처음}
)";
    // The middle value is the number of arrows left active: two entries in the file put the third
    // arrow away, and without a readable file all three stay. Within this loop the name shown
    // hides the function above.
    for (const auto& [file, shown, first] :
         {std::tuple{"Bar/Good", 2, "첫째\\n줄"}, std::tuple{"Bar/Broken", 3, "처음"},
          std::tuple{"Bar/Missing", 3, "처음"}}) {
        Driver driver;
        driver.scene(replaceAll(bar, "$file", file), {"event_task"});
        driver.step();
        int active = 0;
        for (const char* arrow : {"A0", "A1", "A2"}) active += driver.find(arrow)->active() ? 1 : 0;
        EXPECT_EQ(active, shown) << file;
        // The expected title holds a backslash and an n, two characters and not a line break.
        EXPECT_EQ(driver.get<Text>("A0/Title")->text(), first) << file << ": the file's text stands as written";
    }
}

TEST(EventTask, WritingTheStepBarsListReplacesTheFileWholeAndAFailureLeavesItAsItWas) {
    const String path = Storage::path("navi_data.xml");
    Files::remove(path);
    // Three entries first and then one, so that anything left of the longer file would show up in
    // the parse or the count.
    DovelUtil::WriteXML({{{0, "첫째 <줄> & 둘째", "설명"}, {1, "둘째", ""}, {2, "셋째", ""}}}, path);
    DovelUtil::WriteXML({{{7, "하나", "처음"}}}, path);
    const XmlElement root = XmlElement::parse(Files::readText(path));
    EXPECT_EQ(root.name, "DovelNaviArrowList");
    const List<XmlElement> written = root.child("arrowList")->childrenNamed("DovelNaviArrowData");
    ASSERT_EQ(written.size(), 1) << "the shorter list replaces the longer one";
    // The only entry keeps its 7: the index is written as given, not numbered by place.
    EXPECT_EQ(written[0].childText("index"), "7");
    EXPECT_EQ(written[0].childText("title"), "하나");
    EXPECT_EQ(written[0].childText("description"), "처음");

    // XML reserves < and &, so the title comes back whole only if they are escaped on writing.
    DovelUtil::WriteXML({{{0, "첫째 <줄> & 둘째", ""}}}, path);
    EXPECT_EQ(
        XmlElement::parse(Files::readText(path)).child("arrowList")->child("DovelNaviArrowData")->childText("title"),
        "첫째 <줄> & 둘째")
        << "marks in a title are kept as text";
    const String before = Files::readText(path);
    // The target lies inside path, which is a file and not a folder, so the write cannot succeed.
    // The failure must neither throw nor touch that file.
    EXPECT_NO_THROW(DovelUtil::WriteXML({}, Paths::join(path, "inside")));
    EXPECT_EQ(Files::readText(path), before);
}

TEST(EventTaskPages, PlainPagesStopAtTheEndsAndClosingOnesLetTheScriptGoOnPastTheLast) {
    struct Case {
        const char* kind;
        List<String> afterEachNext;
    };
    // On the last page Plain drops the forward button, since nothing follows, while Closing keeps
    // it, since one more press closes the pages.
    for (const Case& each : {Case{"Plain", {"1 <>", "2 <"}}, Case{"Closing", {"1 <>", "2 <>"}}}) {
        SCOPED_TRACE(each.kind);
        Driver driver;
        driver.scene(pagesScene(each.kind), {"event_task"});
        driver.wait(0.1f);
        EXPECT_EQ(shown(driver), "0 >");
        const Ref<PresentationUI> pages = driver.get<PresentationUI>("Pages");
        for (const String& expected : each.afterEachNext) {
            pages->PageTransition(false);
            EXPECT_EQ(shown(driver), expected);
        }
        // The argument gives the direction: true goes back, false goes forward.
        pages->PageTransition(true);
        EXPECT_EQ(shown(driver), "1 <>");
    }
    Driver driver;
    driver.scene(pagesScene("Closing"), {"event_task"});
    driver.wait(0.1f);
    // Stands for a script held at a wait, which closing the pages has to release.
    DovelGameManager::Get()->isPause = true;
    const Ref<PresentationUI> pages = driver.get<PresentationUI>("Pages");
    for (int i = 0; i < 3; ++i) pages->PageTransition(false);
    EXPECT_FALSE(pages->node().active());
    EXPECT_FALSE(DovelGameManager::Get()->isPause);
}

TEST(EventTaskPages, APromptStartedOnAPageIsNeverCancelledAndALeftPageNoLongerPrompts) {
    Driver driver;
    driver.scene(pagesScene("Prompting"), {"event_task"});
    const Ref<PresentationUI> pages = driver.get<PresentationUI>("Pages");
    const Ref<Animator> after = driver.get<Animator>("After");
    // Counted from the start, page 0's prompt is due at 5 seconds, and page 1, reached at 2, has
    // its own due at 7. The checks at 5.2 and 7.2 fall just after each.
    driver.wait(2);
    pages->PageTransition(false);  // page 1 prompts 5 s after this arrival
    EXPECT_FALSE(after->getBool("FadeInOut"));
    driver.wait(3.2f);
    EXPECT_TRUE(after->getBool("FadeInOut")) << "page 0's prompt still comes, on page 1";
    pages->PageTransition(true);  // back to page 0, which has been left once: no new prompt
    // Turning a page stops the blinking, so a later true can come only from another prompt.
    EXPECT_FALSE(after->getBool("FadeInOut"));
    driver.wait(2);
    EXPECT_TRUE(after->getBool("FadeInOut")) << "page 1's prompt comes on page 0";
    pages->PageTransition(false);  // page 1 has been left once too
    // Runs to about 13.2 seconds. A prompt started by either return, at 5.2 or 7.2, would have
    // come by 12.2.
    driver.wait(6);
    EXPECT_FALSE(after->getBool("FadeInOut"));
}

}  // namespace vq::app::event_task

namespace vq::app::event_task {

TEST(EventTaskPages, TheStripMarksOnePartAndObjectsGoByThemselves) {
    Driver driver;
    driver.scene(R"(
- Strip: {NaviDisable: {naviUI: [Mark_0, Mark_1]}, children: [Mark_0: {}, Mark_1: {}]}
- Hint: {DisableObject: {lifeTime: 2}}
- Paper: {position: [0, 0, 23.5], MoveForward: {}}
)",
                 {"event_task"});
    const Ref<NaviDisable> strip = driver.get<NaviDisable>("Strip");
    strip->PageTransition(1);
    EXPECT_FALSE(driver.find("Mark_0")->active());
    EXPECT_TRUE(driver.find("Mark_1")->active());
    strip->PageTransition(-1);
    EXPECT_FALSE(driver.find("Mark_1")->active()) << "a number outside the strip leaves all hidden";
    // Paper has 1.5 units to go to z = 25: after 1 second it must not be there yet, after 2.2 it
    // must. Hint's 2 seconds end between the same two checks.
    driver.wait(1);
    EXPECT_TRUE(driver.find("Hint")->active());
    EXPECT_TRUE(driver.find("Paper")->active());
    driver.wait(1.2f);
    EXPECT_FALSE(driver.find("Hint")->active());
    EXPECT_FALSE(driver.find("Paper")->active()) << "past z = 25";
}

}  // namespace vq::app::event_task

namespace vq::app::event_task {

TEST(EventTaskPages, WhatTheCloseQuestionStandsBeforeWaitsForItsAnswer) {
    Driver driver;
    // Three objects for three cases: Menu shows before the question, Topic is hidden before it,
    // and Later is shown while it is open.
    driver.scene(R"(
- Group_Intro: {}
- Group_PopupClose: {active: false}
- Menu: {}
- Topic: {active: false}
- Later: {active: false}
- Common:
    DovelCommonAssetCtrl: {hidesIntroAtStart: false, Group_MarkerGuide: ~, Group_PopupFinish: ~,
                           Group_ProgressMenu: ~, Canvas_Notice: ~, Canvas_SelectMode: ~, Intro_Spehere: ~,
                           OptionPopups: ~, gyroCamera: ~}
    PutAwayWhileAsking: {commonAssets: Common, objects: [Menu, Topic, Later]}
)",
                 {"event_task", "task_runner"});
    const Ref<task_runner::DovelCommonAssetCtrl> common = driver.get<task_runner::DovelCommonAssetCtrl>("Common");
    common->ShowPopupClose();
    EXPECT_FALSE(driver.find("Menu")->active());
    EXPECT_FALSE(driver.find("Topic")->active());
    driver.find("Later")->show();  // as the script would, while the question shows
    // Later was shown after the question opened, so time has to pass before it is put away; Menu
    // was gone as soon as ShowPopupClose returned.
    driver.wait(0.1f);
    EXPECT_FALSE(driver.find("Later")->active()) << "it waits for the answer with the others";
    common->HidePopupClose();
    EXPECT_TRUE(driver.find("Menu")->active());
    EXPECT_TRUE(driver.find("Later")->active());
    EXPECT_FALSE(driver.find("Topic")->active()) << "what was hidden before the question stays hidden";
}

}  // namespace vq::app::event_task
