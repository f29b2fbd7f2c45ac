/*
 * Checks the lesson kit by running it in small scenes written as text and reading back what a
 * player would notice: the clip on a source, the text on a timer, the cards handed on. Most tests
 * share the fixture `Kit`, which loads `stage` into a fresh `Driver`; the animator, countdown and
 * character tests load scenes of their own. A test acts through the kit's calls, moves time on
 * with `driver.step` or `driver.wait`, then compares. Callbacks leave their trace in a string or a
 * counter, so that order and number can be checked as well as the fact of a call.
 */
#include "frameworks/grade3_kit/kit.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {

namespace {

// The tests lean on its details. `Sound_90_Both` is named in the narrations and also fits the
// pattern of the effects, so it stands in both lists. The lengths 2.5 and 1 differ from each other
// so that a measured wait belongs to one clip. `Nitrogen` is itself switched on but lies below the
// inactive `Hidden`, and the handler has no tracking session.
constexpr const char* stage = R"(
- Camera: {tag: MainCamera, Camera: {}, TrackingSession: {}}
- SoundManager:
    AudioSource: {}
    SoundManager: {narrationSounds: [Sound_NA_*, Sound_90_Both], effectSounds: [Sound_90_*]}
    assets:
      AudioClip:
        Sound_NA_First: {text: 하나, length: 2.5}
        Sound_NA_Second: {text: 둘, length: 1}
        Sound_90_Both: {effect: Pop}
- Cards:
    ImageTrackHandler: {ImageTargets: ImageTargets, imageTrackerBehaviour: ~}
    children:
      - ImageTargets:
          children:
            - Hydrogen: {PictureTargetController: {targetName: Hydrogen}}
            - Oxygen: {PictureTargetController: {targetName: Oxygen}}
            - Hidden: {active: false, children: [{Nitrogen: {PictureTargetController: {targetName: Nitrogen}}}]}
)";

/// Notes the cards it is handed; with `endsFrame` it looks at no further card in that frame.
class NotingHandler : public ImageTrackHandler {
public:
    // Names in the order they were handed over, each followed by a space, so two cards read
    // "Hydrogen Oxygen ". It grows from frame to frame until a test clears it.
    String seen;
    bool endsFrame = false;

protected:
    // Called by the base's watch. The returned flag decides whether the watch goes on to the next
    // card of the same frame, which makes the early end testable without a second handler class.
    bool OnTracked(Ref<PictureTargetController> controller) override {
        seen += controller->targetName + " ";
        return endsFrame;
    }

private:
    VQ_EXPOSE(NotingHandler)
};

// The framework builds a new fixture for each test, so sounds started, cards marked and switches
// set in one test do not reach the next.
struct Kit : testing::Test {
    void SetUp() override { driver.scene(stage, {"grade3_kit"}); }

    Driver driver;
    // What the callbacks of a test append to; an unchanged string shows that nothing ran.
    String calls;
};

// The clip heard on the source of that object, or an empty string when it is silent. Narrations
// are read from "SoundManager" and effects from "effectPlayer". The object must exist and carry an
// `AudioSource`, since neither is checked here.
String playing(const char* source) {
    const Ref<AudioSource> player = findNode(source)->get<AudioSource>();
    return player->isPlaying() ? player->clip()->name() : String();
}

}  // namespace

TEST_F(Kit, ANarrationCutsOffTheLastAndAnEffectSoundsOverIt) {
    SoundManager::Play("Sound_NA_First");
    SoundManager::Play("Sound_90_Button_Click");
    EXPECT_EQ(playing("SoundManager"), "Sound_NA_First");
    EXPECT_EQ(playing("effectPlayer"), "Sound_90_Button_Click");
    SoundManager::Play("Sound_NA_Second");
    EXPECT_EQ(playing("SoundManager"), "Sound_NA_Second");
    SoundManager::Play("Sound_90_Both");
    EXPECT_EQ(playing("SoundManager"), "Sound_90_Both") << "a name in both lists is a narration";

    NarrationPlayer::PlayAndBell("Sound_NA_First");
    EXPECT_EQ(playing("effectPlayer"), "Sound_90_Bell");
    // Without the argument the bell rings on; the call with `true` below silences it as well.
    NarrationPlayer::Stop();
    EXPECT_EQ(playing("SoundManager"), "");
    EXPECT_EQ(playing("effectPlayer"), "Sound_90_Bell");
    NarrationPlayer::Stop(true);
    EXPECT_EQ(playing("effectPlayer"), "");
}

