#pragma once

// The embryo part of the lesson: one body model whose animator runs from the fertilised egg to birth, nineteen stages
// on a game-state manager of its own, the detail panel of the foetus stages and the shell around them (the start
// screen with the choice of view, the gaze buttons, the navigation bar and the exit).
#include "frameworks/grade3_kit/lesson_start.h"

namespace vq::app::m232001082 {

// ---------------------------------------------------------------------------------------------------------------------
// Sounds and scene search

/// Finds scene objects by hierarchy path, inactive ones too.
struct VeskoUtils {
    /// The object at "a/b/c" below a root of the active scene, trying each root of the first name in turn; empty when
    /// no root leads through the whole path.
    static Ref<Node> findWithPath(StringView path);
    static Ref<Node> findChild_transform(StringView name, const Ref<Node>& parent);
    static Ref<Node> findChild_obj(StringView name, const Ref<Node>& object) {
        return findChild_transform(name, object);
    }
    /// Every loaded object, active or not, outside the templates.
    static List<Ref<Node>> FindInActiveObjectsByName(StringView name);
    static List<Ref<Node>> FindInActiveObjectsByTag(StringView tag);
    static List<Ref<Node>> FindInActiveObjectsByLayer(int layer);
    /// The names from the root down to the object, joined by "/".
    static String GetObjectPath(const Ref<Node>& object);
};

/// Plays the sounds below "BodyParts/Sounds" by their names; "Sound_BGM" there is the music, which it leaves alone.
class SoundManager : public Component {
public:
    static constexpr const char* soundsPath = "BodyParts/Sounds";
    static constexpr const char* musicName = "Sound_BGM";

    Ref<Node> SoundVeskoRoot;

    /// The scene's manager, or a new one on a node of its own.
    static Ref<SoundManager> Instance();

    /// Stops whatever of the table plays, then plays that sound from its start. A name without a sound changes nothing.
    void Play(const String& name);
    /// Seconds of its clip; 0 for a name without a sound.
    float Length(const String& name) const;
    void AllStop();
    bool Has(const String& name) const { return sounds.contains(name); }

private:
    void wake() override;
    void start() override;
    void onDestroy() override;

    Map<String, Ref<AudioSource>> sounds;

    VQ_EXPOSE(SoundManager, Play, AllStop)
};

/// Calls back once an animator has entered a state.
class ContentsManager : public Component {
public:
    Ref<Node> BodyParts;
    Ref<Animator> BodyPartsAnimator;

    static Ref<ContentsManager> instance();

    /// From this frame on, once a frame, until the animator's current state on the base layer has that name.
    void CallbackToEnterAnimatorState(Ref<Animator> animator, const String& stateName, Callback<> callback);

private:
    void wake() override;
    void start() override;
    Routine coWaitForState(Ref<Animator> animator, String stateName, Callback<> callback);

    VQ_EXPOSE(ContentsManager)
};

// ---------------------------------------------------------------------------------------------------------------------
// Game states

enum class EGameStateType {
    None = 0,
    MAIN_1_01,
    MAIN_1_02,
    MAIN_2_01,
    MAIN_2_02,
    MAIN_3_01,
    MAIN_3_02,
    MAIN_3_03,
    MAIN_3_04,
    MAIN_3_05,
    MAIN_3_06,
    MAIN_4_01,
    MAIN_4_02,
    MAIN_5_01,
    MAIN_5_02,
    MAIN_5_03,
    MAIN_5_04,
    MAIN_5_05,
    MAIN_5_06,
    MAIN_5_07,
    END,
    PrevState,
};

/// A stage: made afresh for each move, initialised once, then enabled, checked once a frame and disabled.
class IGameStateProcessorBase : public Object {
public:
    virtual void Initialize() = 0;
    virtual void stateEnable() = 0;
    virtual void stateDisable() = 0;
    /// The stage to move to, or `None` to stay.
    virtual EGameStateType stateMoveCheck() = 0;

