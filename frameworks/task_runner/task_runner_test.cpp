/*
 * Runs the task runner and the lesson parts around it in small scenes, written inline, and steps
 * time by hand through a Driver. A test loads its scene first, then acts through taps, gazes or
 * direct calls, lets frames pass, and checks the state, the events or the recorded log. Task tests
 * share Script, whose routines and callback write into the same lists, so the order of entries
 * shows the order of execution. Checks on log counts need Log::record() to come before the action
 * that logs.
 */
#include <gtest/gtest.h>

#include "frameworks/task_runner/answers.h"
#include "frameworks/task_runner/app_manager.h"
#include "frameworks/task_runner/lesson_kit.h"
#include "frameworks/task_runner/videos.h"
#include "tools/drive/driver.h"

namespace vq::app::task_runner {

namespace {

/// Routines for the runner that note the frames in which their steps run.
class Script : public Object {
public:
    // Holds the frames of routine steps and of callbacks together, in the order they ran.
    List<int64_t> frames;
    List<String> results;
    bool ranPastTheEnd = false;

    // Resumed twice: once up to the wait and once to its end, so it leaves two entries before its
    // callback adds a third.
    Routine twoSteps() {
        frames.add(Time::frame());
        co_await nextPhysicsStep();
        frames.add(Time::frame());
    }
    // The result is set before the empty yield, since no line after that yield is reached.
    Routine endsEarly() {
        TaskCoroutines::Return(5);
        co_await TaskCoroutines::YieldNothing();
        ranPastTheEnd = true;
    }
    // Uses a wait the runner has no yield for, to show that the routine is still resumed
    // afterwards.
    Routine waitsAtEndOfFrame() {
        co_await endOfFrame();
        frames.add(Time::frame());
    }
    // Results are kept as text, so a task that never called Return leaves an empty string here and
    // still counts as one result.
    Callback<Value> note() {
        return {this, [this](Value value) {
                    results.add(value.toText());
                    frames.add(Time::frame());
                }};
    }
};

}  // namespace

// Both tasks are queued before the first frame, so the gap between their entries comes from the
// runner alone. Each leaves two steps and a callback, six entries in all.
TEST(TaskRunner, RunsOneTaskAtATimeAndCallsBackInTheFrameAfterItsEnd) {
    Driver driver;
    driver.scene("- Empty", {"task_runner"});
    Script script;
    TaskCoroutines::Play(script.twoSteps(), script.note());
    TaskCoroutines::Play(script.twoSteps(), script.note());
    // The two tasks take eight frames, 0 to 7; ten steps leave room for the last callback.
    for (int i = 0; i < 10; ++i) driver.step();
    // Frames: taken (0), first step (1), last step (2), callback (3), next taken (4), its steps (5, 6), callback (7).
    ASSERT_EQ(script.frames.size(), 6);
    // Later entries are compared with the first one, because the absolute frame number depends on
    // what ran before.
    const int64_t first = script.frames[0];
    EXPECT_EQ(script.frames[1], first + 1);
    EXPECT_EQ(script.frames[2], first + 2);
    // The jump from 2 to 4 is the frame in which the second task is only taken from the queue and
    // not yet stepped.
    EXPECT_EQ(script.frames[3], first + 4);
    EXPECT_EQ(script.frames[4], first + 5);
    EXPECT_EQ(script.frames[5], first + 6);
    EXPECT_EQ(script.results, (List<String>{"", ""}));
}

// The second task is queued behind the one that ends early, so its result also proves that an
// empty yield frees the runner for the next task.
TEST(TaskRunner, AnEmptyYieldEndsTheTaskAndAnUnknownWaitTakesAFrame) {
    Driver driver;
    driver.scene("- Empty", {"task_runner"});
    Log::record();
    Script script;
    const Shared<Task> early = TaskCoroutines::Play(script.endsEarly(), script.note());
    TaskCoroutines::Play(script.waitsAtEndOfFrame(), script.note());
    for (int i = 0; i < 10; ++i) driver.step();
    // The handle from Play stays valid after the runner has let go of the task, so its state can
    // be read here.
    EXPECT_TRUE(early->Finished);
    EXPECT_FALSE(script.ranPastTheEnd);
    // The early task hands back the 5 it set before yielding; the other set nothing.
    EXPECT_EQ(script.results, (List<String>{"5", ""}));
    // The name in the message is plain "Task" because script.waitsAtEndOfFrame() is passed without
    // a description.
    EXPECT_EQ(Log::count("<Task> yielded an unknown or unsupported type! (vq.Wait.EndOfFrame)"), 1);
}

TEST(TaskRunner, APauseHoldsTheWaitWhereItStands) {
    Driver driver;
    driver.scene("- Empty", {"task_runner"});
    Script script;
    const Shared<Task> wait = TaskCoroutines::Play(TaskCoroutines::WaitRoutine(2), script.note());
    // The name comes from the text between the angle brackets of the routine's description.
    EXPECT_EQ(wait->Name(), "WaitRoutine");
    driver.wait(1);
    TaskCoroutines::IsPaused = true;
    driver.wait(10);
    EXPECT_TRUE(script.results.empty());
    TaskCoroutines::IsPaused = false;
    driver.wait(0.8f);
    EXPECT_TRUE(script.results.empty());
    driver.wait(0.4f);
    EXPECT_EQ(script.results.size(), 1);
}

// Pins values that a tidier formula would change. The exponential curves miss their ends by 2 to
// the power of -10, which is 1/1024, and must not be rounded to 0 or 1.
TEST(TaskRunnerEase, TheClassicCurvesKeepTheirOwnEnds) {
    struct Row {
        ClassicEase ease;
        float t, value;
    };
    // Each row eases from 0 to 1. Linear at 1.5 expects 1, so time past the end is clamped; Punch
    // and the undefined value 40 expect their own t back, as a straight line would give.
    // EaseInOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Row rows[] = {
        {ClassicEase::EaseOutExpo, 1, 1 - 1.0f / 1024},
        {ClassicEase::EaseInExpo, 0, 1.0f / 1024},
        {ClassicEase::Punch, 0.3f, 0.3f},
        {ClassicEase::Linear, 1.5f, 1},
        {ClassicEase::EaseInElastic, 1, 1},
        {ClassicEase::EaseOutElastic, 0, 0},
        {ClassicEase::EaseOutBounce, 1, 1},
        {ClassicEase::EaseInOutBounce, 0.5f, 0.5f},
        {ClassicEase::EaseInOutSine, 0.5f, 0.5f},
        {ClassicEase::EaseInOutQuad, 0.25f, 0.125f},
        {ClassicEase::Spring, 1, 1},
        {static_cast<ClassicEase>(40), 0.25f, 0.25f},
    };
    for (const Row& row : rows) {
        // The curve number and time are printed on failure, since all rows share this one check.
        EXPECT_NEAR(EasingEquations::GetValue(row.ease, 0, 1, row.t), row.value, 1e-5f)
            << static_cast<int>(row.ease) << " at " << row.t;
    }
    // These two curves overshoot their target on the way, so a clamp on the result would break
    // them.
    EXPECT_GT(EasingEquations::GetValue(ClassicEase::EaseOutBack, 0, 1, 0.7f), 1);
    EXPECT_GT(EasingEquations::GetValue(ClassicEase::Spring, 0, 1, 0.5f), 1);
    // A quarter of the way from 10 to 20: 0.5 squared is 0.25, so 10 + 10 * 0.25 = 12.5.
    EXPECT_FLOAT_EQ(EasingEquations::GetValue(ClassicEase::EaseInQuad, 10, 20, 0.5f), 12.5f);
    // Angles take the short way round: from 350 to 10 is 20 degrees forward, and half of that
    // gives 360, which is not wrapped to 0.
    EXPECT_FLOAT_EQ(EasingEquations::CLerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(EasingEquations::Punch(1, 1), 0);
}

namespace {

// The loop makes APopup, BPopup and CPopup, inactive and registered under those same keys.
// PopupAnimator is left null, so the popups open and close without an animation to wait for.
// Button_Behind sits under the popup area to show whether input gets through.
constexpr const char* popupScene = R"(
- GameObjectManager: {GameObjectManager: {m_keys: [Popups, APopup, BPopup, CPopup], m_values: [Popups, APopup, BPopup, CPopup]}}
- UI:
    use: theme/canvas
    children:
      - Button_Behind: {use: theme/button, text: 뒤, anchor: bottom-left, margin: 24}
      - Popups: {use: task_runner/popups}
- prototypes:
    - for name in [A, B, C]:
        - $(name + 'Popup'):
            active: false
            anchor: fill
            PopupController: {PopupAnimator: ~}
            children:
              - Label_$name: {use: theme/label, text: 창 $name}
)";

/// The controller of the popup on screen in that layer, if any.
Ref<BasePopupController> shownIn(int layer) {
    const Ref<PopupLayer> popupLayer = PopupManager::Instance()->PopupLayers[layer];
    // A closed popup's copy can still be in the scene, so the layer's own flag is asked before its
    // children.
    if (!popupLayer->IsShowingPopup) return {};
    // Copies kept for a later showing are passed over by looking only for an active child.
    for (const Ref<Node>& child : popupLayer->node().children()) {
        if (child->active()) return child->get<BasePopupController>();
    }
    return {};
}

}  // namespace

