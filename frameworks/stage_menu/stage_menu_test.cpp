/*
 * Checks the stage-menu components by playing small scenes through a Driver: each test builds a
 * scene from text or launches a fixture, acts by taps, gaze, keys or direct calls, lets frames
 * pass, and reads the components' state. Timing matters throughout, because a wait is chosen to
 * end inside a certain phase of a fade, blink, dwell or move, and a changed duration in a
 * component shifts what the samples meet. Most scenes name the stage_menu bundle so that its
 * prefabs and sprites can be used. Static events, device settings and time scale are reached
 * outside the scene, so a test sets them itself where it depends on them.
 */
#include <gtest/gtest.h>

#include <map>

#include "frameworks/stage_menu/blink_effect.h"
#include "frameworks/stage_menu/coloring.h"
#include "frameworks/stage_menu/fixtures/model_lesson/model_lesson.h"
#include "frameworks/stage_menu/gaze_input.h"
#include "frameworks/stage_menu/gestures.h"
#include "frameworks/stage_menu/moves.h"
#include "frameworks/stage_menu/screen_helpers.h"
#include "frameworks/stage_menu/viewer_mode.h"
#include "frameworks/stage_menu/zoom_view.h"
#include "tools/drive/driver.h"

namespace vq::app::stage_menu {

/// Counts the frames of each state it has entered, by one routine per entry.
class CountingController : public StageControllerOf<int> {
public:
    // Reading a state that was never entered gives 0, since operator[] creates the entry.
    std::map<int, int> frames;

private:
    // Ends the counter of the state being left, so a count that still grows afterwards means the
    // old state's routine has survived the change.
    void beforeStateChange() override { stopAllRoutines(); }
    // Finishes at once and leaves the counting to a separate routine, so entering a state never
    // waits for the endless loop.
    Task<> enterState(int state) override {
        run(countFrames(state));
        co_return;
    }
    // Counts before it waits, so the frame of entry is included. It has no end of its own;
    // stopAllRoutines in beforeStateChange is what stops it.
    Routine countFrames(int state) {
        for (;;) {
            ++frames[state];
            co_await nextFrame();
        }
    }

    VQ_EXPOSE(CountingController)
};

namespace {

// The same numbers as the default `stageTextColorSelected` of both menus. The tests compare it
// exactly, so it has to change together with that default.
const Color lit(0.1686f, 0.9098f, 0.8745f, 1);

// Returns only once the button that starts without a marker is on screen, so a test may act on the
// lesson straight away.
void launchModel(Driver& driver) {
    driver.launchFixture("frameworks/stage_menu/fixtures/model_lesson");
    driver.until("마커 없이 시작", 5);
}

// Covers both bars in one scene: the named bar's layout, its event and its out-of-range numbers,
// then the step bar's cumulative lighting and hiding.
TEST(StageMenu, BuildsOneLitPlateAStageAndTellsTheControllerAfterTheHighlightMoves) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Bar: {use: stage_menu/bar, stages: [하나, 둘, 셋]}
      - Steps: {anchor: bottom-fill, size: [0, 48], DetailStageMenu: {isCreateCurrentText: true, isButtonNeed: true,
                spriteStageUnselected: step_plate_off, spriteStageSelected: step_plate_on, stageTextFont: ~}}
)",
                 {"stage_menu"});
    const Ref<StageMenu> menu = driver.get<StageMenu>("Bar");
    // An assertion that ends the test, because the lines below index the lists up to the third
    // entry.
    ASSERT_EQ(menu->listStageImage.size(), 3);
    EXPECT_EQ(driver.find("Bar")->childCount(), 1 + 3 + 2) << "the introduction, three stages, two connectors";
    const Ref<Text> second = menu->listStageText[1];
    // The expected width repeats the calculation of CreateStageMenu, including the cut to a whole
    // number; 50 is the default `menuTextSpacing`.
    EXPECT_EQ(UiRect::of(menu->listStageImage[1]->node()).size().x, float(int(second->preferredWidth()) + 50));

    List<std::pair<int, Color>> heard;
    // The colour is read inside the listener, at the moment of the event, so it shows whether the
    // highlight had already moved. Stage 2 is entry 1 of the list.
    StageMenu::OnStageChanged().add([&](int stage) { heard.add({stage, menu->listStageText[stage - 1]->color}); });
    driver.tap("둘");
    // A bar of named activities never disables its current stage, so this second tap has to reach
    // the listener too.
    driver.tap("둘");
    ASSERT_EQ(heard.size(), 2) << "a click on the lit stage is heard again";
    EXPECT_EQ(heard[0].first, 2);
    EXPECT_EQ(heard[0].second, lit) << "lit before the listener hears";
    // The numbers just outside the three stages, one on each side.
    for (int stage : {0, 4}) {
        menu->ChangeStageMenu(stage);
        for (const Ref<Text>& text : menu->listStageText) EXPECT_NE(text->color, lit) << stage;
    }

    const Ref<DetailStageMenu> steps = driver.get<DetailStageMenu>("Steps");
    EXPECT_FALSE(driver.isVisible("DetailStage1")) << "hidden until a step is shown";
    // Step 2 of the default 3: the first two labels light, and only the second button is disabled,
    // so a learner can still go back to step 1.
    steps->ChangeStageMenu(2, "관찰");
    driver.step();
    EXPECT_EQ(steps->listStageText[0]->color, lit);
    EXPECT_EQ(steps->listStageText[1]->color, lit);
    EXPECT_NE(steps->listStageText[2]->color, lit);
    EXPECT_TRUE(steps->listStageButton[0]->interactable);
    EXPECT_FALSE(steps->listStageButton[1]->interactable);
    EXPECT_EQ(driver.text("CurrentStageText"), "관찰");
    // One past the last step takes the same path as 0: items and caption are hidden, and the
    // button states are left alone.
    steps->ChangeStageMenu(4, "관찰");
    driver.step();
    EXPECT_FALSE(driver.isVisible("DetailStage1"));
    EXPECT_FALSE(driver.isVisible("CurrentStageText"));
}

// With one second a ramp, the cover is full near 1 s and clear again near 2 s. The last wait runs
// to about 3.5 s, long enough for a repeated cycle to show itself.
TEST(FadeImage, OneThatPlaysOnWakeCoversAndUncoversOnceByItself) {
    Driver driver;
    driver.scene("- Fade: {use: stage_menu/fade, seconds: 1, /FadeImage: {FadeImage: {playsOnWake: true}}}",
                 {"stage_menu"});
    const Ref<FadeImage> fade = driver.get<FadeImage>("FadeImage");
    // Slightly past the turning point, so the alpha may already have dropped by a few hundredths;
    // the tolerance of 0.05 allows for that.
    driver.wait(1.02f);
    EXPECT_NEAR(fade->fadeImage->color.a, 1, 0.05f);
    driver.wait(1.05f);
    EXPECT_EQ(fade->fadeImage->color.a, 0);
    driver.wait(1.5f);
    EXPECT_EQ(fade->fadeImage->color.a, 0) << "once";
}

// Covering alone stays covered until uncovering alone is asked for.
TEST(FadeImage, CoversAndUncoversBySeparateRamps) {
    Driver driver;
    driver.scene("- Fade: {use: stage_menu/fade, seconds: 1}", {"stage_menu"});
    const Ref<FadeImage> fade = driver.get<FadeImage>("FadeImage");
    fade->StartFadeInAnim();
    // Far longer than the one-second ramp: a fade that went on to uncover by itself would be clear
    // again by now.
    driver.wait(2.5f);
    EXPECT_EQ(fade->fadeImage->color.a, 1);
    EXPECT_FALSE(fade->isPlaying);
    fade->StartFadeOutAnim();
    driver.wait(0.5f);
    EXPECT_NEAR(fade->fadeImage->color.a, 0.5f, 0.05f);
    driver.wait(0.6f);
    EXPECT_EQ(fade->fadeImage->color.a, 0);
}

// Uses a ramp of 1.5 s, so half of the cover is gone after about 0.75 s, which is the first step
// and the wait of 0.73 s together.
TEST(FadeImage, OneThatOnlyUncoversGoesFromOpaqueToClearAndIgnoresACallMeanwhile) {
    Driver driver;
    driver.scene("- Fade: {use: stage_menu/fade, seconds: 1.5, /FadeImage: {FadeImage: {uncoversOnly: true}}}",
                 {"stage_menu"});
    const Ref<FadeImage> fade = driver.get<FadeImage>("Fade/FadeImage");
    const Ref<Image> cover = driver.get<Image>("Fade/FadeImage");
    fade->StartFadeAnim();
    driver.step();
    EXPECT_GT(cover->color.a, 0.95f);
    driver.wait(0.73f);
    EXPECT_NEAR(cover->color.a, 0.5f, 0.03f);
    // Asked for again halfway. Were this call obeyed, the cover would still be at about 0.47 after
    // the next 0.8 s, as 1 - 0.8 / 1.5; ignored, it is fully clear.
    fade->StartFadeAnim();
    driver.wait(0.8f);
    EXPECT_EQ(cover->color.a, 0);
    EXPECT_FALSE(fade->isPlaying);
}