    const std::type_info& vqExposedType() const override { return typeid(IGameStateProcessorBase); }
};

/// A declared move of the transition table: the target and a stage object of its class.
struct GameStateTransition {
    EGameStateType state = EGameStateType::None;
    Shared<IGameStateProcessorBase> processor;

    GameStateTransition(EGameStateType state, Shared<IGameStateProcessorBase> processor)
        : state(state), processor(std::move(processor)) {}
    /// The same target and the very same stage object.
    bool operator==(const GameStateTransition& other) const {
        return state == other.state && processor == other.processor;
    }
    int32_t hash() const;
};

/// Holds the current and the previous stage on "GameInit", moves between them and asks the current one once a frame
/// where to go.
class GameStateManager : public Component {
public:
    static Ref<GameStateManager> Instance();

    EGameStateType currentState = EGameStateType::None;
    Shared<IGameStateProcessorBase> currentProcessor;
    EGameStateType prevState = EGameStateType::None;
    Shared<IGameStateProcessorBase> prevProcessor;
    Map<EGameStateType, List<GameStateTransition>> gameStateTransitions;

    EGameStateType PrevState() const { return prevState; }

    /// Makes `nextState` current, a fresh stage object for any state and the previous one back for `PrevState`. A
    /// request for `None`, or for `PrevState` with no stage to go back to, is refused and changes nothing.
    bool moveState(EGameStateType nextState);
    /// A new stage object of the state's class; empty for `None` and `PrevState`.
    static Shared<IGameStateProcessorBase> getSceneCreators(EGameStateType state);

private:
    void wake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    VQ_EXPOSE(GameStateManager)
};

// ---------------------------------------------------------------------------------------------------------------------
// The detail panel of the foetus stages

enum class EDetailPanel_2 {
    LeftPanel,
    LeftPanelTexture,
    LeftPanelWeekText,
    LeftPanelRelexDetailText,
    RightPanel,
    ControlPanel,
    ControlPanelMicroscope,
    ControlPanelMotherVoice,
    ControlPanelStroke,
    ControlPanelLight,
    ControlPanelAlert,
    ControlPanelNext,
    ControlPanelNextButton,
};
enum class EDetailPanel_2_Button { NextButton, MotherVoicButton, StrokeButton, LightButton, AlertButton };
enum class EDetailPanel_2_Text { RightWeekText, LeftWeekText, LeftRelexDetailText };
enum class EDetailPanel_2_SwitchImages { MotherImage, MotherVoiceImage, StrokeImage, LightImage, alertImage };

/// The pictures of the detail panel.
class TextureLinkScript : public Component {
public:
    List<Shared<Texture>> MotherImage, MotherVoiceImage, StrokeImage, LightImage, AlertImage;

    TextureLinkScript();
    static Ref<TextureLinkScript> Instance();
    /// Empty for a value outside the enumeration.
    List<Shared<Texture>> GetSprites(EDetailPanel_2_SwitchImages kind) const;

private:
    void start() override;

    VQ_EXPOSE(TextureLinkScript, MotherImage, MotherVoiceImage, StrokeImage, LightImage, AlertImage)
};

/// The panel objects, looked up once by path, for the whole run; the manager empties it when its scene goes.
class DetailPanel2Data {
public:
    static DetailPanel2Data& Instance();

    static const char* pathOf(EDetailPanel_2 panel);

    void Initialize();
    void Destroy();
    bool isInitialized() const { return isInitialize; }
    /// On: every panel object but the four stimulus buttons; off: all of them. The microscope button goes off either
    /// way.
    void AllPanelSetActive(bool active);
    void attachButtonEvent(EDetailPanel_2_Button button, Callback<> action);
    /// Takes every action attached so far off its button.
    void dettachAllButtonEvent();
    /// Interactive and shown, or neither.
    void buttonInteractive(EDetailPanel_2_Button button, bool interactive);
    void switchImage(EDetailPanel_2_SwitchImages image, int index);
    void setText(EDetailPanel_2_Text text, const String& value);
    Ref<Node> panel(EDetailPanel_2 which) const;

private:
    class ButtonEventTable {
    public:
        explicit ButtonEventTable(Ref<Button> button, Callback<> action = {});
        void AddOnClickListener(Callback<> action);
        void RemoveOnclickEventListener();
        const Ref<Button>& button() const { return _btn; }