// A and B share layer 0 and have to take turns, while C has layer 1 to itself and can show beside
// them. The two layers are therefore checked separately, but the input block is common to both.
TEST(TaskRunnerPopups, EachLayerShowsOneAtATimeHighestPriorityFirstAndBlocksInputMeanwhile) {
    Driver driver;
    driver.scene(popupScene, {"task_runner"});
    const Ref<PopupManager> popups = PopupManager::Instance();
    // The third argument is the layer, and it is brought into the range that exists: -3 becomes 0
    // and 7 becomes 1.
    popups->AddPopupState(make<PopupState>("A", 0, -3));
    popups->AddPopupState(make<PopupState>("B", 0, 0));
    popups->AddPopupState(make<PopupState>("C", 5, 7));
    EXPECT_EQ(popups->GetPopupState("A")->Layer, 0);
    EXPECT_EQ(popups->GetPopupState("C")->Layer, 1);
    const Ref<CanvasGroup> block = driver.find("Popups")->get<CanvasGroup>();

    // A name without a state must not raise the input block, or the screen would stay locked with
    // no popup to close.
    popups->ShowPopup(make<PopupRequest>("Nothing"));
    driver.step();
    EXPECT_FALSE(block->blocksRaycasts);

    // A gets a frame of its own to come on screen, so the requests that follow meet a layer
    // already in use.
    popups->ShowPopup(make<PopupRequest>("A"));
    driver.step();
    popups->ShowPopup(make<PopupRequest>("B"));
    popups->ShowPopup(make<PopupRequest>("B", 3));  // ahead of the plain B, but not of A on screen
    popups->ShowPopup(make<PopupRequest>("C"));
    driver.step();
    EXPECT_EQ(shownIn(0)->node().name(), "APopup");
    EXPECT_EQ(shownIn(1)->node().name(), "CPopup");
    EXPECT_TRUE(block->blocksRaycasts);
    // A tap on a covered button throws in the driver, which makes this the check that the block
    // really stops input.
    EXPECT_THROW(driver.tap("Button_Behind"), std::exception);
    // The B with the modifier 3 was asked for second and still stands at the front of the queue.
    EXPECT_EQ(popups->PopupLayers[0]->RequestQueue[0]->PriorityMod, 3);

    shownIn(1)->Close();
    driver.step();
    // No other request waits for layer 1, so it empties and C's copy is gone as well.
    EXPECT_FALSE(shownIn(1));
    EXPECT_FALSE(popups->GetPopupState("C")->AssetExists());

    // B is asked for twice: its copy waits under "Popups" after the first showing and comes again.
    shownIn(0)->Close();
    driver.step();
    // Kept to compare with the second showing.
    const Ref<BasePopupController> b = shownIn(0);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->node().name(), "BPopup");
    b->Close();
    driver.step();
    // The same controller, not merely another popup of the same name: the copy was used again.
    EXPECT_EQ(shownIn(0), b);
    // Between two showings the block stays up, since the layer still has a popup.
    EXPECT_TRUE(block->blocksRaycasts);
    b->Close();
    driver.step();
    EXPECT_FALSE(popups->IsCurrentlyShowingPopups());
    EXPECT_FALSE(block->blocksRaycasts);
    // Passes only if the button is reachable again; the same tap threw while popups were open.
    driver.tap("Button_Behind");
}