// Goes through three cases on one fade: a second request while it runs, hiding it in mid-ramp, and
// a request with `restartOnCall` set.
TEST(FadeImage, CoversThenUncoversOnceAndIsReadyAgainWhenCutShort) {
    Driver driver;
    driver.scene("- Fade: {use: stage_menu/fade, seconds: 1}", {"stage_menu"});
    const Ref<FadeImage> fade = driver.get<FadeImage>("FadeImage");
    fade->StartFadeAnim();
    EXPECT_GT(fade->fadeImage->color.a, 0) << "the first step is taken at once";
    driver.wait(0.5f);
    // This request falls in the middle of covering. A restart would leave the alpha near 0.5 at
    // the next check, where an undisturbed fade has just reached 1.
    fade->StartFadeAnim();
    driver.wait(0.52f);
    EXPECT_NEAR(fade->fadeImage->color.a, 1, 0.05f);
    driver.wait(1.05f);
    EXPECT_EQ(fade->fadeImage->color.a, 0);
    EXPECT_FALSE(fade->isPlaying) << "the second request changed nothing";

    fade->StartFadeAnim();
    driver.wait(0.7f);
    // Hidden 0.7 s into covering, when the screen is well on its way to opaque. Both the playing
    // flag and the alpha have to be reset, or the next request would be refused or the screen stay
    // dark.
    driver.find("Fade")->hide();
    driver.find("Fade")->show();
    EXPECT_FALSE(fade->isPlaying);
    EXPECT_EQ(fade->fadeImage->color.a, 0) << "a fade cut short leaves the screen clear";
    fade->StartFadeAnim();
    EXPECT_TRUE(fade->isPlaying);

    // Brings the cover to about 0.9, so the near-zero alpha after the restart cannot be mistaken
    // for a fade that simply went on.
    driver.wait(0.9f);
    fade->restartOnCall = true;
    fade->StartFadeAnim();
    EXPECT_LT(fade->fadeImage->color.a, 0.05f) << "a restarted fade begins from clear";
    driver.wait(0.95f);
    EXPECT_NEAR(fade->fadeImage->color.a, 1, 0.05f);
}

// The list is read four times a second. Each half of a blink takes half a second: dim at 0.25 s,
// full at 0.5 and 0.75, dim at 1 and 1.25, and full from 1.5 s on.
TEST(BlinkEffect, BlinksTwiceAfterEachShowingAndStopsWithTheColoursBack) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Hint: {size: [100, 100], box: "#ff0000", BlinkEffect: {blinkTwiceWhenShown: true}}
)",
                 {"stage_menu"});
    const Ref<Image> image = driver.get<Image>("Hint");
    List<float> alphas;
    for (int i = 0; i < 10; ++i) {
        driver.wait(0.25f);
        alphas.add(image->color.a);
    }
    EXPECT_EQ(alphas, (List<float>{0.5f, 1, 1, 0.5f, 0.5f, 1, 1, 1, 1, 1})) << "two blinks, then none";
    driver.find("Hint")->hide();
    driver.find("Hint")->show();
    // Inside the first dim half, so the stop below has a changed colour to put back, and does so
    // without a frame passing.
    driver.wait(0.2f);
    EXPECT_EQ(image->color.a, 0.5f) << "shown again, it blinks again";
    driver.get<BlinkEffect>("Hint")->StopBlink();
    EXPECT_EQ(image->color.a, 1);
}

// With `pinkHighlight` the model's own blue is not what comes back: the pink stays and only its
// alpha drops to 0. The samples at 0.25 and 0.75 s fall in the middle of the two halves of the
// cycle.
TEST(BlinkEffect, APinkHighlightFlashesTheModelAndEndsClear) {
    Driver driver;
    driver.scene("- Lamp: {shape: cube, color: \"#3366ff\", BlinkEffect: {pinkHighlight: true, blinks: 1}}",
                 {"stage_menu"});
    const Ref<BlinkEffect> blink = driver.get<BlinkEffect>("Lamp");
    const Ref<Renderer> renderer = driver.find("Lamp")->get<Renderer>();
    blink->blinkStart = true;
    driver.wait(0.25f);
    EXPECT_EQ(renderer->material()->color(), Color(1, 0.5f, 0.5f, 0.8f));
    driver.wait(0.5f);
    EXPECT_EQ(renderer->material()->color(), Color(1, 0.5f, 0.5f, 0)) << "clear after each cycle";
    // Hiding and showing disables and enables the component, and a switch left on must not start
    // it blinking by itself.
    driver.find("Lamp")->hide();
    driver.find("Lamp")->show();
    EXPECT_FALSE(blink->blinkStart) << "enabling clears the switch";
}

// The order is the reverse of the pink BlinkEffect: clear in the first half of a cycle, pink in
// the second.
TEST(BlinkEffect1, BlinksTwoCyclesClearThenPinkOnceSwitchedOnAfterEachEnabling) {
    Driver driver;
    driver.scene("- Lamp: {shape: cube, color: \"#3366ff\", BlinkEffect1: {blinkTwiceWhenShown: true}}",
                 {"stage_menu"});
    const Ref<BlinkEffect1> blink = driver.get<BlinkEffect1>("Lamp");
    const Ref<Renderer> renderer = driver.find("Lamp")->get<Renderer>();
    // The scene text sets the switch to true, yet it reads false here, so a test has to set it
    // after the node is enabled.
    EXPECT_FALSE(blink->blinkTwiceWhenShown) << "enabling clears the switch";
    blink->blinkTwiceWhenShown = true;
    driver.wait(0.25f);
    EXPECT_EQ(renderer->material()->color(), Color(1, 0.5f, 0.5f, 0)) << "clear first";
    driver.wait(0.5f);
    EXPECT_EQ(renderer->material()->color(), Color(1, 0.5f, 0.5f, 0.8f)) << "then pink";
    // Brings the total to 2.75 s, past both cycles. The counter stays at 2 until the next enabling
    // sets it back to 0.
    driver.wait(2);
    EXPECT_EQ(blink->count, 2);
    EXPECT_FALSE(blink->isRunning) << "two cycles, then none";
    driver.find("Lamp")->hide();
    driver.find("Lamp")->show();
    EXPECT_EQ(blink->count, 0);
    EXPECT_FALSE(blink->blinkTwiceWhenShown);
}

// Here `maxCycles` is the limit, not the switch, which stays on throughout. Each cycle fills four
// samples, two dim and two full, so two cycles use eight of the twelve and the last four stay
// full.
TEST(BlinkEffect, ASwitchLeftOnGivesItsBoundedCyclesOnlyUntilShownAndSwitchedAgain) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Exit: {size: [100, 100], box: "#ff0000", BlinkEffect: {pinkHighlight: true, blinks: 1, maxCycles: 2}}
)",
                 {"stage_menu"});
    const Ref<Image> image = driver.get<Image>("Exit");
    const Ref<BlinkEffect> blink = driver.get<BlinkEffect>("Exit");
    blink->blinkStart = true;
    List<float> alphas;
    for (int i = 0; i < 12; ++i) {
        driver.wait(0.25f);
        alphas.add(image->color.a);
    }
    EXPECT_EQ(alphas, (List<float>{0.5f, 0.5f, 1, 1, 0.5f, 0.5f, 1, 1, 1, 1, 1, 1}))
        << "two cycles, the switch still on";
    driver.find("Exit")->hide();
    driver.find("Exit")->show();
    // Longer than a whole cycle. Being shown gives the effect its cycles back, but it also clears
    // the switch, so nothing blinks until the switch is set again.
    driver.wait(1.5f);
    EXPECT_EQ(image->color.a, 1) << "shown again, it waits for the switch";
    blink->blinkStart = true;
    driver.wait(0.25f);
    EXPECT_EQ(image->color.a, 0.5f);
}

// The table has two lines, ids 0 and 1. With `onceOnly` a line counts as played from the moment it
// starts, even if it is stopped early.
TEST(AudioTextController, PlaysOneLineAtATimeAndLogsAnIdBeyondTheTable) {
    Driver driver;
    driver.scene(R"(
- Voice: {AudioSource: {}, AudioTextController: {audioClipsVoice: [stage_button, stage_shutter], onceOnly: true, panelDialogue: ~,
                                            textDialogue: ~}}
)",
                 {"stage_menu"});
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Voice");
    EXPECT_TRUE(voice->IsPlayEnd());
    voice->PlayVoice(1);
    EXPECT_FALSE(voice->IsPlayEnd());
    voice->StopVoice();
    voice->PlayVoice(1);
    EXPECT_TRUE(voice->IsPlayEnd()) << "once only, until re-armed";
    voice->audioClipsVoiceBoolReset();
    voice->PlayVoice(1);
    EXPECT_FALSE(voice->IsPlayEnd());
    // The line from the call above is still playing here, so the check after the unknown id also
    // shows that such a request ends the current line.
    Log::record();
    voice->PlayVoice(7);
    EXPECT_TRUE(voice->IsPlayEnd());
    EXPECT_EQ(Log::count("No voice line 7"), 1);
}

// One call serves for pausing, resuming and replaying, depending on whether a line is playing,
// paused or finished.
TEST(AudioTextController, PlayAndPauseLetsALineGoOnAndPlaysTheLastOneAgainOnceEnded) {
    Driver driver;
    driver.scene(R"(
- Voice: {AudioSource: {}, AudioTextController: {audioClipsVoice: [stage_shutter], panelDialogue: ~, textDialogue: ~}}
)",
                 {"stage_menu"});
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Voice");
    const Ref<AudioSource> source = driver.get<AudioSource>("Voice");
    voice->PlayVoice(0);
    driver.wait(0.1f);
    voice->PlayAndPauseVoice();
    EXPECT_TRUE(voice->IsPlayEnd()) << "paused";
    // The place in the clip is kept to compare after the pause. The 0.2 s of waiting that follow
    // must not move it, or the 0.02 tolerance is missed.
    const float at = source->time();
    EXPECT_GT(at, 0);
    driver.wait(0.2f);
    voice->PlayAndPauseVoice();
    EXPECT_FALSE(voice->IsPlayEnd());
    EXPECT_NEAR(source->time(), at, 0.02f) << "on from where it was";
    // The line has to end by itself, not by a stop, before the next call can be seen to start it
    // over.
    driver.waitFor([&] { return voice->IsPlayEnd(); }, "the line's end", 10);
    voice->PlayAndPauseVoice();
    EXPECT_FALSE(voice->IsPlayEnd()) << "the last line again";
}

