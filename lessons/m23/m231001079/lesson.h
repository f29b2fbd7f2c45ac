#pragma once

#include "frameworks/grade3_kit/kit.h"
#include "frameworks/stage_menu/screen_helpers.h"
#include "frameworks/stage_menu/tracking.h"
#include "frameworks/state_lesson/gestures.h"

namespace vq::app::m231001079_script {

/// This lesson's machine writes no line when it changes state, and runs under a runner of its own.
struct SilentLog {
    static void write(const String&, const String&) {}
    static constexpr const char* runnerName = "Kelt_m231001079.StateMachine.Runner";
};

namespace Kelt_m231001079::StateMachine::Quorra {
template <class T>
using StateBase = state_machine::Quorra::StateBase<T, SilentLog>;
template <class T>
using StateMachine = state_machine::Quorra::StateMachine<T, SilentLog>;
}  // namespace Kelt_m231001079::StateMachine::Quorra

using grade3_kit::Singleton;
using stage_menu::CategoryTogglesTextColor;

/// The model's pinch, with its scale and position limits.
class PinchScaleLimit : public state_lesson::TovinPinchScaleLimit {
    VQ_EXPOSE(PinchScaleLimit)
};

enum class ContentStates {
    INTRO_01,
    INTRO_02,
    INTRO_03,
    MAIN_01,
    MAIN_02,
    CON_0_00,
    CON_0_01,
    CON_0_02,
    CON_0_03,
    CON_1_00,
    CON_1_01,
    CON_2_01,
    CON_3_01,
    CON_4_01,
    CON_5_01
};

/// Builds the lesson's machine.
class Logic : public Singleton<Logic> {
public:
    using Machine = Kelt_m231001079::StateMachine::Quorra::StateMachine<ContentStates>;

    Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override { stateMachine = Machine::create(ContentStates::INTRO_01); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic)
};

/// The panels that the states show and hide, found below the canvas when it wakes.
class UIPanel : public Singleton<UIPanel> {
public:
    Ref<Node> title, notification, exit, start, sentences, complete, description, testStart, staticCanvas;

private:
    void wake() override;

    VQ_EXPOSE(UIPanel)
};

class ReflexBehaviour;

/// The scene's objects that the states reach.
class DravikHotfix : public Component {
public:
    Ref<Node> scenemanager, canvasObject;
    Ref<Animator> humanAnimator, instructionIconAnimator;

    /// The first active one.
    static Ref<DravikHotfix> first();

private:
    VQ_EXPOSE(DravikHotfix, scenemanager, canvasObject, humanAnimator, instructionIconAnimator)
};

/// The lesson's buttons along the edges, found by their paths below the object.
class UIButton : public Singleton<UIButton> {
public:
    Ref<Node> closeBtn, previousBtn, captureBtn, nextBtn, textpreviousBtn, experimentBtn, SkipBtn;

    void AllButtonShowAndHide(bool flag);

private:
    void wake() override;

    VQ_EXPOSE(UIButton, AllButtonShowAndHide)
};

/// Starts the sentence mission from a click bound in the scene.
class Btn_MissionStart : public Component {
public:
    void PressBtnMissionStart();

private:
    VQ_EXPOSE(Btn_MissionStart, PressBtnMissionStart)
};

/// Starts the sentence mission when its object is clicked.
class StartButtonComponent : public Component, public PointerClickHandler {
    void onPointerClick(PointerEvent& event) override;

    VQ_EXPOSE(StartButtonComponent)
};

class ImageClick : public Component {
public:
    void OnClickBtnStart();

private:
    VQ_EXPOSE(ImageClick, OnClickBtnStart)
};

/// A sentence card: dropped on the slot of its tag it is placed, on another it goes home.
class SentenceBehaviour : public Component, public PointerUpHandler {
public:
    void Reset();
    void CheckAnswer();
    bool MissionComplete() const;