// The third routine closes a popup that has no state. It must still end and hand back its name, or
// the tasks queued behind it would never run.
TEST(TaskRunnerPopups, TheTaskRoutinesShowAndCloseByNameAndHandBackTheName) {
    Driver driver;
    driver.scene(popupScene, {"task_runner"});
    PopupManager::Instance()->AddPopupState(make<PopupState>("A", 0, 0));
    Script script;
    TaskCoroutines::Play(TaskCoroutines::ShowPopupRoutine("A"), script.note());
    TaskCoroutines::Play(TaskCoroutines::ClosePopupRoutine("A"), script.note());
    TaskCoroutines::Play(TaskCoroutines::ClosePopupRoutine("Nothing"), script.note());
    // The tasks share one queue, so the results come in the order of the Play calls.
    driver.waitFor([&] { return script.results.size() == 3; }, "the three routines", 2);
    EXPECT_EQ(script.results, (List<String>{"A", "A", "Nothing"}));
    EXPECT_FALSE(PopupManager::Instance()->IsCurrentlyShowingPopups());
}

namespace {

// Four buttons and four names stand against a total of 3, so the fourth of each is surplus. The
// blanks around the list check that names are trimmed.
constexpr const char* menuScene = R"(
- UI:
    use: theme/canvas
    children:
      - Menu:
          anchor: top
          RowLayout: {spacing: 8}
          ProgressMenuController: {TOTAL_SIZE: 3, MenuList: " A,B,C,D ", m_NormalSprite: step_normal, m_SelectedSprite: step_selected}
          children:
            - for i in 1..4:
                - Step_$i: {use: task_runner/step_button}
)";

}  // namespace