// Lines queued behind a playing one follow it in turn; a pause holds the queue, a play request meanwhile sounds at
// once, and playing anew drops what waits.
TEST(AudioTextController, QueuedLinesFollowInTurnAndAPauseHoldsThem) {
    Driver driver;
    driver.scene(R"(
- Voice: {AudioSource: {}, AudioTextController: {audioClipsVoice: [stage_shutter, stage_button, stage_shutter],
                                                 panelDialogue: ~, textDialogue: ~}}
)",
                 {"stage_menu"});
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Voice");
    List<int> heard;
    // Steps until nothing plays, for at most 600 frames, and notes the current line only when it
    // changes. It stops at the first frame in which IsPlayEnd is true, so a full list also shows
    // that queued lines follow without such a gap.
    const auto listen = [&] {
        for (int frame = 0; frame < 60 * 10 && !voice->IsPlayEnd(); ++frame) {
            if (heard.empty() || heard.last() != voice->currentAudioVoice) heard.add(voice->currentAudioVoice);
            driver.step();
        }
    };
    voice->PlayAudioAndQueue(0);
    voice->PlayAudioAndQueue(1);
    voice->PlayAudioAndQueue(2);
    EXPECT_EQ(voice->currentAudioVoice, 0) << "a queued line does not cut in";
    listen();
    EXPECT_EQ(heard, List<int>({0, 1, 2}));
    EXPECT_TRUE(voice->queueClip.empty());

    voice->PlayAudioAndQueue(0);
    voice->PlayAudioAndQueue(1);
    driver.wait(0.05f);
    voice->Pause();
    EXPECT_TRUE(voice->IsPlayEnd()) << "a paused line counts as ended";
    voice->StopVoice();
    EXPECT_EQ(voice->queueClip.size(), 1) << "stopping a paused line keeps its queue";
    voice->PlayAudioAndQueue(2);
    EXPECT_EQ(voice->currentAudioVoice, 2) << "nothing plays, so it sounds at once";
    driver.waitFor([&] { return voice->IsPlayEnd(); }, "the line's end", 10);
    // Gives the waiting line time to start if the pause no longer held it; it may move only after
    // Resume.
    driver.wait(0.5f);
    EXPECT_EQ(voice->currentAudioVoice, 2) << "the queue waits for the resume";
    voice->Resume();
    driver.step();
    EXPECT_EQ(voice->currentAudioVoice, 1);

    voice->PlayAudioAndQueue(0);
    voice->StopAndPlayAudio(2);
    EXPECT_TRUE(voice->queueClip.empty());
    heard.clear();
    listen();
    EXPECT_EQ(heard, List<int>({2}));
}

// A move ends exactly on its goal after its seconds, stands still while time does, and a second one started during
// the first starts from where the first has brought the node.
TEST(LerpPosition, EndsOnItsGoalInItsSecondsAndHoldsWhileTimeStands) {
    // The AudioSource is on the node only as a component that can run the routines. Ten units in
    // two seconds put the walk at 5 after the first second.
    Driver driver;
    driver.scene("- Rig: {position: [0, 1, 0], AudioSource: {}}", {"stage_menu"});
    const Ref<Node> rig = driver.find("Rig");
    const Ref<AudioSource> host = driver.get<AudioSource>("Rig");
    const RoutineHandle walk = host->run(LerpPosition(rig, {0, 1, 10}, 2));
    driver.wait(1);
    EXPECT_NEAR(rig->localPosition().z, 5, 0.2f);
    // The driver goes on stepping frames while the scale is 0, so a move that counted real time or
    // frames would reach its goal here.
    Time::setScale(0);
    driver.wait(1);
    EXPECT_NEAR(rig->localPosition().z, 5, 0.2f) << "time stands, and the walk with it";
    Time::setScale(1);
    // One second and 1.1 s of running time exceed the two seconds. The goal is then compared
    // exactly, so the last step has to set it and not merely come near.
    driver.wait(1.1f);
    EXPECT_FALSE(walk.isRunning());
    EXPECT_EQ(rig->localPosition(), Vec3(0, 1, 10));

    host->run(LerpPosition(rig, {4, 1, 10}, 2));
    driver.wait(1);
    // Both moves now write the position. This one ends after half a second at z = 0, while the
    // first has about a second left and goes on writing until it lands on its own goal with z =
    // 10.
    host->run(LerpPosition(rig, {4, 1, 0}, 0.5f));
    driver.wait(1.1f);
    EXPECT_EQ(rig->localPosition(), Vec3(4, 1, 10)) << "the first, longer move lands last";
    host->run(LerpRotation(rig, Quat::euler({0, 90, 0}), 0.5f, MoveSpace::World));
    driver.wait(0.6f);
    EXPECT_NEAR(rig->euler().y, 90, 0.01f);
}

// Subtitles for some lines only: each with its panel size, one that goes with its line's end, one after a time
// while its line goes on; a line without one hides the panel at once and gives it the plain size.
TEST(AudioTextController, SubtitlesOfChosenLinesKeepTheirSizesAndGoByTheirRules) {
    Driver driver;
    driver.scene(R"(
- Voice:
    AudioSource: {}
    AudioTextController:
      audioClipsVoice: [stage_button, stage_shutter, stage_bgm]
      textLines: [1, 2]
      textVoice: [찰칵, 음악]
      textPanelSizes: [[500, 100], [300, 80]]
      plainPanelSize: [900, 200]
      textSeconds: [0, 0.3]
      linesEndHiding: [1]
      newLineHidesPanel: true
      panelDialogue: Panel
      textDialogue: Panel/Text
- Screen: {use: theme/canvas, children: [{Panel: {size: [10, 10], active: false, children: [{Text: {use: theme/label, text: ""}}]}}]}
)",
                 {"stage_menu"});
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Voice");
    const Ref<Node> panel = driver.find("Panel");
    const auto size = [&] { return panel->get<UiRect>()->size(); };
    voice->PlayVoice(1);
    EXPECT_TRUE(panel->active());
    EXPECT_EQ(driver.get<Text>("Panel/Text")->text(), "찰칵");
    EXPECT_EQ(size(), Vec2(500, 100));
    driver.waitFor([&] { return voice->IsPlayEnd(); }, "the shutter's end", 5);
    driver.step();
    EXPECT_FALSE(panel->active()) << "its line's end takes it";

    voice->PlayVoice(2);
    EXPECT_EQ(size(), Vec2(300, 80));
    // The subtitle's limit of 0.3 s lies between the two checks, at about 0.2 and 0.4 s, while the
    // clip itself is longer than both.
    driver.wait(0.2f);
    EXPECT_TRUE(panel->active());
    driver.wait(0.2f);
    EXPECT_FALSE(panel->active()) << "gone after its seconds";
    EXPECT_FALSE(voice->IsPlayEnd()) << "while the line goes on";

    // Puts a subtitle up again, so the line without one has a visible panel and a size of its own
    // to replace.
    voice->PlayVoice(1);
    voice->PlayVoice(0);
    EXPECT_FALSE(panel->active()) << "a line without a subtitle hides the last one";
    EXPECT_EQ(size(), Vec2(900, 200));
}

// Hidden until a switch; a shown-once cycle flashes twice and stops; the stop hides it and clears the switches.
TEST(OutlineBlink, FlashesTwiceACycleAndStopsHidden) {
    // The outline is hidden through its alpha alone, and the red is kept.
    Driver driver;
    driver.scene(
        "- Tag: {use: theme/canvas, children: [{Plate: {box: white, size: [200, 80], UiOutline: {color: "
        "\"#ff0000\"}, OutlineBlink: {outline: .}}}]}",
        {"stage_menu"});
    const Ref<UiOutline> outline = driver.get<UiOutline>("Plate");
    const Ref<OutlineBlink> blink = driver.get<OutlineBlink>("Plate");
    driver.step();
    EXPECT_EQ(outline->color, Color(1, 0, 0, 0));
    blink->blinkTwiceWhenShown = true;
    List<float> seen;
    // Reads the alpha in the middle of each half second: shown at 0.25 s, hidden at 0.75, shown at
    // 1.25, hidden at 1.75. The last two readings show that no third flash comes.
    for (int i = 0; i < 6; ++i) {
        driver.wait(0.25f);
        seen.add(outline->color.a);
        driver.wait(0.25f);
    }
    EXPECT_EQ(seen, (List<float>{1, 0, 1, 0, 0, 0})) << "two flashes, then spent";
    // This switch is set before the node is hidden and still works after it is shown again, unlike
    // the shown-twice one, which is spent after its two flashes.
    blink->blinkContiuous = true;
    driver.find("Plate")->hide();
    driver.find("Plate")->show();
    driver.wait(0.25f);
    EXPECT_EQ(outline->color.a, 1);
    blink->StopBlink();
    driver.wait(1.5f);
    EXPECT_EQ(outline->color.a, 0);
    EXPECT_FALSE(blink->blinkContiuous || blink->blinkTwiceWhenShown);
}

// Red to nearly green in 1.3 s, held there, back to nearly red by 2.6 s; hidden and shown, it starts again.
TEST(SpriteOutline, SwingsBetweenRedAndGreenWhileShown) {
    // The checks stand at about 1.2 and 2.5 s, shortly before each end of the swing, where the two
    // channels are close to 0.9 and 0.1.
    Driver driver;
    driver.scene(
        "- Tag: {use: theme/canvas, children: [{Plate: {box: white, size: [200, 80], UiOutline: {}, "
        "SpriteOutline: {}}}]}",
        {"stage_menu"});
    const Ref<UiOutline> outline = driver.get<UiOutline>("Plate");
    driver.step();
    EXPECT_EQ(outline->color, Color(1, 0, 0, 1));
    driver.wait(1.2f);
    EXPECT_NEAR(outline->color.g, 0.9f, 0.01f);
    EXPECT_NEAR(outline->color.r, 0.1f, 0.01f);
    driver.wait(1.3f);
    EXPECT_NEAR(outline->color.r, 0.9f, 0.01f);
    driver.find("Plate")->hide();
    driver.find("Plate")->show();
    driver.wait(0.2f);
    EXPECT_LT(outline->color.g, 0.25f) << "a new swing starts from red";
}