TEST_F(Kit, StopAndPlayStopsTheNarrationFirstAndAPlaceOutsideTheListLeavesSilence) {
    SoundManager::Play("Sound_NA_First");
    SoundManager::StopAndPlay("Sound_90_Button_Click");
    EXPECT_EQ(playing("SoundManager"), "");
    EXPECT_EQ(playing("effectPlayer"), "Sound_90_Button_Click");
    SoundManager::StopAndPlay(1);
    EXPECT_EQ(playing("SoundManager"), SoundManager::Instance()->narrationSounds[1]->name());
    // The stop comes before the lookup, so a place outside the list still ends the narration that
    // was playing. A plain `Play(-1)` would have left it sounding, as the next test shows.
    SoundManager::StopAndPlay(-1);
    EXPECT_EQ(playing("SoundManager"), "");
}

TEST_F(Kit, ANarrationByNumberIsItsPlaceInTheNarrationList) {
    const List<Shared<AudioClip>>& narrations = SoundManager::Instance()->narrationSounds;
    // Ends the test here if the list is shorter than the stage promises, before it is indexed
    // below.
    ASSERT_GE(narrations.size(), 3);
    // Counts down on purpose: narration 0 is played last and must still be heard in the loop after
    // this one. Counting up would leave the last narration playing and break those checks.
    for (int index = narrations.size() - 1; index >= 0; --index) {
        SoundManager::Play(index);
        EXPECT_EQ(playing("SoundManager"), narrations[index]->name()) << index;
    }
    // The nearest places on either side of the list: with three narrations, 0 to 2 are valid and
    // -1 and 3 are tried.
    for (const int outside : {-1, narrations.size()}) {
        SoundManager::Play(outside);
        EXPECT_EQ(playing("SoundManager"), narrations[0]->name()) << outside;
    }
}

TEST_F(Kit, AMissingClipPlaysNothingAndLastsNothing) {
    SoundManager::Play("Sound_NA_First");
    SoundManager::Play("Sound_NA_Missing");
    // The failed lookup must not cut off the narration already playing.
    EXPECT_EQ(playing("SoundManager"), "Sound_NA_First");
    EXPECT_EQ(SoundManager::Length("Sound_NA_Missing"), 0);
    EXPECT_FLOAT_EQ(SoundManager::Length("Sound_NA_First"), 2.5f);

    SoundManager::Instance()->ignoresEmptyNames = true;
    SoundManager::Play("");
    EXPECT_EQ(SoundManager::Length(""), 0);
    EXPECT_EQ(playing("SoundManager"), "Sound_NA_First");
}

TEST_F(Kit, WaitingForANarrationRunsOnAfterItsLengthEvenIfItWasStopped) {
    SoundManager::WaitNarrationEnd("Sound_NA_First", [this] { calls += "done"; });
    // Stopped at once, yet the wait is for the clip's length of 2.5 s: nothing after 2.4 s, done
    // by 2.6 s.
    SoundManager::Stop();
    driver.wait(2.4f);
    EXPECT_EQ(calls, "");
    driver.wait(0.2f);
    EXPECT_EQ(calls, "done");
}