// The steps build on each other: the current step, the buttons that can be used and the list of
// changes carry over from one part of the test to the next.
TEST(TaskRunnerProgressMenu, MarksTheStepsReachedAndRefusesOnesBeyondItsTotal) {
    Driver driver;
    driver.scene(menuScene, {"task_runner"});
    const Ref<ProgressMenuController> menu = driver.get<ProgressMenuController>();
    // Step_4 has a button and a name but lies beyond the total of 3, so it is hidden.
    EXPECT_FALSE(driver.isVisible("Step_4"));
    EXPECT_EQ(driver.text("Step_1"), "A");
    EXPECT_EQ(driver.text("Step_3"), "C");
    List<String> changes;
    // Written as new step, "<", old step, so "1<2" is a move back from 2 to 1.
    menu->OnStepChanged.add([&changes](int now, int before) { changes.add(formatText("{0}<{1}", now, before)); });
    driver.tapUnusable("Step_3");  // not reached yet: before the script sets a step, only the first can be chosen
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(menu->CurrentProgressStep(), 1);

    menu->SetCurrentProgressStep(2);
    // buttons() counts from 0, so index 1 is Step_2, now reached, and index 2 is Step_3, still
    // closed.
    EXPECT_TRUE(menu->buttons()[1]->interactable);
    EXPECT_FALSE(menu->buttons()[2]->interactable);
    EXPECT_EQ(driver.find("Step_3")->get<Image>()->sprite()->name(), "step_normal");
    driver.tap("Step_2");  // the current step: nothing
    menu->HandleClick(4);
    driver.tap("Step_1");
    // Only two entries: neither the tap on the current step nor the click on 4, beyond the total,
    // reports a change.
    EXPECT_EQ(changes, (List<String>{"2<2", "1<2"}));

    // The next step's button blinks until it is chosen, and is then fully shown.
    menu->GoNextStepButtonEnabled();
    // The current step is 1 after the last tap, so the button that blinks is Step_2.
    const Ref<CanvasGroup> blink = driver.find("Step_2")->get<CanvasGroup>();
    List<float> alphas;
    // The first frame brings the alpha from 1 to 0.95. At that rate, 0.05 a frame, it reaches 0 in
    // the twentieth, so fewer frames could miss the low point.
    for (int i = 0; i < 20; ++i) {
        driver.step();
        alphas.add(blink->alpha());
    }
    EXPECT_NEAR(alphas[0], 0.95f, 1e-4f);
    EXPECT_TRUE(alphas.contains(0.0f));
    driver.tap("Step_2");
    // The tap may fall anywhere in the blink, so the alpha has to be put back to 1 rather than
    // left where it was.
    EXPECT_EQ(blink->alpha(), 1);
    EXPECT_EQ(changes.last(), "2<1");
    menu->SetCurrentProgressStep(3);
    menu->GoNextStepButtonEnabled();  // the last step has no next one
    EXPECT_FALSE(menu->nextStepButton());
}