// The eye is placed before the sign, then beside and above it, then beyond and below it. A dot
// product of 1 with the direction to the eye means the sign points straight at it, and a level
// right axis means it has not rolled.
TEST(LookAtCamera, PointingAtTheCameraFollowsItAsItMoves) {
    Driver driver;
    driver.scene(R"(
- Eye: {position: [0, 1, 0], tag: MainCamera, Camera: {}}
- Sign: {position: [0, 1, 5], LookAtCamera: {cameraToLook: Eye, pointsAtCamera: true}}
)",
                 {"stage_menu"});
    const Ref<Node> sign = driver.find("Sign");
    const Ref<Node> eye = driver.find("Eye");
    for (const Vec3 place : {Vec3(0, 1, 0), Vec3(4, 3, 5), Vec3(-2, 0, 9)}) {
        eye->setPosition(place);
        driver.step();
        EXPECT_NEAR(dot(sign->forward(), (place - sign->position()).normalized()), 1, 1e-4f);
        EXPECT_NEAR(sign->right().y, 0, 1e-4f) << "upright";
    }
}

// Strokes start on the model, since it carries the collider. The turn, the scale limits and the
// move while re-posing are tried in that order on the same model, so each part starts from what
// the last one left.
TEST(ArGestureController, TurnsWithoutTippingItsBackDownPinchesWithinLimitsAndMovesWhileReposing) {
    Driver driver;
    driver.scene(R"(
- Rig: {children: [{Camera: {tag: MainCamera, Camera: {}}}]}
- Model: {shape: cube, position: [0, 0, 5], collider: box}
- Gestures: {ArGestureController: {arObject: Model, cameraParent: Rig}}
)",
                 {"stage_menu"});
    const Ref<ArGestureController> gestures = driver.get<ArGestureController>("Gestures");
    const Ref<Node> model = driver.find("Model");
    driver.stroke("Model", {{200, 0}});
    EXPECT_NE(model->rotation(), Quat()) << "a sideways drag turns it";
    // One of the three drags may be stopped by the limit and change nothing, so it is enough that
    // any of them has tilted the model.
    bool tilted = false;
    // One drag up and two down, so the tilt passes its starting point and is pushed against the
    // limit on either side.
    for (const Vec2 move : {Vec2(0, 400), Vec2(0, -400), Vec2(0, -400)}) {
        const Vec3 forward = model->forward();
        driver.stroke("Model", {move});
        tilted = tilted || model->forward().y != forward.y;
        const Vec3 back = -model->forward();
        EXPECT_GE(back.y, -1e-3f) << "its back never points down";
        EXPECT_LT(dot(back, Vec3::forward), 0) << "its back faces the camera's side";
    }
    EXPECT_TRUE(tilted);
    // Four pinches by a factor of 4 would give 256 if nothing stopped them. The limit is 2, with a
    // small margin for rounding; six pinches by 0.1 press against 0.5 in the same way.
    for (int i = 0; i < 4; ++i) driver.pinch(4);
    EXPECT_GT(model->localScale().x, 1.5f);
    EXPECT_LE(model->localScale().x, 2.0001f);
    for (int i = 0; i < 6; ++i) driver.pinch(0.1f);
    EXPECT_LT(model->localScale().x, 0.7f);
    EXPECT_GE(model->localScale().x, 0.4999f);
    gestures->ReturnSize();
    EXPECT_EQ(model->localScale(), Vec3::one);

    gestures->StartRePose();
    const Vec3 before = model->position();
    driver.stroke("Model", {{100, 0}});
    EXPECT_GT(model->position().x, before.x) << "re-posing moves it with the finger";
    // Taken after the first move of re-posing, so the exact comparison shows that a vertical drag,
    // which tilted the model before, leaves its rotation alone now.
    const Quat turned = model->rotation();
    driver.stroke("Model", {{0, 100}});
    EXPECT_EQ(model->rotation(), turned) << "no turning while re-posing";
}

// Three cases: without a gyroscope a still finger clicks and one that moves 40 does not, because
// dragging is then the way to look around; with a gyroscope the same movement still clicks.
TEST(CustomVizoPointerInputModule, WithoutAGyroscopeOnlyAStillFingerClicks) {
    struct Row {
        bool gyroscope;
        float move;
        bool clicks;
    };
    for (const Row& row : {Row{false, 0, true}, Row{false, 40, false}, Row{true, 40, true}}) {
        Driver driver;
        // Set before the scene is built, so the module finds the right device whenever it asks.
        Device::profile().gyroscope = row.gyroscope;
        driver.scene(R"(
- EventSystem: {EventSystem: {}, stage_menu.CustomVizoPointerInputModule: {}}
- UI:
    use: theme/canvas
    children:
      - Press: {use: theme/button, text: 누르기, click: Said.text = 눌렀어요}
      - Said: {use: theme/label, text: 아직, anchor: top}
)",
                     {"stage_menu"});
        driver.stroke("Press", {{row.move, 0}});
        EXPECT_EQ(driver.text("Said") == "눌렀어요", row.clicks) << row.gyroscope << " " << row.move;
    }
}

/// A stage-menu gaze head with its ring, before a world canvas ahead that holds `panel`.
String gazeScene(const String& panel) {
    // `panel` is a list in flow form, pasted in as the value of `children` and closed by the brace
    // behind it. The text ends with a line break at the top level, so a test can append further
    // nodes to it.
    return R"(
- EventSystem: {EventSystem: {}, stage_menu.CustomVizoPointerInputModule: {}}
- Head:
    position: [0, 1.6, 0]
    children:
      - Main Camera:
          tag: MainCamera
          Camera: {}
          children:
            - ReticlePointer: {CustomVizoReticlePointer: {gazeSlider: Reticle, overridePointerCamera: ~}}
- ReticleUI: {use: theme/camera_canvas, children: [{Reticle: {use: common/reticle_ring, GazeSlider: {}}}]}
- Panel: {use: common/gaze_canvas, position: [0, 1.6, 4], children: )" +
           panel + "}\n";
}

// The ring has to be partly full before the reticle goes, or the zero afterwards would say
// nothing. The first check comes without a frame in between, and the second, a second later, shows
// that the ring does not fill again.
TEST(CustomVizoPointerInputModule, SwitchingTheReticleOffEmptiesItsRingAtOnce) {
    Driver driver;
    driver.scene(gazeScene("[{Press: {use: theme/button, text: 누르기}}]"), {"stage_menu"});
    const Ref<Image> ring = driver.get<Image>("Reticle");
    driver.gaze("Press");
    driver.wait(0.8f);
    ASSERT_GT(ring->fillAmount(), 0.3f) << "the dwell is under way";
    driver.find("ReticlePointer")->hide();
    EXPECT_EQ(ring->fillAmount(), 0) << "no half-full ring is left behind with the gaze switched off";
    driver.wait(1);
    EXPECT_EQ(ring->fillAmount(), 0);
}

TEST(CustomVizoPointerInputModule, AHandControllerNeitherScrollsNorHoldsBackTheDwell) {
    Driver driver;
    driver.scene(gazeScene("[{Page: {box: white, EventTrigger: {}}}]"), {"stage_menu"});
    float scrolled = 0;
    int clicks = 0;
    // Adds up all sideways scrolling, so a single scroll event during the swipe is enough to fail
    // the check below.
    driver.get<EventTrigger>("Page")->scroll.add([&](Shared<PointerEvent> event) { scrolled += event->scroll.x; });
    driver.get<EventTrigger>("Page")->clicked.add([&] { ++clicks; });
    driver.gaze("Page");

    ControllerState& pad = Viewer::controller(0);
    pad.buttons = ControllerButton::touchPadTouch;
    // A swipe across the pad from 0.2 to 0.8, one position a frame. The touch button is never
    // released, so the finger also rests on the pad during the whole dwell.
    for (const float x : {0.2f, 0.4f, 0.6f, 0.8f}) {
        pad.touchPosition = {x, 0.5f};
        driver.step();
    }
    pad.buttonsDown = ControllerButton::touchPadClick;
    driver.step();
    pad.buttonsDown = 0;
    driver.wait(1.6f);
    EXPECT_EQ(scrolled, 0) << "a swipe on the pad scrolls nothing";
    EXPECT_EQ(clicks, 1) << "a held pad does not keep the dwell's click back";
}

// The second canvas gives the finger something to hold away from the gazed page, so the page is
// only ever clicked by the dwell.
TEST(CustomVizoPointerInputModule, AHeldFingerStopsTheDwellWhereItStands) {
    Driver driver;
    driver.scene(gazeScene("[{Page: {box: white, EventTrigger: {}}}]") +
                     "- Corner: {use: theme/canvas, children: [{Note: {use: theme/label, text: 손, anchor: top}}]}\n",
                 {"stage_menu"});
    int clicks = 0;
    driver.get<EventTrigger>("Page")->clicked.add([&] { ++clicks; });
    const Ref<Image> ring = driver.get<Image>("Reticle");
    driver.gaze("Page");
    driver.wait(1);
    const float reached = ring->fillAmount();
    ASSERT_GT(reached, 0.5f) << "the dwell is under way";
    // The dwell takes 1.5 s and has run for about one. Were it to go on under the finger, it would
    // click within this second.
    driver.hold("Note", 1);
    EXPECT_EQ(clicks, 0) << "no dwell click while the finger is down";
    EXPECT_NEAR(ring->fillAmount(), reached, 0.05f) << "the ring stands still with the dwell";
    // Adds up to about 1.3 s of dwell, still short of the 1.5; the next 0.4 s bring it to 1.7 and
    // so past the click.
    driver.wait(0.3f);
    EXPECT_EQ(clicks, 0) << "the lifted finger lets the dwell go on, not click at once";
    driver.wait(0.4f);
    EXPECT_EQ(clicks, 1) << "the dwell ends half a second after the finger is lifted";
}