TEST_F(Kit, TheClickIsBoundBeforeTheHandlerAndAToggleClicksOnlyWhenSwitchedOn) {
    Event<> onClick;
    // The handler notes what the effect source plays at the moment it runs. Were it bound ahead of
    // the click sound, it would find silence and append an empty string.
    ButtonClickSoundExtension::AddListenerAndClickSound(onClick, [this] { calls += playing("effectPlayer"); });
    onClick();
    EXPECT_EQ(calls, "Sound_90_Button_Click");
    // The first click would otherwise still count as playing, and the toggle's checks below have
    // to start from silence.
    SoundManager::Stop(int(SoundManager::SoundType::Effect));
    ButtonClickSoundExtension::RemoveListenerAndClickSound(onClick);
    onClick();
    EXPECT_EQ(calls, "Sound_90_Button_Click");

    Event<bool> onValueChanged;
    ButtonClickSoundExtension::AddListenerAndClickSound(onValueChanged);
    onValueChanged(false);
    EXPECT_EQ(playing("effectPlayer"), "");
    onValueChanged(true);
    EXPECT_EQ(playing("effectPlayer"), "Sound_90_Button_Click");
}

TEST_F(Kit, AToggleClicksOnceForEachClickSoundLeftOnIt) {
    Event<bool> onValueChanged;
    // Silences the effect source before switching on, so that a sound left from an earlier call
    // cannot pass for a new click.
    const auto clicksWhenSwitchedOn = [&] {
        SoundManager::Stop(int(SoundManager::SoundType::Effect));
        onValueChanged(true);
        return playing("effectPlayer") == "Sound_90_Button_Click";
    };
    ButtonClickSoundExtension::AddClickSound(onValueChanged);
    ButtonClickSoundExtension::AddClickSound(onValueChanged);
    onValueChanged(false);
    EXPECT_EQ(playing("effectPlayer"), "") << "switched off, it is silent";
    ButtonClickSoundExtension::RemoveClickSound(onValueChanged);
    EXPECT_TRUE(clicksWhenSwitchedOn()) << "one of the two sounds is left";
    ButtonClickSoundExtension::RemoveClickSound(onValueChanged);
    EXPECT_FALSE(clicksWhenSwitchedOn());

    // The pair takes the same sound: removing the pair leaves the sound that was added alone.
    const Callback<bool> note([this](bool on) { calls += on ? "on" : "off"; });
    ButtonClickSoundExtension::AddClickSound(onValueChanged);
    // `note` is a variable so that the adding and the removal are given the same callback. The
    // toggle now carries two click sounds, and removing the pair takes one of them away.
    ButtonClickSoundExtension::AddListenerAndClickSound(onValueChanged, note);
    ButtonClickSoundExtension::RemoveListenerAndClickSound(onValueChanged, note);
    EXPECT_TRUE(clicksWhenSwitchedOn());
    // The line above switched the toggle on; had `note` still been bound, this would read "on".
    EXPECT_EQ(calls, "");
    ButtonClickSoundExtension::RemoveClickSound(onValueChanged);
    EXPECT_FALSE(clicksWhenSwitchedOn()) << "the pair's sound and the lone one are the same";
}

TEST_F(Kit, AStreamRunsEachStepAfterItsOwnDelayThenCompletes) {
    // The handler serves merely as a component for the stream to belong to; its watch plays no
    // part.
    const Ref<Component> owner = findNode("Cards")->get<ImageTrackHandler>();
    const auto stream = TimerStream::Create(owner);
    // Each delay counts from the step before, so the steps fall due at about 0, 1 and 1.5 s. The
    // waits below add up to about 0.9, 1.1 and 1.6 s, which puts a check on either side of the
    // second step and one past the third.
    stream->Add(0, [this](int i) { calls += formatText("{0}", i); })
        .Add(1, [this](int i) { calls += formatText("{0}", i); })
        .Add(0.5f, [this](int i) { calls += formatText("{0}", i); });
    stream->Start([this](int last) { calls += formatText(" end {0}", last); });
    // `Start` runs no step itself, not even one with a delay of 0.
    EXPECT_EQ(calls, "");
    driver.step();
    EXPECT_EQ(calls, "0") << "a step of 0 s runs on the next frame";
    driver.wait(0.9f);
    EXPECT_EQ(calls, "0");
    driver.wait(0.2f);
    EXPECT_EQ(calls, "01");
    driver.wait(0.5f);
    EXPECT_EQ(calls, "012 end 2");

    calls.clear();
    TimerStream::Create(owner)->Start([this](int last) { calls += formatText("empty {0}", last); });
    EXPECT_EQ(calls, "empty 0") << "before Start returns";
}