// The clip lists hold only effects; the voice and music lists are empty, which the later checks
// depend on.
TEST(TaskRunnerSound, PlaysByTrimmedNameAndAnswersTheTimeToItsEnd) {
    Driver driver;
    driver.scene(R"(
- assets: {AudioClip: {Long: {tone: 440, length: 3}}}
- Sound: {SoundManager: {m_SE: [FX_Touch, FX_Alert, Long]}}
)",
                 {"task_runner"});
    Log::record();
    const Ref<SoundManager> sound = SoundManager::Instance();
    // The 3 second tone starts after a delay of 2, so its end is 5 seconds away. The blanks around
    // the name must not prevent the match.
    EXPECT_FLOAT_EQ(sound->PlaySoundByClipName(SOUND_TYPE::SE, " Long ", 2), 5);
    EXPECT_EQ(sound->channel(SOUND_TYPE::SE)->volume, 1);
    sound->PlaySoundByClipName(SOUND_TYPE::SE, "FX_Alert", 0);
    // The alert is played quieter than the other clips, on the same source that stood at 1 a
    // moment ago.
    EXPECT_FLOAT_EQ(sound->channel(SOUND_TYPE::SE)->volume, 0.2f);
    // "Long" exists, but among the effects: the search stays within the list of the type asked
    // for.
    EXPECT_EQ(sound->PlaySoundByClipName(SOUND_TYPE::VOICE, "Long", 0), 0);
    EXPECT_EQ(Log::count("Long, AudioClip does not exist."), 1);
    // Position 7 lies past the three effects and answers 0 instead of failing.
    EXPECT_EQ(sound->GetClipLength(SOUND_TYPE::SE, 7), 0);
    // Nothing has played on this source, so the call must simply do nothing.
    sound->StopSound(SOUND_TYPE::BGM);
}

// No frame passes between the two captures, so file names built from the second alone would be
// equal and the later picture would replace the earlier one.
TEST(TaskRunnerCommonAssets, TwoCapturesInOneSecondKeepBothPictures) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Common: {use: task_runner/common_assets, title: 시험, guide: 마커를 비춰 주세요, steps: 2, menu: "가,나"}
)",
                 {"task_runner"});
    const Ref<DovelCommonAssetCtrl> common = driver.get<DovelCommonAssetCtrl>();
    common->CaptureScreenShot();
    common->CaptureScreenShot();
    driver.wait(0.2f);
    const String album = Gallery::folder() + "/ScreenShot";
    // Other files in the album are left out of the count by their prefix.
    const List<String> pictures =
        Files::namesIn(album).where([](const String& name) { return name.starts_with("norvale_"); });
    EXPECT_EQ(pictures.size(), 2);
}

/// A start touched again while the intro fades out: the intro ends once, under a covered screen.
TEST(TaskRunnerCommonAssets, AStartTouchedAgainWhileTheIntroFadesEndsTheIntroOnce) {
    // Most of the controller's references are null (~), so the start has to work with just the
    // intro and the camera's fade. hidesIntroAtStart is off to leave the button there to tap.
    Driver driver;
    driver.scene(R"(
- Eye: {tag: MainCamera, position: [0, 1, 0], Camera: {}, CameraFade: {}}
- Group_PopupClose: {active: false}
- Group_Intro: {use: theme/canvas, children: [{Btn_Start: {use: theme/button, text: Start,
                                                            click: DovelCommonAssetCtrl.OnClick_StartGame}}]}
- Common:
    DovelCommonAssetCtrl: {hidesIntroAtStart: false, Group_MarkerGuide: ~, Group_PopupFinish: ~,
                           Group_ProgressMenu: ~, Canvas_Notice: ~, Canvas_SelectMode: ~, Intro_Spehere: ~,
                           OptionPopups: ~, gyroCamera: ~}
)",
                 {"task_runner"});
    const Ref<DovelCommonAssetCtrl> common = driver.get<DovelCommonAssetCtrl>();
    const Ref<CameraFade> fade = driver.get<CameraFade>("Eye");
    Script script;
    List<float> coverAtEnd;
    // Notes how far the screen is covered at the moment the intro ends; the length of the list
    // counts how often it ended.
    common->OnHideInrto.add({&script, [&] { coverAtEnd.add(fade->cover()); }});
    driver.tap("Btn_Start");
    // Half a second lands in the middle of the fade, where the button can still be touched.
    driver.wait(0.5f);
    driver.tap("Btn_Start");
    // Long enough for a second fade to run out too, so a wrongly repeated end would show up in the
    // count.
    driver.wait(3);
    EXPECT_FALSE(driver.find("Group_Intro")->active());
    ASSERT_EQ(coverAtEnd.size(), 1) << "the intro ends once";
    EXPECT_GT(coverAtEnd[0], 0.95f) << "the intro goes under a covered screen";
    // Showing the intro again has to lift the guard against repeated starts, or this tap would be
    // ignored and the count would stay at 1.
    common->ShowIntro();
    driver.tap("Btn_Start");
    driver.wait(2);
    EXPECT_EQ(coverAtEnd.size(), 2) << "the intro shown again starts again";
}

}  // namespace vq::app::task_runner