// The grade six lessons' form: the gaze goes on under a held finger, its event has no hand, a press on something
// draggable logs "Drag", and the ring is left as it stands when the reticle goes.
TEST(CustomVizoPointerInputModule, TheEarlierFormDwellsUnderAHeldFingerAndLogsADragTarget) {
    Driver driver;
    String scene = gazeScene("[{Page: {box: white, EventTrigger: {}}}]") +
                   "- Corner: {use: theme/canvas, children: [{Note: {use: theme/button, text: 손, anchor: top}}]}\n";
    // The count is the length of the text being replaced, 32 characters, as 19 is for the slider
    // below. If the wording in gazeScene changes, these numbers have to change with it.
    scene.replace(scene.find("CustomVizoPointerInputModule: {}"), 32,
                  "CustomVizoPointerInputModule: {fingerHoldsGaze: false, plainEventData: true, logsDrag: true}");
    scene.replace(scene.find("gazeSlider: Reticle"), 19, "gazeSlider: Reticle, emptiesSlider: false");
    driver.scene(scene, {"stage_menu"});
    Log::record();
    // Counted from here on, so "Drag" entries that are already in the log do not matter.
    const int drags = Log::count("Drag");
    int clicks = 0;
    driver.get<EventTrigger>("Page")->clicked.add([&] { ++clicks; });
    const Ref<CustomVizoPointerInputModule> module = driver.get<CustomVizoPointerInputModule>("EventSystem");

    driver.tap("Note");
    EXPECT_EQ(Log::count("Drag"), drags) << "a button is nothing to drag";
    driver.gaze("Page");
    driver.wait(0.5f);
    EXPECT_TRUE(module->isPointerOverUi(-1)) << "the gaze's id is the mouse's";
    EXPECT_FALSE(module->isPointerOverUi(0)) << "and never a finger's";
    // Half a second of gaze and 1.2 s of holding make 1.7 s, more than the dwell of 1.5, so the
    // click has to fall while the finger is down.
    driver.hold("Note", 1.2f);
    EXPECT_EQ(clicks, 1) << "the dwell ended under the finger";
    // Unlike the button, the page carries an EventTrigger, which counts as something draggable, so
    // pressing it adds one entry.
    driver.tap("Page");
    EXPECT_EQ(Log::count("Drag"), drags + 1);

    // Builds the scene again, so the second half starts with a fresh dwell and an empty ring.
    driver.scene(scene, {"stage_menu"});
    driver.gaze("Page");
    driver.wait(0.8f);
    const float reached = driver.get<Image>("Reticle")->fillAmount();
    ASSERT_GT(reached, 0.3f);
    driver.find("ReticlePointer")->hide();
    driver.wait(0.2f);
    EXPECT_NEAR(driver.get<Image>("Reticle")->fillAmount(), reached, 0.05f) << "the ring stays where the dwell stood";
}

/// A lesson whose back key pauses it with the quit question.
constexpr const char* quitLesson = R"(
- Lesson:
    StageController:
      backKey: PausePanel
      quitPausesTime: true
      playsIntro: false
      others: ~
      panelQuitConfirm: QuitCanvas
      buttonQuitNo: ButtonQuitNo
- QuitCanvas: {use: theme/canvas, active: false, children: [{Popup: {use: stage_menu/quit_panel}}]}
)";

// Follows the panel and the time scale through show, No, show and hide. The No button hides the
// panel without the key, so the key has to go by the panel's real state; a remembered one would
// make the next press hide instead of show.
TEST(StageController, ABackKeyThatPausesFollowsTheQuitPanelAfterItsNoButton) {
    Driver driver;
    driver.scene(quitLesson, {"stage_menu"});
    driver.key("back");
    EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
    EXPECT_EQ(Time::scale(), 1);
    driver.key("back");
    EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?")) << "after the no button the key shows the panel again";
    EXPECT_EQ(Time::scale(), 0);
    driver.key("back");
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
    EXPECT_EQ(Time::scale(), 1) << "and hides it with time running";
}

// The quit question reads where the pupil looks: before the eyes in the viewer, which draws no overlay, where its No,
// touched where the eyes show it, lets time run again; and back on the flat screen over it, as an overlay again.
TEST(StageController, TheQuitQuestionIsAnsweredInTheViewerAndOnTheFlatScreen) {
    Driver driver;
    driver.scene(String("- Eye: {tag: MainCamera, Camera: {}}\n") + quitLesson, {"stage_menu"});
    // All four cases run in one scene, so each starts from what the one before it left. The flat
    // screen comes after the viewer both times, which checks that the canvas returns from camera
    // mode to an overlay.
    for (const auto [key, viewer] : {std::pair{BackKey::PausePanel, true}, std::pair{BackKey::PausePanel, false},
                                     std::pair{BackKey::TogglePanel, true}, std::pair{BackKey::TogglePanel, false}}) {
        SCOPED_TRACE(std::string(key == BackKey::PausePanel ? "pausing, " : "toggling, ") +
                     (viewer ? "in the viewer" : "on the flat screen"));
        driver.get<StageController>("Lesson")->backKey = key;
        Stereo::loadDevice(viewer ? "Cardboard" : "None");
        Stereo::setEnabled(viewer);
        // Lets a frame pass, so the change of viewer is complete before the key is pressed.
        driver.step();
        driver.key("back");
        EXPECT_TRUE(driver.isVisible("학습을 종료하시겠습니까?"));
        EXPECT_EQ(driver.get<Canvas>("QuitCanvas")->mode(), viewer ? CanvasMode::Camera : CanvasMode::Overlay);
        // In the viewer the canvas stands before the eyes, so the tap has to land where the camera
        // shows the button. The time scale is checked after it for both kinds of back key.
        driver.tap("아니요");
        EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
        EXPECT_EQ(Time::scale(), 1);
    }
}

// With a gyroscope the headset view comes on with head tracking; without one the screen stays
// single and a finger turns the view. The reticle is shown in both cases.
TEST(VrModeSelect, ChoosesTheViewerAndTheLookByTheGyroscopeAndSwitchesStereoAFrameLater) {
    for (const bool gyroscope : {true, false}) {
        Driver driver;
        Device::profile().gyroscope = gyroscope;
        driver.scene(R"(
- Rig:
    GyroController: {enabled: false}
    WithoutGyroController: {enabled: false}
    children: [{Camera: {tag: MainCamera, Camera: {}}}]
- Reticle: {active: false}
- Gauge: {active: false}
- Modes: {VrModeSelect: {vizoRecticlePointer: Reticle, canvasReticleTimer: Gauge, others: ~}}
)",
                     {"stage_menu"});
        const Ref<VrModeSelect> modes = driver.get<VrModeSelect>("Modes");
        modes->gyroController = driver.get<GyroController>("Rig");
        modes->withoutGyroController = driver.get<WithoutGyroController>("Rig");
        modes->SelectModeHMD();
        // Read before any frame has passed: switching the view takes at least until the next one,
        // so a caller cannot count on it right after the call.
        EXPECT_FALSE(Stereo::enabled()) << "not in the same frame";
        driver.step();
        EXPECT_EQ(Stereo::enabled(), gyroscope);
        EXPECT_EQ(Stereo::isLoaded("cardboard"), gyroscope);
        EXPECT_EQ(modes->gyroController->enabled(), gyroscope);
        EXPECT_EQ(modes->withoutGyroController->enabled(), !gyroscope) << "a finger turns the view";
        EXPECT_TRUE(driver.find("Reticle")->activeInHierarchy());
        // Going back to the choice has to undo everything the headset mode switched on: the stereo
        // view, the reticle and the gyroscope look.
        modes->ShowModeSelect();
        driver.step();
        EXPECT_FALSE(Stereo::enabled());
        EXPECT_FALSE(driver.find("Reticle")->activeInHierarchy());
        EXPECT_FALSE(modes->gyroController->enabled());
    }
}

// With `headTrackingOnly` the viewer's device is loaded while stereo stays off, so the head can be
// tracked in a single picture.
TEST(VrModeSelect, WithTheLooksOnlyAVideoIsLookedAroundInTheSingleViewAndPausingStopsBothLooks) {
    for (const bool gyroscope : {true, false}) {
        Driver driver;
        Device::profile().gyroscope = gyroscope;
        driver.scene(R"(
- Rig:
    GyroController: {enabled: false}
    WithoutGyroController: {enabled: false}
    children: [{Camera: {tag: MainCamera, Camera: {}}}]
- Modes: {VrModeSelect: {gyroController: Rig, withoutGyroController: Rig, headTrackingOnly: true, others: ~}}
)",
                     {"stage_menu"});
        const Ref<VrModeSelect> modes = driver.get<VrModeSelect>("Modes");
        modes->ResumeVR();
        driver.step();
        EXPECT_FALSE(Stereo::enabled()) << gyroscope;
        EXPECT_TRUE(Stereo::isLoaded("cardboard")) << gyroscope;
        EXPECT_EQ(modes->gyroController->enabled(), gyroscope);
        EXPECT_EQ(modes->withoutGyroController->enabled(), !gyroscope);
        // Turns the rig by hand, so the identity rotation after the pause shows a real reset and
        // not a rig that never moved.
        driver.find("Rig")->setLocalEuler(Vec3(10, 40, 0));
        modes->PauseVR();
        driver.step();
        EXPECT_FALSE(modes->gyroController->enabled());
        EXPECT_FALSE(modes->withoutGyroController->enabled()) << "a finger no longer turns the view";
        EXPECT_EQ(driver.find("Rig")->localRotation(), Quat());
    }
}

