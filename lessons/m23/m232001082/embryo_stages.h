#pragma once

// The stages of the embryo part, from the intro to the end. Each finds its objects by path below "BodyParts" and
// follows the body model's animator: a stage shows its texts and plays its narration once the model reaches the
// stage's loop.
#include "lessons/m23/m232001082/embryo.h"

namespace vq::app::m232001082 {

namespace embryo_paths {
inline constexpr const char* BodyParts = "BodyParts";
inline constexpr const char* Title = "BodyParts/Camera/UI_Canvas/UI_Title";
inline constexpr const char* TitleStart = "BodyParts/Camera/UI_Canvas/UI_Title/Btn_Start";
inline constexpr const char* BottomButtons = "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel";
inline constexpr const char* Microscope =
    "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_MenuButtons_Group/Btn_Microscope";
inline constexpr const char* NextGroup = "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_NextButton_Group";
inline constexpr const char* Next = "BodyParts/Camera/UI_Canvas/UI_BottomButtons_Panel/UI_NextButton_Group/Btn_Next";
inline constexpr const char* Phase1 = "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase1";
inline constexpr const char* Phase1Title = "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase1/Txt_DetailTitle";
/// With the position's number in two digits.
inline constexpr const char* Position =
    "BodyParts/Camera/UI_Canvas/UI_DetailPanel_Phase1/Txt_DetailTitle/Img_Map/Img_Position_{0:00}";
inline constexpr const char* WeekNumber = "BodyParts/Camera/UI_Canvas/Txt_WeekNumber";
inline constexpr const char* MicroscopePanel = "BodyParts/Camera/UI_Canvas/UI_Microscope_Panel";
inline constexpr const char* MicroscopeClose = "BodyParts/Camera/UI_Canvas/UI_Microscope_Panel/Btn_Close";
inline constexpr const char* EndPanel = "BodyParts/Camera/UI_Canvas/UI_End_Panel";
inline constexpr const char* EndButton = "BodyParts/Camera/UI_Canvas/UI_End_Panel/Btn_End";
inline constexpr const char* ReplayButton = "BodyParts/Camera/UI_Canvas/UI_End_Panel/Btn_Replay";
inline constexpr const char* SpotLight = "BodyParts/Camera/Spot Light";
inline constexpr const char* Sounds = "BodyParts/Sounds/";
}  // namespace embryo_paths

/// The intro: the model's opening animation, until its loop.
class MAIN_1_01 : public IGameStateProcessorBase {
public:
    String veskoPath = embryo_paths::BodyParts;
    Ref<Node> gameUtil;
    Ref<Animator> animator;

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override {}
    EGameStateType stateMoveCheck() override;
};

/// The title panel; the shell leaves it once the view is chosen.
class MAIN_1_02 : public IGameStateProcessorBase {
public:
    String veskoPath = embryo_paths::Title, buttonPath = embryo_paths::TitleStart;
    Ref<Node> vesko, buttonObject;
    Ref<Button> button;
    bool isButtonClick = false;

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override;
    EGameStateType stateMoveCheck() override;
    void OnBtnStart() {}
};

/// Fertilisation, with the microscope and the Next button.
class MAIN_2_01 : public IGameStateProcessorBase {
public:
    static constexpr const char* str_DescSound = "Sound_01_31_MAIN_1_02";
    static constexpr const char* stageSound = "Sound_02_31_MAIN_2_01";

    Ref<Node> BodyParts, UI_BottomButtons_Panel, UI_DetailPanel_Phase1, UI_WeekNumber;
    Ref<Animator> BodyParts_Animator;
    Ref<Node> UI_BottomButtons_Panel_Btn_Next, UI_BottomButtons_Panel_Btn_Microscope;
    Ref<Text> UI_DetailPanel_Phase1_Title_Text;
    bool nextState = false, popupState = false, isSoundPlay = false;

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override;
    EGameStateType stateMoveCheck() override;
    void OnBtnMicroscope() { popupState = true; }
    void OnBtnNext() { nextState = true; }
};

/// The microscope's view over fertilisation, closed back to the stage that opened it.
class MAIN_2_02 : public IGameStateProcessorBase {
public:
    static constexpr const char* stageSound = "Sound_03_31_MAIN_2_02";

    Ref<Node> UI_BottomButtons_Panel, UI_WeekNumber, UI_Microscope_Panel;
    Ref<Node> UI_BottomButtons_Panel_Btn_Next, UI_BottomButtons_Panel_Btn_Microscope, UI_Microscope_Panel_Btn_Close;
    bool prevState = false, isSoundPlay = false;

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override;
    EGameStateType stateMoveCheck() override;
    void OnBtnClose() { prevState = true; }
};

/// One cleavage stage: its loop shows its title, week and place on the map and plays its narration, after which the
/// stage moves on by itself.
class State03Data : public Object {
public:
    Ref<Node> BodyParts, UI_BottomButtons_Panel, UI_DetailPanel_Phase1, UI_WeekNumber;
    Ref<Animator> BodyParts_Animator;
    Ref<Node> UI_BottomButtons_Panel_Btn_Next, UI_BottomButtons_Panel_Btn_Microscope;
    /// By the image's number, 1 to 7.
    Map<int, Ref<Node>> Img_Position;
    Ref<Text> UI_DetailPanel_Phase1_Title_Text;
    bool nextState = false, popupState = false;
    EGameStateType NextState = EGameStateType::None;
    String LoopAnimationName, DetailPanelPhase1Title;
    int ImgPositionIndex = 0;
    String descriptionSoundID;
    bool isSoundPlay = false;
    float currentSoundPlayTime = 0;  // seconds
    int week = 0;