    /// The third part of a name split at "_".
    static String tagOf(const String& name);

private:
    void start() override;
    void update() override;
    void onPointerUp(PointerEvent& /*event*/) override { CheckAnswer(); }
    /// Whether the card, where it lies, covers a control of its canvas: a slot, another card or a button.
    bool coversAControl() const;
    /// Let go partly on the cards' board and partly beside it, the card moves the least that puts it wholly on it,
    /// where it does not lie over the board's edge.
    void keepOnBoard();

    List<Ref<Button>> missionBtns;
    Vec3 originPos;
    /// Where the card lay before the finger took it: a card let go on a control goes back there.
    Vec2 takenFrom;
    bool isFailed = false, isDetected = false;
    Ref<Node> answerObj;

    VQ_EXPOSE(SentenceBehaviour, Reset, CheckAnswer)
};

/// Which of the menu's letters the pupil has opened.
class ButtonPressBehaviour : public Singleton<ButtonPressBehaviour> {
public:
    Map<String, bool> pressed{{"A", false}, {"B", false}, {"C", false}, {"D", false}, {"E", false}};

private:
    VQ_EXPOSE(ButtonPressBehaviour)
};

/// An everyday reflex with its pages and their narrations.
struct Contents {
    String IdString;
    List<String> textString, soundPath;
    bool isComplete = false;
};

/// The four reflexes, kept for the whole run.
class ContentsManager {
public:
    static ContentsManager& Instance();

    List<Shared<Contents>> contentsList;

    void Initialize();
    Shared<Contents> GetContents(const String& idString) const;
    int GetContentSize() const { return contentsList.size(); }
    bool isAllComplete() const;
    int GetCompleteContentsCount() const;
    void SetCompleteState(const String& idString);
    void SetCompleteState(const Shared<Contents>& contents);
};

/// The shape and colour words of the sight test, and its draws.
struct Util {
    static const List<String> CARD_KO, COLOR_KO;
    static int GetRandomNumber(int max) { return Random::range(0, max); }
    static int GetRandomNumberWithout(int number, int max);
};

/// Seconds and hundredths as the tests show them, "03:27".
String stopwatchText(float seconds);

/// Press, of two cards, the one that matches the words.
class TestSightBehaviour : public Component {
public:
    Callback<float> OnTestEnd;
    List<Shared<Texture>> cards;
    Ref<Node> answers_01_buttons, answers_02_buttons;
    Ref<Text> timeText, questionText;
    int answerCard = 0, answerColor = 0, position = 0, depth = 0;

    void SetDepthState(int index) { depth = index; }
    /// Seconds since the trial began, or none.
    std::optional<float> elapsed() const;

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    std::optional<double> watchStart, watchStop;

    VQ_EXPOSE(TestSightBehaviour, cards, answers_01_buttons, answers_02_buttons, timeText, questionText, SetDepthState)
};

/// Press the button as soon as the sound is heard, three times.
class TestHearingBehaviour : public Component {
public:
    Callback<int, float> OnTestEnd;
    Ref<Button> timebutton;
    Ref<Text> timeText;
    float timeSpan = 0;
    int depth = 0;

private:
    void start() override;
    void onEnable() override;
    void onDisable() override { timeSpan = 0; }
    void update() override;
    void startTrial();
    void onPress();
    Routine coTrial();

    Ref<AudioSource> source;
    std::optional<double> watchStart;
    bool started = false;

    VQ_EXPOSE(TestHearingBehaviour, timebutton, timeText)
};

/// The reaction tests, the avatar's reactions to four stimuli with their pages, and the lesson's exit question.
class ReflexBehaviour : public Component {
public:
    Ref<Node> MarqetSetup, avatarSelectPanel;
    List<Ref<Node>> characters;
    Shared<AudioClip> bellClip;
    Ref<Node> soundObject, notificationPanel, descriptionDetailPanel, descriptionDetailNextButton, descriptionNextPanel,
        descriptionNextButton, detailLargePanel, detailSmallPanel, exitPanel, closeButton, previousButton,
        captureButton, testStartButton, testStartPanel, testGuidePanel;
    List<Ref<Node>> testGuideTexts;
    Ref<Node> countDownPanel;
    List<Ref<Node>> testPanels;
    Ref<Node> testResultPanel;
    List<Ref<Node>> testResultSubTitle;
    Ref<Text> testResultText;
    Ref<Node> textExitButton;