TEST_F(Kit, AStreamStoppedBetweenStepsEndsSilentlyAndFromInsideAStepStillCompletes) {
    const Ref<Component> owner = findNode("Cards")->get<ImageTrackHandler>();
    const auto between = TimerStream::Create(owner);
    between->Add(0.5f, [this](int) { calls += "a"; }).Add(0.5f, [this](int) { calls += "b"; });
    between->Start([this](int) { calls += " end"; });
    // Lies between the first step at 0.5 s and the second, due at 1 s.
    driver.wait(0.7f);
    between->Stop();
    driver.wait(2);
    EXPECT_EQ(calls, "a");

    calls.clear();
    const auto inside = TimerStream::Create(owner);
    inside
        ->Add(0.5f,
              [this, inside](int) {
                  calls += "a";
                  inside->Stop();
              })
        .Add(0.5f, [this](int) { calls += "b"; });
    inside->Start([this](int last) { calls += formatText(" end {0}", last); });
    driver.wait(2);
    // Stopping from inside a step drops the later ones but not the completion. It receives 0, the
    // index of the step that stopped the stream, and not 1, the index of the last step added.
    EXPECT_EQ(calls, "a end 0");
}

TEST_F(Kit, TheWatchHandsOnTrackedCardsOnlyWhileItIsOnAndSeesNoneOnInactiveObjects) {
    // The scene's handler is the plain one; a noting one takes its place.
    const Ref<Node> cards = findNode("Cards");
    // The stage's own handler would otherwise watch the same cards beside the noting one.
    cards->get<ImageTrackHandler>()->setEnabled(false);
    const Ref<NotingHandler> handler = cards->add<NotingHandler>();
    handler->ImageTargets = findNode("ImageTargets");
    // Nitrogen is marked too, so that its absence below can come only from the inactive object
    // above it.
    for (const char* card : {"Hydrogen", "Oxygen", "Nitrogen"})
        driver.get<PictureTargetController>(card)->tracked = true;

    driver.step();
    EXPECT_EQ(handler->seen, "") << "the watch is off";
    handler->StartTracking();
    driver.step();
    EXPECT_EQ(handler->seen, "Hydrogen Oxygen ") << "Nitrogen lies on an inactive object";

    handler->seen.clear();
    handler->endsFrame = true;
    // Exactly one frame: the watch begins again at the first card in the next, and a second step
    // would note Hydrogen twice.
    driver.step();
    EXPECT_EQ(handler->seen, "Hydrogen ");
    handler->StopTracking();
    driver.step();
    EXPECT_EQ(handler->seen, "Hydrogen ");
}

TEST_F(Kit, PathsStartAtEachRootOfThatName) {
    // Two roots share the name, but the path to `Panel` is built below one of them. The bare name
    // therefore finds two objects and the full path one.
    for (const char* name : {"UI_Canvas", "UI_Canvas"}) Node::create(name);
    const Ref<Node> panel = Node::create("Panel", Node::create("Inner", findNode("UI_Canvas")));
    panel->hide();
    EXPECT_EQ(FindHelper::FindObjectsByPath("UI_Canvas").size(), 2);
    EXPECT_EQ(FindHelper::FindObjectsByPath("/UI_Canvas/Inner/Panel"), List<Ref<Node>>{panel}) << "through inactive";
    EXPECT_FALSE(FindHelper::FindFirstObjectByPath("Nowhere/Inner"));
    EXPECT_EQ(FindHelper::FirstObjectByName("Panel"), panel);
    EXPECT_EQ(FindHelper::FirstObjectByName("Nitrogen"), driver.find("Nitrogen")) << "on an inactive object";
}