namespace vq::app::task_runner {

// Three keys against two values make the first manager refuse its whole list. The second manager
// of the same kind has a valid list, which shows whether it was wrongly taken over.
TEST(TaskRunnerRegistry, ListsOfUnequalLengthAreRefusedAndASecondManagerGoes) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- A
- B
- Objects: {GameObjectManager: {m_keys: [A, B, C], m_values: [A, B]}}
- Others: {ObjectManager: {m_keys: ["", B, B], m_values: [A, B, A]}}
- MoreObjects: {GameObjectManager: {m_keys: [A], m_values: [A]}}
)",
                 {"task_runner"});
    EXPECT_EQ(Log::count("Serialization error: Key and value lists doesn't match"), 1);
    EXPECT_EQ(Log::count("There is more than one GameObjectManager in the scene."), 1);
    // The surplus manager goes together with its node, not just as a component.
    EXPECT_THROW(driver.find("MoreObjects"), std::exception);
    // Empty because the first manager remains the instance and took no entry, not even the pairs
    // that would have matched.
    EXPECT_FALSE(GameObjectManager::Instance()->InstanceIDToObject("A"));
    const Ref<ObjectManager> others = ObjectManager::Instance();
    EXPECT_EQ(others->ObjectMap().size(), 1);  // the empty key is passed over, the repeated one stops the rest
    // The first B wins: the repeated key pointed to node A and did not replace it.
    EXPECT_EQ(others->InstanceIDToObject("B"), driver.find("B"));
    // A node counts as its own child here, while an empty reference is a child of nothing.
    EXPECT_TRUE(GameObjectExtensions::IsChildOf(driver.find("A"), driver.find("A")));
    EXPECT_FALSE(GameObjectExtensions::IsChildOf({}, driver.find("A")));
}

}  // namespace vq::app::task_runner

namespace vq::app::task_runner {

namespace {

/// A two-step script: the first step pauses at its end, the second notes that it ran.
class TwoStepScript : public AppManager {
public:
    // Shows by its order which steps ran and how often, across rebuilds.
    List<String> ran;

protected:
    // Fills the pool with one chain per step, under the name stepName() gives for its number.
    // Called again on a step back, it has to make fresh routines, since a routine that has run
    // cannot be started over.
    void BuildChains() override {
        List<Chain> one;
        one.add({TaskCoroutines::WaitRoutine(0.1f), {this, [this](Value) {
                                                         ran.add("one");
                                                         // Pausing from the callback stops the runner before
                                                         // it takes the second step's task, which then waits
                                                         // in the queue.
                                                         m_TaskCallback->SetPause({});
                                                     }}});
        m_ChainPool.set(stepName(1), std::move(one));
        List<Chain> two;
        two.add({TaskCoroutines::WaitRoutine(0.1f), {this, [this](Value) { ran.add("two"); }}});
        m_ChainPool.set(stepName(2), std::move(two));
    }

    VQ_EXPOSE(TwoStepScript, ran)
};

}  // namespace

// Going forward and going back take different ways: forward lifts the pause and lets the queue run
// on, back throws the script away and builds it again. The list of objects to hide names one that
// does not exist, ahead of one that does.
TEST(TaskRunnerAppManager, StepsForwardReleaseTheScriptAndStepsBackRebuildItPastAMissingObject) {
    Driver driver;
    Log::record();
    driver.scene(R"(
- use: task_runner/managers
  objects: [Thing, Popups]
- Thing
- Script:
    TwoStepScript:
      m_ProjectType: VR
      stepCount: 2
      m_ARTarget: ~
      hiddenOnStepChange: [Missing, Thing]
- UI:
    use: theme/canvas
    children:
      - Popups: {use: task_runner/popups}
      - Common: {use: task_runner/common_assets, title: 시험, guide: 카드, steps: 2, menu: "하나,둘", delay: 0.1}
)",
                 {"task_runner"});
    const Ref<TwoStepScript> script = driver.get<TwoStepScript>();
    const Ref<ProgressMenuController> menu = driver.get<ProgressMenuController>();
    driver.waitFor([&] { return script->ran.size() == 1; }, "the first step", 2);
    // Three times the 0.1 seconds of the second step, so "two" would have appeared by now if the
    // pause did not hold.
    driver.wait(0.3f);
    EXPECT_TRUE(TaskCoroutines::IsPaused);
    EXPECT_EQ(script->ran, (List<String>{"one"}));