    Ref<AudioSource> buttonAudioSource;
    bool isFemaleChar = true, isTestSight = true;
    Shared<Contents> selectedContents;
    Ref<Node> activeTestPanel;
    int textPage = 0, testDepth = 0;
    float span = 0;  ///< seconds
    Ref<Node> selectSound;

    void ToggleTest(bool sight);
    void ClickTestStartButton();
    void ClickTestGuideStartButton();
    void ClickNextTestButton();
    void ClickExitButton();
    void ClickStartButton(Ref<Node> hidden);
    void ToggleCharacter(bool isFemale);
    void ClickSelectButton(Ref<Node> hidden);
    void ToggleLeftTop(bool isOn);
    void ToggleLeftCenter(bool isOn);
    void ToggleLeftBottom(bool isOn);
    Ref<Animator> GetCharacterAnimator() const;
    void toSecondScene();
    void ClickPreviousButton() {}
    void ClickTestButton() {}
    /// Hides the test pages after the start page and stops their timed steps: a test left halfway starts again at its
    /// first trial.
    void putAwayTests();
    /// Hides the avatar's page, the notice, the content pages, the avatars and this part's close button and exit
    /// question, and stops the pages' narration.
    void putAwayContents();
    /// Chooses the content whose reaction and pages the views show.
    void SelectContents(const String& idString);

    /// "0.45초", "01.23초": the seconds component and the hundredths of a mean.
    static String resultText(float seconds);

private:
    void start() override;
    void buttonSound();
    void onSightTrial(float seconds);
    void onHearingEnd(int trials, float seconds);
    void showResult(float mean, bool sight);
    void closePanels();
    void stopNarration();
    void showMatching(const Ref<Node>& panel);
    void reactionOnCharacter();
    void nextDescriptionPage();
    void startPageSound();
    Routine coShowLater(Ref<Node> target, float seconds, bool visible);
    Routine coNarration(int generation);

    bool exitWired = false;
    int narrationGeneration = 0;
    std::array<RoutineHandle, 2> testSteps;  ///< a sight trial's cards and the end of its countdown, still to come
    RoutineHandle noticeStep;                ///< the notice that follows the avatar's choice

    VQ_EXPOSE(ReflexBehaviour, MarqetSetup, avatarSelectPanel, characters, bellClip, soundObject, notificationPanel,
              descriptionDetailPanel, descriptionDetailNextButton, descriptionNextPanel, descriptionNextButton,
              detailLargePanel, detailSmallPanel, exitPanel, closeButton, previousButton, captureButton,
              testStartButton, testStartPanel, testGuidePanel, testGuideTexts, countDownPanel, testPanels,
              testResultPanel, testResultSubTitle, testResultText, textExitButton, ToggleTest, ClickTestStartButton,
              ClickTestGuideStartButton, ClickNextTestButton, ClickExitButton, ClickStartButton, ToggleCharacter,
              ClickSelectButton, ToggleLeftTop, ToggleLeftCenter, ToggleLeftBottom, toSecondScene, ClickPreviousButton,
              ClickTestButton, SelectContents)
};

/// A category toggle of the contents: switched on, it chooses its content in the test controller.
class ContentsToggle : public Component {
public:
    String IdString;
    Ref<ReflexBehaviour> RB;

private:
    void start() override;

    VQ_EXPOSE(ContentsToggle, IdString, RB)
};

}  // namespace vq::app::m231001079_script

namespace vq::app {

/// On the object that shows while the card is tracked: its first showing starts the introduction.
class m231001079_setup : public Component {
public:
    Ref<m231001079_script::ReflexBehaviour> RB;
    bool once = false;

private:
    void onEnable() override;
    void start() override { once = false; }

    VQ_EXPOSE(m231001079_setup, RB)
};

}  // namespace vq::app