TEST_F(Kit, APartIsFoundPastTheRowsThatALayoutPutBetween) {
    const Ref<Node> window = Node::create("Window");
    const Ref<Node> yes = Node::create("Btn_Yes", Node::create("Buttons", Node::create("Img_BG", window)));
    // Made after the deeper `Btn_Yes`, so that being a direct child, and not being made first, is
    // what decides.
    const Ref<Node> direct = Node::create("Btn_Yes", window);
    // `Btn_Yes` is no child of `Img_BG`; it is reached past the row `Buttons`.
    EXPECT_EQ(FindHelper::FindPart(window, "Img_BG/Btn_Yes"), yes);
    EXPECT_EQ(FindHelper::FindPart(window, "Btn_Yes"), direct) << "a child before a deeper one";
    EXPECT_FALSE(FindHelper::FindPart(window, "Img_BG/Btn_No"));
    EXPECT_FALSE(FindHelper::FindPart({}, "Img_BG"));
}

TEST_F(Kit, AComponentIsAddedOnlyWhereItIsMissingAndRemovedOnlyWhereItIs) {
    const Ref<Node> effects = findNode("effectPlayer");
    ASSERT_EQ(effects->getAll<AudioSource>().size(), 1) << "the sound manager's effect source";
    EXPECT_EQ(ObjectExtension::GetOrAddComponent<AudioSource>(effects), effects->get<AudioSource>());
    EXPECT_EQ(effects->getAll<AudioSource>().size(), 1);

    const Ref<Node> bare = Node::create("Bare");
    const Ref<AudioSource> added = ObjectExtension::GetOrAddComponent<AudioSource>(bare);
    ASSERT_TRUE(added);
    EXPECT_EQ(bare->get<AudioSource>(), added);
    // There is no animator on the object, so this must do nothing and leave the source alone.
    ObjectExtension::RemoveComponent<Animator>(bare);
    ObjectExtension::RemoveComponent<AudioSource>(bare);
    // The removal takes effect at the frame's end, so a frame has to pass before the check.
    driver.step();
    EXPECT_FALSE(bare->get<AudioSource>());
    EXPECT_FALSE(bare->isDestroyed()) << "the object stays";
}

TEST(KitAnimator, AClipsLengthIsItsOwnAndNoughtWithoutTheClipOrTheAnimator) {
    Driver driver;
    driver.scene("- Rig: {Animator: {Idle: {}, Wave: {length: 2, speed: 4}}}", {"grade3_kit"});
    const Ref<Animator> animator = driver.get<Animator>("Rig");
    // At speed 4 the state would be over in 0.5 s; the clip's own 2 s is what counts.
    EXPECT_EQ(AnimatorExtension::GetAnimatonLength(animator, "Wave"), 2) << "not scaled by the state's speed";
    EXPECT_EQ(AnimatorExtension::GetAnimatonLength(animator, "Jump"), 0);
    EXPECT_EQ(AnimatorExtension::GetAnimatonLength({}, "Wave"), 0);
}

TEST_F(Kit, AContainerIsShownExactlyWhileAChildOfItsOwnIsSwitchedOn) {
    const Ref<Node> outer = Node::create("Outer");
    const Ref<Node> container = Node::create("Container", outer);
    const Ref<Node> first = Node::create("First", container);
    const Ref<Node> second = Node::create("Second", container);
    const Ref<Node> grandchild = Node::create("Grandchild", second);
    // With the outer object hidden nothing below it is seen, yet `Second` keeps its own flag on,
    // and that must be enough to switch the container on.
    outer->hide();
    first->hide();
    container->hide();
    Canvas_UI_Extension::ActiveIfAnyChildActive(container);
    EXPECT_TRUE(container->active()) << "the child's own flag counts, not whether it is seen";

    second->hide();
    Canvas_UI_Extension::ActiveIfAnyChildActive(container);
    EXPECT_FALSE(container->active()) << "a switched-on grandchild does not count";
    EXPECT_TRUE(grandchild->active());

    Canvas_UI_Extension::ActiveIfAnyChildActive(grandchild);
    EXPECT_FALSE(grandchild->active()) << "no children";
    // An empty reference must be accepted; the call has only to return.
    Canvas_UI_Extension::ActiveIfAnyChildActive({});
}