    void Initialize(EGameStateType next, const String& loop, const String& title, int position, const String& sound,
                    int week);
    void stateEnable();
    void stateDisable();
    EGameStateType stateMoveCheck();
    void OnBtnMicroscope() { popupState = true; }
    void OnBtnNext() { nextState = true; }

    const std::type_info& vqExposedType() const override { return typeid(State03Data); }
};

/// What sets a cleavage stage apart.
struct CleavageInfo {
    EGameStateType next;
    const char* loop;
    const char* title;
    int position;
    const char* sound;
    int week;
};

/// The row of a cleavage stage.
const CleavageInfo& cleavageInfoOf(EGameStateType stage);

class MAIN_3_BASE : public IGameStateProcessorBase {
public:
    Shared<State03Data> stat03Data = make<State03Data>();

    virtual CleavageInfo GetInfo() const = 0;
    void Initialize() override;
    void stateEnable() override { stat03Data->stateEnable(); }
    void stateDisable() override { stat03Data->stateDisable(); }
    EGameStateType stateMoveCheck() override { return stat03Data->stateMoveCheck(); }
};

/// The base of the foetus stages and the end.
class StateBase : public IGameStateProcessorBase {
public:
    Ref<AudioSource> audioSource;
    bool isPlayed = false;

    void Initialize() override {}
    void stateDisable() override;
    void stateEnable() override {}
    EGameStateType stateMoveCheck() override { return EGameStateType::None; }
    /// Keeps the audio source of the narration object at that path.
    void initdata(const String& naraitionpath);
};

/// What sets a foetus stage apart.
struct FoetusInfo {
    EGameStateType stage, next;
    const char* animation;
    const char* week;
    const char* reflex;
    int mother;
    const char* sound;
    int highlight;
    /// The stages from week 18 on keep their narration's audio source.
    bool keepsNarration;
    /// The stages at weeks 33 and 39 light the womb with the spot light.
    bool hasLight;
};

/// A foetus stage on the shared detail panel: it waits for Next once its loop has started.
class FoetusStage : public StateBase {
public:
    String veskoPath = embryo_paths::BodyParts;
    Ref<Node> gameUtil;
    Ref<Animator> animator;
    bool isNextState = false, isFirstAnimation = true;
    String lightObjectPath = embryo_paths::SpotLight;
    Ref<Node> lightVesko;
    Ref<Animator> lightAnimator;

    explicit FoetusStage(EGameStateType stage);
    const FoetusInfo& info() const { return *info_; }
    static const FoetusInfo& infoOf(EGameStateType stage);

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override;
    EGameStateType stateMoveCheck() override;
    void OnBtnNext() { isNextState = true; }

private:
    const FoetusInfo* info_;
};

/// The end panel with End and Replay.
class MAIN_5_07 : public StateBase {
public:
    static constexpr const char* endSound = "Sound_16_31_MAIN_6_01";

    Ref<Node> UI_End_Panel, UI_End_Panel_Btn_End, UI_End_Panel_Btn_Replay;
    bool nextState = false, isNeedToAudioPlay = false;

    void Initialize() override;
    void stateEnable() override;
    void stateDisable() override;
    EGameStateType stateMoveCheck() override;
    void OnBtnEnd();
    void OnBtnReplay();
};

/// Asks the shell to leave.
class END : public IGameStateProcessorBase {
public:
    void Initialize() override {}
    void stateEnable() override;
    void stateDisable() override {}
    EGameStateType stateMoveCheck() override { return EGameStateType::None; }
};

}  // namespace vq::app::m232001082

namespace vq::app::m232001082 {

/// A cleavage stage of the table, by its own state.
template <EGameStateType Stage>
class CleavageStage : public MAIN_3_BASE {
public:
    CleavageInfo GetInfo() const override { return cleavageInfoOf(Stage); }
};
using MAIN_3_01 = CleavageStage<EGameStateType::MAIN_3_01>;
using MAIN_3_02 = CleavageStage<EGameStateType::MAIN_3_02>;
using MAIN_3_03 = CleavageStage<EGameStateType::MAIN_3_03>;
using MAIN_3_04 = CleavageStage<EGameStateType::MAIN_3_04>;
using MAIN_3_05 = CleavageStage<EGameStateType::MAIN_3_05>;
using MAIN_3_06 = CleavageStage<EGameStateType::MAIN_3_06>;

/// A foetus stage of the table, by its own state.
template <EGameStateType Stage>
class FoetusOf : public FoetusStage {
public:
    FoetusOf() : FoetusStage(Stage) {}
};
using MAIN_4_01 = FoetusOf<EGameStateType::MAIN_4_01>;
using MAIN_4_02 = FoetusOf<EGameStateType::MAIN_4_02>;
using MAIN_5_01 = FoetusOf<EGameStateType::MAIN_5_01>;
using MAIN_5_02 = FoetusOf<EGameStateType::MAIN_5_02>;
using MAIN_5_03 = FoetusOf<EGameStateType::MAIN_5_03>;
using MAIN_5_04 = FoetusOf<EGameStateType::MAIN_5_04>;
using MAIN_5_05 = FoetusOf<EGameStateType::MAIN_5_05>;
using MAIN_5_06 = FoetusOf<EGameStateType::MAIN_5_06>;

}  // namespace vq::app::m232001082