    menu->HandleClick(2);  // on: the queued second step runs
    driver.wait(0.5f);
    EXPECT_EQ(script->ran, (List<String>{"one", "two"}));
    // Thing comes after Missing in the list, so it is hidden only if the missing name does not
    // stop the loop.
    EXPECT_FALSE(driver.isVisible("Thing"));
    EXPECT_EQ(Log::count("Missing is not among the lesson's objects"), 1);

    // Shown again by hand, so that the check after the step back sees a new hiding and not the old
    // one.
    driver.find("Thing")->show();
    menu->HandleClick(1);  // back: the script starts again from the first step, and pauses there
    driver.wait(0.5f);
    // A second "one" and no second "two": the rebuilt script stopped at the first step's pause
    // once more.
    EXPECT_EQ(script->ran, (List<String>{"one", "two", "one"}));
    EXPECT_TRUE(TaskCoroutines::IsPaused);
    EXPECT_FALSE(driver.isVisible("Thing"));
    EXPECT_EQ(Log::count("InNewProgressStep(1)"), 1);
}

}  // namespace vq::app::task_runner

namespace vq::app::task_runner {

/// A video that cannot be played does not hold the lesson behind its loading text: it ends as if it had run.
TEST(TaskRunner, AVideoThatCannotBePlayedEndsAsIfItHadRun) {
    // The media file does not exist, and the three download panels share one node because the test
    // does not look at them.
    Driver driver;
    driver.scene(R"(
- Downloads: {MediaDownloadManager: {m_SceneName: nowhere, m_LoadingPanel: Panel, m_BlackPanel: Panel, m_ErrorPanel: Panel}}
- Panel: {}
- UI:
    use: theme/canvas
    children:
      - Video:
          anchor: fill
          active: false
          RawImage: {}
          VideoController: {playsWhenShown: true, MediaName: missing.mp4, m_Loading: Loading}
          children:
            - Loading: {use: theme/loading, text: " "}
)",
                 {"task_runner"});
    const Ref<VideoController> video = driver.get<VideoController>("Video");
    int ends = 0;
    video->OnFinish.add([&ends] { ++ends; });
    driver.find("Video")->show();
    driver.step();
    // The scene gives the label a blank, so this text can only have been set by the controller.
    EXPECT_EQ(driver.text("Loading"), VideoController::PREPARING);
    driver.untilHidden("Video", 10);
    // Listeners hear of the end exactly once, so a lesson that moves on at OnFinish does not skip
    // a step.
    EXPECT_EQ(ends, 1);
}

}  // namespace vq::app::task_runner

namespace vq::app::task_runner {

// The viewer starts at a yaw of 30, and the calibration is its opposite, -30. A calibration taken
// in every frame would keep turning the view, which the second reading of the yaw would reveal.
TEST(TaskRunnerLessonKit, TheGyroCameraTakesItsCalibrationOnceAndThenRestsWithTheDevice) {
    Driver driver;
    driver.scene("- Viewer: {rotation: [0, 30, 0], Camera: {}, GyroCamera: {}}", {"task_runner"});
    const Ref<GyroCamera> camera = driver.get<GyroCamera>("Viewer");
    driver.wait(0.2f);
    EXPECT_TRUE(camera->m_GyroSupported);
    EXPECT_TRUE(camera->calibra);
    EXPECT_NEAR(camera->calibrationYAngle, -30, 0.01f);
    // Read after the calibration, because that may itself change the yaw.
    const float yaw = camera->node().euler().y;
    driver.wait(0.5f);
    EXPECT_NEAR(camera->node().euler().y, yaw, 0.01f) << "the view stays still while the device does";
    // Rates up to and including 0.5 count as noise and become 0; larger ones pass unchanged with
    // their sign.
    EXPECT_FLOAT_EQ(GyroCamera::FilterGyroValues(0.5f), 0);
    EXPECT_FLOAT_EQ(GyroCamera::FilterGyroValues(-0.6f), -0.6f);
}

// The same viewer with calibration switched off: its yaw stays at 30 until the device turns.
TEST(TaskRunnerLessonKit, AGyroCameraWithoutCalibrationTurnsByTheRatesAloneFromItsStartYaw) {
    Driver driver;
    driver.scene("- Viewer: {rotation: [0, 30, 0], Camera: {}, GyroCamera: {calibrates: false}}", {"task_runner"});
    const Ref<GyroCamera> camera = driver.get<GyroCamera>("Viewer");
    driver.wait(0.2f);
    EXPECT_NEAR(camera->node().euler().y, 30, 0.01f) << "no calibration turn at the first frame";
    driver.turn(1, 0);
    const float turned = camera->node().euler().y;
    // One degree above the start, well beyond the 0.01 allowed for rest, so drift cannot pass for
    // a turn.
    EXPECT_GT(turned, 31) << "a turn to the right turns the view to the right";
    driver.wait(0.5f);
    EXPECT_NEAR(camera->node().euler().y, turned, 0.01f) << "and it rests with the device";
    EXPECT_FLOAT_EQ(camera->appliedGyroYAngle, 0) << "the turned yaw is not recorded";
}

}  // namespace vq::app::task_runner