TEST(ArrowDirectionController, ShowsWhileAPanelIsOutOfViewAndHidesForAnInactiveOne) {
    Driver driver;
    driver.scene(R"(
- Eye: {tag: MainCamera, Camera: {}}
- Sign: {use: theme/world_canvas, position: [0, 0, 4], children: [{Card: {box: white, size: [400, 300]}}]}
- Arrow: {children: [{Tip: {shape: cone, scale: 0.1}}]}
- Guide: {ArrowDirectionController: {lookCamera: Eye, arrowRotationRoot: Arrow, targetRenderer: ~, targetPlacard: ~}}
)",
                 {"stage_menu"});
    const Ref<ArrowDirectionController> guide = driver.get<ArrowDirectionController>("Guide");
    guide->SetTargetRect(&UiRect::of(*driver.find("Card")));
    const Ref<Node> sign = driver.find("Sign"), arrow = driver.find("Arrow");
    // Half past the right edge of the view, whatever the screen's width.
    const Ref<Camera> eye = driver.get<Camera>("Eye");
    // Half the view's width at distance d is d * tan(fov / 2) * aspect. At distance 4 with a field
    // of view of 60 degrees and an aspect of 2 that is about 4.62, so the card's centre lies on
    // the edge and half of it outside.
    const Vec3 onTheEdge(4 * std::tan(toRadians(eye->fieldOfView / 2)) * eye->aspect(), 0, 4);
    struct Row {
        Vec3 at;
        bool fully;
        bool shown;
    };
    // In the middle the arrow is hidden, behind the eye it is shown. On the edge the answer
    // depends on `isImageFullyNeed`: a half-visible card is out of view when all of it is needed
    // and in view when a part is enough.
    for (const Row& row : {Row{{0, 0, 4}, true, false}, Row{{0, 0, -4}, true, true}, Row{onTheEdge, true, true},
                           Row{onTheEdge, false, false}}) {
        sign->setPosition(row.at);
        guide->isImageFullyNeed = row.fully;
        driver.step();
        EXPECT_EQ(arrow->active(), row.shown) << toText(row.at) << " " << row.fully;
    }
    // The direction last used for the card at the right edge. Straight behind the eye there is no
    // side to point to, so the arrow has to keep this rotation instead of jumping.
    const Quat toTheSide = arrow->rotation();
    sign->setPosition({0, 0, -4});
    driver.step();
    EXPECT_TRUE(arrow->active());
    EXPECT_LT(angleBetween(arrow->rotation(), toTheSide), 0.01f) << "straight behind, the arrow keeps its way";
    sign->hide();
    driver.step();
    EXPECT_FALSE(arrow->active()) << "an inactive target hides the arrow";
}

// In the view of the look camera counts, whatever stands before the model and whichever camera draws it.
TEST(ArrowDirectionController, InViewModeAModelCountsAsSeenInsideTheLookCamerasView) {
    // The second camera stands at z = 20 and looks back, so it sees the ball behind the eye. A
    // check that asks whether any camera draws the ball would hide the arrow in that case.
    Driver driver;
    driver.scene(R"(
- Eye: {tag: MainCamera, Camera: {}}
- Other: {position: [0, 0, 20], rotation: [0, 180, 0], Camera: {}}
- Wall: {shape: cube, size: [6, 6, 0.2], position: [0, 0, 3]}
- Ball: {shape: sphere, size: 0.5, position: [0, 0, 6]}
- Arrow: {children: [{Tip: {shape: cone, scale: 0.1}}]}
- Guide: {ArrowDirectionController: {lookCamera: Eye, arrowRotationRoot: Arrow, targetRenderer: Ball, targetPlacard: ~,
                                     modelSeenInView: true}}
)",
                 {"stage_menu"});
    const Ref<Node> ball = driver.find("Ball"), arrow = driver.find("Arrow");
    struct Row {
        Vec3 at;
        bool shown;
    };
    // Behind the wall; behind the eye, where only the other camera sees it; off to the side of both.
    for (const Row& row : {Row{{0, 0, 6}, false}, Row{{0, 0, -4}, true}, Row{{40, 0, 6}, true}}) {
        ball->setPosition(row.at);
        driver.step();
        EXPECT_EQ(arrow->active(), row.shown) << toText(row.at);
    }
    ball->hide();
    driver.step();
    EXPECT_FALSE(arrow->active()) << "an inactive target hides the arrow";
}

// Without `textActivity` the labels come from the default prefix and the number, and the plates
// take the unselected sprite's size, 48 by 48 here, whatever the label's width.
TEST(StageMenu, NumberedStagesTakeTheirPlatesSizeAndTheCurrentOneCannotBeClickedAgain) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Bar:
          anchor: top-fill
          size: [0, 56]
          StageMenu: {numberedStages: 3, isButtonNeed: true, stageTextFont: ~, spriteConnector: stage_connector,
                      spriteIntroduce: ~, spriteStageUnselected: step_plate_off, spriteStageSelected: stage_plate_on}
)",
                 {"stage_menu"});
    const Ref<StageMenu> menu = driver.get<StageMenu>("Bar");
    ASSERT_EQ(menu->listStageText.size(), 3);
    // No introduction is built here, as `isCreateIntroduce` is off by default, so the count is one
    // less than for a named bar of the same length.
    EXPECT_EQ(driver.find("Bar")->childCount(), 3 + 2) << "three stages and two connectors";
    EXPECT_EQ(menu->listStageText[2]->text(), "활동3");
    EXPECT_EQ(UiRect::of(menu->listStageImage[0]->node()).size(), Vec2(48, 48)) << "as large as the plate";
    List<int> heard;
    StageMenu::OnStageChanged().add([&](int stage) { heard.add(stage); });
    driver.tap("활동2");
    EXPECT_EQ(heard, List<int>{2});
    EXPECT_EQ(menu->listStageText[1]->color, lit);
    EXPECT_FALSE(menu->listStageButton[1]->interactable) << "the current stage";
    EXPECT_TRUE(menu->listStageButton[0]->interactable && menu->listStageButton[2]->interactable);
    EXPECT_FALSE(menu->listStageImage[1]->sliced);
    // No stage has the number 0, so the pass that lights none also makes all buttons clickable
    // again.
    menu->ChangeStageMenu(0);
    for (const Ref<Button>& button : menu->listStageButton) EXPECT_TRUE(button->interactable);
}

// The two classes differ only in their colours here, both for off and for on. Exact comparison
// works because the expected values are written as the same division by 255.
TEST(ToggleTextColor, SideAndCategoryLabelsFollowTheirToggles) {
    Driver driver;
    driver.scene(R"(
- UI:
    use: theme/canvas
    ColumnLayout: {}
    children:
      - Side: {use: theme/toggle, text: 지도, LeftTogglesTextColor: {ToggleButton: Side, ToggleText: Side/Label}}
      - Category: {use: theme/toggle, text: 인구, CategoryTogglesTextColor: {ToggleButton: Category, ToggleText: Category/Label}}
)",
                 {"stage_menu"});
    const auto colour = [&](const char* label) { return driver.get<Text>(label)->color; };
    driver.step();
    EXPECT_EQ(colour("Side/Label"), Color(1, 1, 1));
    EXPECT_EQ(colour("Category/Label"), Color(143 / 255.0f, 143 / 255.0f, 143 / 255.0f));
    driver.tap("지도");
    driver.tap("인구");
    EXPECT_EQ(colour("Side/Label"), Color(81 / 255.0f, 187 / 255.0f, 1));
    EXPECT_EQ(colour("Category/Label"), Color(10 / 255.0f, 159 / 255.0f, 1));
}

// The first tracked marker is fixed at the origin and everything else, the camera included, is
// placed in relation to it.
TEST(ImageTrackerBehaviourCustom, WithFirstTargetTheFirstTrackedMarkerStaysAndTheCameraMoves) {
    Driver driver;
    driver.launchFixture("frameworks/stage_menu/fixtures/two_markers");
    driver.wait(0.2f);
    const Ref<ImageTrackerBehaviourCustom> tracker = driver.get<ImageTrackerBehaviourCustom>("ARCamera");
    const Ref<ImageTargetControllerCustom> leaf = driver.get<ImageTargetControllerCustom>("Leaf");
    const Ref<ImageTargetControllerCustom> stone = driver.get<ImageTargetControllerCustom>("Stone");
    driver.marker("Leaf", -1, 0);
    driver.marker("Stone", 1, 0);
    driver.wait(0.5f);
    ASSERT_TRUE(leaf->Tracked && stone->Tracked);
    // Either marker may have become the centre, so the other one is worked out from the result
    // instead of being assumed.
    const Ref<ImageTargetControllerCustom> centre = tracker->CenterImageTarget;
    ASSERT_TRUE(centre);
    const Ref<ImageTargetControllerCustom> other = centre == leaf ? stone : leaf;
    EXPECT_EQ(centre->node().position(), Vec3()) << "the centre stays at the origin";
    EXPECT_GT(distance(other->node().position(), Vec3()), 0.5f) << "the other lies beside it";
    EXPECT_GT(distance(driver.find("ARCamera")->position(), Vec3()), 0.5f) << "the camera moves instead";

    // Takes both markers away and shows only the one that was not the centre, so the centre has to
    // change for the check below to hold.
    driver.marker("-");
    driver.marker(other == leaf ? "Leaf" : "Stone", 1, 0);
    driver.wait(0.5f);
    EXPECT_EQ(tracker->CenterImageTarget, other) << "the centre is chosen anew in each frame";
    EXPECT_EQ(other->node().position(), Vec3());
}