    private:
        Ref<Button> _btn;
        List<Callback<>> _actions;
    };

    Map<EDetailPanel_2, String> panelPath;
    Map<EDetailPanel_2, Ref<Node>> panelVesko;
    Map<EDetailPanel_2_Button, ButtonEventTable> panelButtons;
    Map<EDetailPanel_2_SwitchImages, Ref<Image>> panelImages;
    Map<EDetailPanel_2_Text, Ref<Text>> panelTexts;
    bool isInitialize = false;
};

// ---------------------------------------------------------------------------------------------------------------------
// The shell

class NavBarScript;

/// The lesson's start-up: stereo off and the screen awake from the first frame, the click sound on every gaze button
/// tagged at that moment (and the exit on the exit button), then the gaze stack once the view is chosen.
class ComponentInit : public grade3_kit::ComponentInit {
public:
    static constexpr const char* exitButtonPath =
        "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_ExitButton_Group/Btn_Quit";

    Shared<AudioClip> audioClick;

    void attachOnClickAudio();
    /// The gaze pointer before the main camera, the gyro look on the handheld screen and the click's audio source.
    void initComponent();
    void playClick();

protected:
    void start() override;

private:
    VQ_EXPOSE(ComponentInit, audioClick, attachOnClickAudio, initComponent)
};

/// The start screen, the choice of view and the exit.
class DravikHotfix : public grade3_kit::ModePopupStart {
public:
    Ref<NavBarScript> navBar;
    Ref<Node> uiCanvas;

    static Ref<DravikHotfix> first();

    void PlyButtonClickSound() override;
    /// The catalogue's exit rule, once a run: a second request while the first is under way is dropped.
    void Quit() override;
    bool isQuitting() const { return quitting; }

protected:
    void wake() override;
    void Set_NextScene() override;

private:
    /// The holder of the navigation bar: the parent of the bar's parent.
    Ref<Node> navHolder() const;
    Ref<ComponentInit> startUp() const;

    bool quitting = false;

    VQ_EXPOSE(DravikHotfix, navBar, uiCanvas)
};

/// The ten stage buttons of the menu: fertilisation, then weeks 4 to 39 and the end.
class NavBarScript : public Component {
public:
    static constexpr int buttonCount = 10;
    static const EGameStateType stages[buttonCount];

    List<Ref<Node>> Btns;
    Ref<Node> GM;
    List<Shared<Texture>> ButtonImages;
    Ref<Node> ParentPanel;

    /// The button of the running stage looks current and cannot be chosen by gaze; the others can.
    void ChangeButtonColor(int index);

private:
    void start() override;
    void fillButtons();
    void jump(int index);

    VQ_EXPOSE(NavBarScript, Btns, GM, ButtonImages, ParentPanel, ChangeButtonColor)
};

/// Its first child's button opens the menu. The panels in `Covered`, which the open menu would lie over in part, step
/// out of sight until the menu closes, by its close button or by a stage chosen.
class MenusButton : public Component {
public:
    Ref<Node> MenusPanel;
    List<Ref<Node>> Covered;

private:
    void start() override;
    void update() override;
    void cover(bool covered);

    bool covering_ = false;

    VQ_EXPOSE(MenusButton, MenusPanel, Covered)
};

/// Its button closes its panel.
class ExitPanelButton : public Component {
public:
    Ref<Node> ParentPanel;

private:
    void start() override;

    VQ_EXPOSE(ExitPanelButton, ParentPanel)
};

}  // namespace vq::app::m232001082