namespace vq::app::task_runner {

// Both drags start at the same point, so the second reaches -180 only if it adds to the angle left
// by the first instead of starting from 0.
TEST(TaskRunnerLessonKit, ATouchCameraTurnsByTheDragFromWhereItBeganAndTheNextDragGoesOn) {
    Driver driver;
    driver.scene("- Viewer: {tag: MainCamera, Camera: {}, TouchCam: {}}", {"task_runner"});
    const Ref<TouchCam> look = driver.get<TouchCam>("Viewer");
    const float width = static_cast<float>(Screen::width());
    // Starting at three quarters of the width, a drag of half the width ends at one quarter and
    // stays on the screen.
    driver.strokeAt(Vec2(width * 0.75f, 300), {Vec2(-width / 2, 0)});
    EXPECT_NEAR(look->xAngle, -90, 1);
    driver.strokeAt(Vec2(width * 0.75f, 300), {Vec2(-width / 2, 0)});
    EXPECT_NEAR(look->xAngle, -180, 1) << "a drag across the whole width is half a turn";
    // -180 and 180 are the same direction, and the node reports the positive one.
    EXPECT_NEAR(look->node().localEuler().y, 180, 1);
}

// In the viewer, eyes that pass over a button on their way to the words above it, on the panel it stands on, choose
// nothing there: the dwell that began on the button went on filling over the panel, and chose it a moment later.
TEST(TaskRunnerGaze, EyesThatMoveOffAButtonOntoItsPanelLetItGo) {
    // The button and the words lie on the same panel, so eyes leaving the button still rest on
    // something. A dwell takes 2 seconds to choose.
    Driver driver;
    driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Pointer:
    Canvas: {mode: Camera, planeDistance: 3}
    ViewerGazePointer: {m_loadingTime: 2}
- Board:
    use: theme/world_canvas
    position: [0, 0, 4]
    size: [800, 500]
    scale: 0.003
    children:
      - Window:
          use: theme/panel
          anchor: fill
          children:
            - Words: {use: theme/label, text: 두 나라가 함께할 수 있는 방법, anchor: top, margin: [0, 60], size: [700, 80]}
            - Btn_OK: {use: theme/button, text: 다음, anchor: bottom, margin: [0, 40], size: [300, 90]}
)",
                 {"task_runner"});
    Stereo::loadDevice("cardboard");
    driver.step();
    Stereo::setEnabled(true);
    int clicks = 0;
    driver.get<Button>("Btn_OK")->onClick.add([&] { ++clicks; });
    driver.gaze("Btn_OK");
    // Half the dwell, so the button is being filled but not yet chosen.
    driver.wait(1);
    driver.gaze("Words");
    // With the second before, 4 seconds in all: a dwell that went on filling over the panel would
    // have clicked by now.
    driver.wait(3);
    EXPECT_EQ(clicks, 0) << "chosen from the words";
    driver.gaze("Btn_OK");
    // Slightly more than one full dwell, and less than two, so exactly one click is due.
    driver.wait(2.2f);
    EXPECT_EQ(clicks, 1) << "the button itself is still chosen by a dwell on it";
    // Stereo is switched through static calls and not by the scene, so the test turns off what it
    // turned on.
    Stereo::setEnabled(false);
}

}  // namespace vq::app::task_runner