class Stricter : public LockedSingleton<Stricter> {
    VQ_EXPOSE(Stricter)
};

TEST_F(Kit, TheStricterSingletonPassesOverInactiveObjectsAndIsMadeUnderTheClassName) {
    const Ref<Node> hidden = Node::create("Hidden_Stricter");
    hidden->add<Stricter>();
    hidden->hide();
    const Ref<Stricter> made = Stricter::Instance();
    EXPECT_NE(&made->node(), hidden.pointer());
    // The name given to the made object carries the innermost namespace before the class.
    EXPECT_EQ(made->node().name(), "grade3_kit.Stricter");
    EXPECT_EQ(Stricter::Instance(), made);
}

}  // namespace vq::app::grade3_kit

namespace vq::app::grade3_kit {
namespace {

// One countdown for each way of counting: `Run` by frame with an alert and a tick from its own
// source, `Bubble` in unscaled time, `Gauge` by whole seconds. The texts start empty, so what the
// tests read was drawn by the component. Black on the last two shows whether the alert touched
// their colour.
constexpr const char* countdowns = R"(
- Canvas:
    Canvas: {}
    children:
      - Run:
          Countdown: {timeSet: 12, alertTime: 10, tick: Run}
          AudioSource: {clip: Tick}
          children: [{Txt_Timer: {Text: {text: ""}}}]
      - Bubble:
          Countdown: {timeSet: 15, alertTime: -1, unscale: true, tick: ~}
          children: [{Txt_Timer: {Text: {text: "", color: black}}}]
      - Gauge:
          Countdown: {timeSet: 3, alertTime: -1, steps: WholeSeconds, face: Seconds, tick: ~}
          children: [{Txt_Time: {Text: {text: "", color: black}}}]
  assets:
    AudioClip:
      Tick: {effect: Pop}
)";

}  // namespace

TEST(Countdown, ByFrameItRunsOutOnceAndTurnsRedAndTicksFromTheAlert) {
    Driver driver;
    driver.scene(countdowns, {"grade3_kit"});
    const Ref<Countdown> run = findNode("Run")->get<Countdown>();
    int timeOuts = 0;
    run->TimeOut = [&] { ++timeOuts; };
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:12");
    driver.wait(1);
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:12") << "it waits to be set running";

    run->SetActive(true);
    // 12 less 1.5 leaves 10.5, shown rounded up as 11 and still above the alert at 10.
    driver.wait(1.5f);
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:11");
    EXPECT_EQ(findNode("Run/Txt_Timer")->get<Text>()->color, Color::white);
    EXPECT_FALSE(findNode("Run")->get<AudioSource>()->isPlaying());
    // About 9.95 s are left: the text rounds up to 10, and the alert has begun.
    driver.wait(0.55f);
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:10");
    EXPECT_NE(findNode("Run/Txt_Timer")->get<Text>()->color, Color::white);
    EXPECT_TRUE(findNode("Run")->get<AudioSource>()->isPlaying());

    run->Pause(true);
    const float held = run->remainingTime;
    driver.wait(2);
    EXPECT_FLOAT_EQ(run->remainingTime, held);
    run->Pause(false);
    // Runs out after about 10 s, so many frames follow at nought; the count of 1 shows that they
    // do not call `TimeOut` again.
    driver.wait(11);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:00");

    // No `SetActive` is needed: the countdown is still running, and the added time leads to a
    // second `TimeOut`.
    run->AddTime(10);
    EXPECT_EQ(driver.text("Run/Txt_Timer"), "00:10") << "a recovery counts again from about ten seconds";
    driver.wait(11);
    EXPECT_EQ(timeOuts, 2);
}