TEST(ImageTrackerBehaviourCustom, TracksAgainOnBeingEnabledOnlyWhenItStartsOnEnable) {
    Driver driver;
    driver.launchFixture("frameworks/stage_menu/fixtures/two_markers");
    driver.wait(0.2f);
    const Ref<ImageTrackerBehaviourCustom> tracker = driver.get<ImageTrackerBehaviourCustom>("ARCamera");
    ASSERT_TRUE(tracker->isRunning());
    // The first pass leaves the tracker enabled but stopped, so in the second the start can only
    // come from being enabled again.
    for (const bool startsOnEnable : {false, true}) {
        tracker->startsOnEnable = startsOnEnable;
        tracker->setEnabled(false);
        EXPECT_FALSE(tracker->isRunning());
        tracker->setEnabled(true);
        EXPECT_EQ(tracker->isRunning(), startsOnEnable);
    }
}

// Calls the controller's steps directly, with no tracker in the scene. The holder stands at z = 1,
// so that poses in the parent's space and in the world give different numbers.
TEST(ImageTargetControllerCustom, ItsOptionsPlaceFoundTrackedAndLostContentAsEachLessonWants) {
    Driver driver;
    driver.scene(R"(
- Holder:
    position: [0, 0, 1]
    children:
      - Target:
          ImageTargetControllerCustom: {ImageTracker: ~, parentController: ~, targetType: Cloud, firstShownChild: 1,
                                        lostPose: Local, trackingLostPosition: [0, 0, 10], trackingLostScale: [2, 2, 2]}
          children: [{First: {active: false}}, {Second: {active: false}}, {Third: {active: false}}]
)",
                 {"stage_menu"});
    const Ref<ImageTargetControllerCustom> target = driver.get<ImageTargetControllerCustom>("Target");
    // Together with `firstShownChild: 1` this selects a window of one child starting at index 1,
    // which is Second alone.
    target->shownChildren = 1;
    target->OnFound();
    EXPECT_FALSE(driver.find("First")->active()) << "shown from the second child on";
    EXPECT_TRUE(driver.find("Second")->active());
    EXPECT_FALSE(driver.find("Third")->active()) << "one child only";

    target->TargetSize = 2;
    target->xFlip = true;
    const Mat4 pose = Mat4::compose(Vec3(0, 0, 3), Quat::euler(0, 30, 0));
    // Applied twice with the same pose, because a size or flip multiplied onto the current scale
    // would give 4 in the second pass, and the mirrored axis would turn positive again.
    for (int i = 0; i < 2; ++i) target->OnTracking(pose);
    EXPECT_EQ(driver.find("Target")->localScale(), Vec3(-2, 2, 2)) << "flipped and doubled, not compounded";

    target->OnLost();
    EXPECT_EQ(driver.find("Target")->localPosition(), Vec3(0, 0, 10));
    EXPECT_EQ(driver.find("Target")->position(), Vec3(0, 0, 11)) << "in its parent's space";
    EXPECT_EQ(driver.find("Target")->localScale(), Vec3(2, 2, 2));

    // The world form ignores the holder's offset, and the scale goes back to one in place of
    // `trackingLostScale`.
    target->lostPose = ImageTargetControllerCustom::LostPose::World;
    target->trackingLostPosition = Vec3(0, -0.33f, 2.11f);
    target->trackingLostRotation = Vec3(45, 0, 0);
    target->setIsTrackingPossible(false);
    EXPECT_EQ(driver.find("Target")->position(), Vec3(0, -0.33f, 2.11f)) << "parked";
    EXPECT_EQ(driver.find("Target")->localScale(), Vec3::one);
    // With the gate closed neither a tracked pose nor a loss may move the node from where it was
    // parked.
    target->OnTracking(pose);
    target->OnLost();
    EXPECT_EQ(driver.find("Target")->position(), Vec3(0, -0.33f, 2.11f)) << "the gate holds it there";

    List<bool> heard;
    // Added only now, so the list holds the one found and lost pair that follows and none of the
    // calls above.
    ImageTargetControllerCustom::OnTrackedChanged().add([&](bool tracked, bool) { heard.add(tracked); });
    target->setIsTrackingPossible(true);
    target->OnFound();
    target->OnLost();
    EXPECT_EQ(heard, (List<bool>{true, false}));
}

TEST(ImageTargetControllerCustom, SmoothingIgnoresJitterEasesMovesAndHoldsAgainstJumps) {
    Driver driver;
    driver.scene(R"(
- Board:
    ImageTargetControllerCustom: {ImageTracker: ~, parentController: ~, targetType: Cloud, smoothsTracking: true,
                                  tracksOnFound: true, trackingLostPosition: [0, 0, 1.7], trackingLostScale: [0.5, 0.5, 0.5]}
    children: [{Map: {}}]
)",
                 {"stage_menu"});
    const Ref<ImageTargetControllerCustom> board = driver.get<ImageTargetControllerCustom>("Board");
    const Ref<Node> node = driver.find("Board");
    const auto at = [](float x, float y, float z) { return Mat4::compose(Vec3(x, y, z), Quat()); };
    board->OnFound();
    EXPECT_TRUE(board->Tracked) << "found without the tracker";
    EXPECT_TRUE(board->lostCheck);
    struct Frame {
        Vec3 pose, expected;
        const char* why;
    };
    // The frames build on each other. The third asks for x = 0.1 from 0 and gets a fifth of the
    // way, 0.02; the fourth is about 0.5 or more off on all three axes at once, so the node stays
    // where it is.
    const Frame frames[] = {
        {{0, 0, 2}, {0, 0, 2}, "the first frame starts the smoothing"},
        {{0.05f, -0.05f, 2.05f}, {0, 0, 2}, "jitter below the threshold on every axis"},
        {{0.1f, 0, 2}, {0.02f, 0, 2}, "a fifth of an ordinary move"},
        {{0.6f, 0.5f, 2.5f}, {0.02f, 0, 2}, "a jump on all three axes is not followed"},
    };
    for (const Frame& frame : frames) {
        board->OnTracking(at(frame.pose.x, frame.pose.y, frame.pose.z));
        EXPECT_NEAR(distance(node->position(), frame.expected), 0, 1e-5f) << frame.why;
    }
    board->OnLost();
    EXPECT_FALSE(board->lostCheck);
    EXPECT_FALSE(board->preventShakingStarted);
    EXPECT_EQ(node->position(), Vec3(0, 0, 1.7f));
    EXPECT_EQ(node->localScale(), Vec3::one * 0.5f);
    // A new finding forgets the smoothed position, so the pose that was refused as a jump a moment
    // ago is now taken exactly.
    board->OnFound();
    board->OnTracking(at(0.6f, 0.5f, 2.5f));
    EXPECT_EQ(node->position(), Vec3(0.6f, 0.5f, 2.5f)) << "found again, the smoothing starts afresh";

    board->setIsTrackingPossible(false);
    // Even with the gate closed a loss still clears `lostCheck`. The scale stays at one, not the
    // 0.5 of a lost marker, which shows that the node itself was left alone.
    board->OnLost();
    EXPECT_FALSE(board->lostCheck) << "the gate leaves the flags to change";
    EXPECT_EQ(node->localScale(), Vec3::one) << "but holds the node";
}

// Follows one gated marker through hiding, showing and the dam mode. Each part depends on the lock
// and the pose left by the part before it.
TEST(ImageTargetControllerCustom, AGatedMarkerIsNeverSeenWhileLockedAndTheDamModeParksItApart) {
    Driver driver;
    driver.scene(R"(
- Target:
    ImageTargetControllerCustom: {ImageTracker: ~, parentController: ~, targetType: Cloud, gatesFound: true,
                                  trackingLostPosition: [0, 0, 2.6]}
    children: [{Content: {}}]
)",
                 {"stage_menu"});
    const Ref<ImageTargetControllerCustom> target = driver.get<ImageTargetControllerCustom>("Target");
    const Ref<Node> node = driver.find("Target");
    // The scale of 2 tells apart a node that took this pose from one that was parked, whose scale
    // is one.
    const Mat4 pose = Mat4::compose(Vec3(0.3f, 0, 3), Quat::euler(0, 30, 0), Vec3(2, 2, 2));
    driver.step();
    EXPECT_FALSE(driver.find("Content")->active()) << "hidden at the start";
    EXPECT_TRUE(target->isTrackingPossible()) << "but not locked";

    // Hiding the content and closing the gate go together here, as do showing it and opening the
    // gate below, so a caller does not set the two separately.
    target->HideChilden();
    EXPECT_FALSE(driver.find("Content")->active());
    EXPECT_FALSE(target->isTrackingPossible()) << "hiding locks a gated marker";
    target->OnFound();
    target->Tracked = true;  // as the tracker does after a found call
    target->OnTracking(pose);
    EXPECT_FALSE(target->Tracked) << "never seen while locked";
    EXPECT_FALSE(driver.find("Content")->active());

    target->ShowChildren();
    EXPECT_TRUE(driver.find("Content")->active());
    EXPECT_TRUE(target->isTrackingPossible());
    EXPECT_EQ(node->position(), Vec3(0, 0, 2.6f)) << "shown where a lost marker stands";

    target->setIsDamMode(true);
    EXPECT_EQ(node->position(), Vec3(0.25f, 0.7f, 0.88f));
    EXPECT_NEAR(node->euler().x, 71.8f, 1e-3f);
    EXPECT_FALSE(target->isTrackingPossible());
    // Opening the gate parks the node once more. In this mode it goes to the mode's own pose and
    // not to the lost position of z = 2.6.
    target->setIsTrackingPossible(true);
    EXPECT_EQ(node->position(), Vec3(0.25f, 0.7f, 0.88f)) << "parked at the pose of the mode";
    target->OnFound();
    target->Tracked = true;
    target->OnTracking(pose);
    EXPECT_EQ(node->localScale(), Vec3(2, 2, 2)) << "tracked where tracking is possible";
    target->setIsDamMode(false);
    EXPECT_EQ(node->localScale(), Vec3(2, 2, 2)) << "leaving the mode while tracked keeps the pose";
    // Leaving the mode moves the node to the lost pose only when the marker is not being tracked,
    // so the flag is cleared before trying it again.
    target->Tracked = false;
    target->setIsDamMode(false);
    EXPECT_EQ(node->position(), Vec3(0, 0, 2.6f));
    EXPECT_EQ(node->localScale(), Vec3::one);
}