TEST(Countdown, InRealTimeItCountsThroughAPauseOfTheGameAndShowsTheSecondsAlone) {
    Driver driver;
    driver.scene(countdowns, {"grade3_kit"});
    const Ref<Countdown> bubble = findNode("Bubble")->get<Countdown>();
    bubble->SetActive(true);
    Time::setScale(0);
    // With the scale at 0 scaled time stands still, but 15 less 5.5 leaves 9.5, shown as "10".
    driver.wait(5.5f);
    // The scale is no part of the scene, so it is put back before the checks.
    Time::setScale(1);
    EXPECT_EQ(driver.text("Bubble/Txt_Timer"), "10");
    EXPECT_EQ(findNode("Bubble/Txt_Timer")->get<Text>()->color, Color::black) << "no alert: its colour is the scene's";
}

TEST(Countdown, BySecondsItStepsOnTheClockOfItsStartAndStopsTheTickAfterNought) {
    Driver driver;
    driver.scene(countdowns, {"grade3_kit"});
    const Ref<Countdown> gauge = findNode("Gauge")->get<Countdown>();
    EXPECT_EQ(driver.text("Gauge/Txt_Time"), "3초");
    driver.wait(0.7f);
    gauge->SetActive(true);
    // 1.15 s since the component started but only 0.45 s since it was set running. The step at its
    // first full second has come; counted from `SetActive` it would come at 1.7 s.
    driver.wait(0.45f);
    EXPECT_EQ(driver.text("Gauge/Txt_Time"), "2초") << "the first step comes on the component's own second";
    // Reaches about 3.15 s, past the steps to 1 and to 0. The tick that stops it is due at 4 s, so
    // it is still active here.
    driver.wait(2);
    EXPECT_EQ(driver.text("Gauge/Txt_Time"), "0초");
    EXPECT_TRUE(gauge->isActive);
    driver.wait(1);
    EXPECT_FALSE(gauge->isActive);
    EXPECT_EQ(findNode("Gauge/Txt_Time")->get<Text>()->color, Color::black);

    gauge->Reset();
    EXPECT_EQ(driver.text("Gauge/Txt_Time"), "3초");
    EXPECT_FALSE(gauge->isActive);
}

}  // namespace vq::app::grade3_kit

namespace vq::app::grade3_kit {

TEST(CharacterRelays, TheReactionGoesToTheShownCharacterAndItsEndClearsItsFlag) {
    Driver driver;
    // Each character object lies below its rig, and both rigs stay on: whether the character
    // itself is shown decides who reacts.
    driver.scene(R"(
- Characters:
    MaleCharacterAnimation: {Male_Character: Male, Female_Character: Female, Male_Character_Ani: MaleRig,
                             Female_Character_Ani: FemaleRig}
    CharacterAnimation: {Character: FemaleRig}
    children:
      - MaleRig: {Animator: {parameters: {Sneeze: false}}, children: [{Male: {active: false}}]}
      - FemaleRig: {Animator: {parameters: {Sneeze: false, Teapot: true}}, children: [{Female: {}}]}
)",
                 {"grade3_kit"});
    const Ref<Node> characters = findNode("Characters");
    const Ref<Animator> male = findNode("MaleRig")->get<Animator>(), female = findNode("FemaleRig")->get<Animator>();
    EXPECT_TRUE(characters->get<MaleCharacterAnimation>()->StartSneezeAnimation());
    EXPECT_TRUE(female->getBool("Sneeze"));
    EXPECT_FALSE(male->getBool("Sneeze"));

    // Clears the first reaction, so that the check below can tell whether the girl was set off
    // again.
    female->resetTrigger("Sneeze");
    // Now both are shown, which is the case where the order matters.
    findNode("MaleRig")->find("Male")->show();
    characters->get<MaleCharacterAnimation>()->StartSneezeAnimation();
    EXPECT_TRUE(male->getBool("Sneeze")) << "the boy, when shown, comes first";
    EXPECT_FALSE(female->getBool("Sneeze"));

    EXPECT_TRUE(characters->get<CharacterAnimation>()->StopTeapotAnimation());
    EXPECT_FALSE(female->getBool("Teapot"));
}

}  // namespace vq::app::grade3_kit