TEST(ImageTargetControllerCustom, AChildMarkerLiesInItsParentsPlaneTurnedOnlyAboutItsNormal) {
    Driver driver;
    // The parent is moved but not turned, so its plane is the world's xy plane and the expected
    // numbers can be found by subtraction: 1.5 - 0.5 = 1 and 0.7 - 0.2 = 0.5, with the depth of 1
    // flattened to 0.
    driver.scene("- Parent: {position: [0.5, 0.2, 3], children: [{Child: {}}]}");
    const Ref<Node> parent = driver.find("Parent"), child = driver.find("Child");
    const Mat4 pose = Mat4::compose(Vec3(1.5f, 0.7f, 4), Quat::euler(20, 10, 35), Vec3(2, 2, 2));
    ImageTargetControllerCustom::SetMatrixOnTransform(*child, *parent, pose);
    EXPECT_EQ(child->localPosition(), Vec3(1, 0.5f, 0)) << "in the plane of the parent";
    const Vec3 euler = child->localEuler();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.y, 0, 1e-3f);
    EXPECT_NE(euler.z, 0) << "only the turn about the parent's normal is left";
    EXPECT_EQ(child->localScale(), Vec3(2, 2, 2));
}

// Plays the whole lesson of the fixture in order: marker, first stage, colouring, loss of the
// marker, second stage and back, then the quit question answered first with No and then with Yes.
TEST(StageModel, PlaysFromTheMarkerThroughBothStagesAndLeaves) {
    Driver driver;
    launchModel(driver);
    const String file = Storage::path("MediaData/model_lesson/Sheet.png");
    EXPECT_TRUE(Files::exists(file)) << "the marker file is written before the controller loads it";
    const Ref<ImageTargetControllerCustom> target = driver.get<ImageTargetControllerCustom>("Sheet");
    EXPECT_EQ(target->TargetPath, file);
    EXPECT_FALSE(driver.isVisible("Box"));

    driver.marker("Sheet");
    driver.until("PanelFirst", 5);
    EXPECT_TRUE(driver.isVisible("Box"));
    EXPECT_TRUE(target->Tracked);
    const Ref<StageMenu> menu = driver.get<StageMenu>("Bar");
    EXPECT_EQ(menu->listStageText[0]->color, lit);
    // Hidden by hand, so the box can only come back through a new finding, which clearing the flag
    // on the next line brings about.
    driver.find("Box")->hide();
    target->Tracked = false;
    driver.wait(0.1f);
    EXPECT_TRUE(target->Tracked);
    EXPECT_TRUE(driver.isVisible("Box")) << "clearing Tracked makes the next frame find the marker again";

    const Ref<Coloring3DCustom> coloring = driver.get<Coloring3DCustom>("Painted");
    // Asserted, because the texture is used directly below. It succeeds only while the marker is
    // tracked; the same call after the loss returns false and also drops the picture it had kept.
    ASSERT_TRUE(coloring->SetStaticPic());
    const Shared<Texture> picture = driver.get<ARSessionCustom>()->picture();
    ASSERT_TRUE(coloring->staticTexture);
    EXPECT_EQ(coloring->staticTexture->width(), picture->width()) << "the whole camera picture is kept";
    EXPECT_EQ(coloring->material->getTexture("_MainTex"), coloring->staticTexture);

    driver.marker("-");
    driver.wait(0.2f);
    EXPECT_FALSE(target->Tracked);
    EXPECT_FALSE(coloring->SetStaticPic());
    EXPECT_FALSE(coloring->staticTexture) << "an untracked marker loses the old colouring";
    EXPECT_TRUE(driver.isVisible("Box")) << "lost content stays on screen";
    EXPECT_EQ(driver.find("Sheet")->position(), Vec3(0, 0, 5));

    driver.tap("다음");
    // Checked right after the tap, without waiting, so the old panel is still there while the
    // screen is being covered.
    EXPECT_TRUE(driver.isVisible("PanelFirst")) << "the next state waits for its fade";
    driver.until("PanelSecond", 3);
    EXPECT_EQ(menu->listStageText[1]->color, lit);
    driver.tap("첫째 활동");
    driver.until("PanelFirst", 3);
    EXPECT_FALSE(driver.isVisible("PanelSecond"));
    EXPECT_EQ(menu->listStageText[0]->color, lit);

    driver.tap("ButtonQuit");
    driver.until("학습을 종료하시겠습니까?", 1);
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("학습을 종료하시겠습니까?"));
    driver.tap("ButtonQuit");
    driver.until("예", 1);
    driver.tap("예");
    driver.untilScene("Main", 2);
}

// Starting without a marker puts the content at the same place, z = 5, where a lost marker leaves
// it, so the rest of the lesson does not depend on how it began.
TEST(StageModel, StartsWithoutTheMarkerAndMutesByTheButtonThatShows) {
    Driver driver;
    launchModel(driver);
    driver.tap("마커 없이 시작");
    driver.until("PanelFirst", 3);
    EXPECT_TRUE(driver.isVisible("Box"));
    EXPECT_EQ(driver.find("Sheet")->position(), Vec3(0, 0, 5));
    driver.tap("ButtonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    EXPECT_TRUE(driver.isVisible("ButtonUnmute"));
    // Asked for while the sound is off, the music does not start. It has to start by itself once
    // the sound is switched on again, as the last check shows.
    driver.get<model_lesson::MainController>()->PlayBgm(true);
    EXPECT_FALSE(driver.get<AudioSource>("Music")->isPlaying()) << "sound off: the music stays off";
    driver.tap("ButtonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);
    EXPECT_TRUE(driver.get<AudioSource>("Music")->isPlaying());
}

// A state is entered about one second after it is asked for, when the screen is covered: state 1
// near 1 s and state 2 near 1.4 s. After 1.6 s in all, both have been entered and the second is
// current.
TEST(StageController, OfTwoFadedChangesInOneSecondOnlyTheLaterStateGoesOn) {
    Driver driver;
    driver.scene(R"(
- Lesson: {CountingController: {playsIntro: false, others: ~, fadeOutController: Fade/FadeImage}}
- Fade: {use: stage_menu/fade, seconds: 1}
)",
                 {"stage_menu"});
    const auto controller = driver.get<CountingController>();
    controller->SetGameState(1);
    driver.wait(0.4f);
    controller->SetGameState(2);
    driver.wait(1.2f);
    EXPECT_EQ(controller->gameState, 2);
    // Kept to compare half a second later. The count must be above 0, or the equality below would
    // also hold for a state that was never entered.
    const int first = controller->frames[1];
    driver.wait(0.5f);
    EXPECT_GT(first, 0) << "the first change entered its state";
    EXPECT_EQ(controller->frames[1], first) << "and the later one stopped what it started";
    EXPECT_GT(controller->frames[2], 0);
}

// The source's volume decides at the moment of the call whether the click sounds at all. Raising
// it before the next frame must not bring the sound back, while any volume above 0 lets it
// through.
TEST(StageController, AButtonSoundHeardWhateverTheSourcesVolumeStaysSilentWhileTheSourceIs) {
    Driver driver;
    driver.scene(R"(
- Lesson:
    AudioSource: {volume: 0}
    StageController: {playsIntro: false, buttonSoundHeard: true, others: ~, audioSource: Lesson,
                      audioClipButton: stage_button}
)",
                 {"stage_menu"});
    const auto controller = driver.get<StageController>();
    const auto source = driver.get<AudioSource>();
    controller->PlayButtonSound();
    source->volume = 1;
    driver.step();
    EXPECT_TRUE(AudioSource::sounding().empty()) << "a click asked for at volume 0 never sounds";
    source->volume = 0.5f;
    controller->PlayButtonSound();
    driver.step();
    EXPECT_EQ(AudioSource::sounding().size(), 1);
}

TEST(StageController, AnIntroductionWithoutTheFadeShowsTheMainCanvasAfterItsSeconds) {
    for (const bool fades : {true, false}) {
        Driver driver;
        // The text goes through formatText, so its own braces are doubled and the single pair
        // takes the value of `introFades`.
        driver.scene(formatText(R"(
- Lesson: {{StageController: {{introFades: {}, others: ~, canvasIntro: CanvasIntro, canvasMain: Main,
                               fadeOutController: Fade/FadeImage}}}}
- Main: {{use: theme/canvas, children: [{{Said: {{use: theme/label, text: 골라 보세요}}}}]}}
- CanvasIntro: {{use: stage_menu/intro, title: 마을}}
- Fade: {{use: stage_menu/fade, seconds: 1}}
)",
                                fades ? "true" : "false"),
                     {"stage_menu"});
        // Just after the introduction's time. Without the fade the main canvas is already there;
        // with it the fade is still playing, and the canvas follows within the next second.
        driver.wait(2.1f);
        EXPECT_EQ(driver.isVisible("골라 보세요"), !fades) << fades;
        EXPECT_EQ(driver.get<FadeImage>()->isPlaying, fades);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("골라 보세요"));
        EXPECT_FALSE(driver.find("CanvasIntro")->active());
    }
}

}  // namespace
}  // namespace vq::app::stage_menu
