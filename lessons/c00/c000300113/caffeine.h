#pragma once

#include "engine/engine.h"
#include "frameworks/safety_kit/health_sound.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/media.h"
#include "frameworks/safety_kit/settings.h"

namespace vq::app::c000300113 {

using safety_kit::E_AUDIO_TYPE;
using safety_kit::Frax_MonoSingleton;
using safety_kit::Frax_SoundManager;
using safety_kit::VRCircle;

enum class E_STEP_PHASE { Anatomy, Step1, Step2, Step3 };
enum class E_PLAY_TYPE { Gyro, Joystick };
enum class E_STATE { InPlasticBag, OutPlasticBag };
enum class E_FRIDGE_STATE { LeftOpen, LeftClose, RightOpen, RightClose };
enum class E_MODE { Tablet, Mobile };
enum class E_WEIGHT { Down, Middle, Up };
enum class E_INTRO_INTERACTION {
    Start,
    Experience,
    Play,
    Setting,
    Exit,
    Intake,
    CaffeinePut,
    Joystick,
    BeveragePut,
    BeverageOut,
    CaffeineConfirm,
    Step1Interaction,
    Step2Interaction,
    Step3Interaction
};
/// Each item's caffeine in milligrams.
enum class E_CAFFEINE {
    CanCoffee = 74,
    ChocoMilk = 84,
    EnergyDrinks = 100,
    ChocoIce = 10,
    GreenTea = 20,
    IceTea = 37,
    Chocolate = 30,
    Coke = 25,
    Medicine = 15,
    ChocoCake = 36
};
enum class E_RESULT_TYPE { Danger, Warning, Safe };

/// One row of the caffeine table.
struct Caffeine {
    String Name, Milligram;
    bool IsCheck = false;
};

/// The lesson's settings and step state, kept across its scenes.
class Define : public Frax_MonoSingleton<Define> {
public:
    E_STEP_PHASE StepPhase = E_STEP_PHASE::Step1;
    E_PLAY_TYPE PlayType = E_PLAY_TYPE::Gyro;
    E_STATE State = E_STATE::InPlasticBag;
    E_FRIDGE_STATE FridgeState = E_FRIDGE_STATE::LeftOpen;
    E_MODE Mode = E_MODE::Tablet;
    bool IsGageDisable = false;  ///< the gaze ring stands still
    bool IsSetting = false;      ///< the index opens its settings window
    int BeverageCount = 10;
    List<Caffeine> CaffeineList;
    static constexpr int CaffeineCount = 10;

    static bool isMobile() { return Instance() && Instance()->Mode == E_MODE::Mobile; }
    void Func_CaffeineCreate();

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(Define, StepPhase, PlayType, State, FridgeState, Mode, IsGageDisable, IsSetting, BeverageCount)
};

/// The drinks the pupil chose, shared by the store, label and calculation steps.
class StepManager : public Frax_MonoSingleton<StepManager> {
public:
    List<Ref<Node>> BeverageSelectList;
    Ref<Node> Player;
    bool IsPlayerController = false;
    std::array<int, 10> IndexList{};
    bool IsNotRotate = false;
    bool IsFirdgeState = true;

private:
    void wake() override;

    VQ_EXPOSE(StepManager, Player, IsPlayerController)
};

/// Whether the viewer mode is on, for the whole run.
struct SingleTon_For_Caffeine {
    bool VR_ENABLED = false;
    static SingleTon_For_Caffeine& INSTANCE();
};

/// Loads the lesson's scenes through the loading scene of the present mode; the back key leads to the index, and
/// from the index out of the lesson.
class SceneManager : public Frax_MonoSingleton<SceneManager> {
public:
    String nowScene, targetScene;

    void Load_Scene(String _sceneName);
    static void load(const String& name);

private:
    void wake() override;
    void update() override;

    VQ_EXPOSE(SceneManager, Load_Scene)
};

/// The loading scene: loads the scene asked for on its first frame.
class Frax_MemoryClear : public Component {
    void start() override;

    VQ_EXPOSE(Frax_MemoryClear)
};

/// The scene's narration `index`, then `then`.
void narrate(int index, Callback<> then = {});
void setCollider(Ref<Node> node, bool enabled);
void setOutline(Ref<Node> node, bool enabled);
/// The gaze ring shows in the viewer only.
void showGazeRing();

/// Destroys the lesson's kept managers by the names its scenes give them, so that nothing of the run doubles on a
/// return; with `everyOne`, whatever their names (the outro's close and the way out of the lesson).
void removeKeptManagers(bool everyOne);
/// Leaves the lesson for the catalogue, giving back what it changed.
void leaveLesson();

/// The index's clean-up of what the steps left kept.
class Clear_Or_Remove_When_Scene_Index : public Component {
    void start() override;

    VQ_EXPOSE(Clear_Or_Remove_When_Scene_Index)
};

class ExitBtn_frax : public Component {
public:
    void IndexExitBtn();

    VQ_EXPOSE(ExitBtn_frax, IndexExitBtn)
};

/// The tag word by which the steps tell scene objects apart.
class Tag_Type_For_Caffeine : public Component {
public:
    String Tag_Type;

    const String& TAG_TYPE() const { return Tag_Type; }
    void SetTagType(const String& tag) { Tag_Type = tag; }
    static String of(Ref<Node> node);
    static void set(Ref<Node> node, const String& tag);
    /// For scene wiring: a tag word of fewer than three letters takes the object's engine tag.
    void CopyEngineTag();
    /// For scene wiring: with a tag word of three letters or more the object drops its engine tag, unless it is the
    /// main camera.
    void ClearEngineTag();

    VQ_EXPOSE(Tag_Type_For_Caffeine, Tag_Type, CopyEngineTag, ClearEngineTag)
};

/// A hook on a scene control; its kind says what it stands for.
class EventManager : public Component {
public:
    E_INTRO_INTERACTION InteractionType = E_INTRO_INTERACTION::Start;

    virtual void Func_ButtonEnter(E_INTRO_INTERACTION) {}
    virtual void Func_TouchEnter(const RayHit&) {}

private:
    void wake() override { node().keepAcrossScenes(); }

    VQ_EXPOSE(EventManager, InteractionType)
};

/// Logs the kind of the button pressed.
class Frax_Button : public EventManager {
public:
    void Func_ButtonEnter(E_INTRO_INTERACTION type) override;
    void Press() { Func_ButtonEnter(InteractionType); }

    VQ_EXPOSE(Frax_Button, Press)
};

/// The index: experience (after the choice of viewer or tablet), think and organise.
class Frax_Index : public Component {
public:
    enum class KIND_FADE { Fade_In, Fade_Out };
    enum class KIND_MODE { VR, Tablet };

    KIND_MODE mode = KIND_MODE::Tablet;
    Ref<Node> anotherButton, modeButton, settingPanel;
    Ref<Image> fadeImage;
    float fadetime = 0.5f;

    void Button_Play();
    void Button_Think();
    void Button_Organize();
    void Button_VR();
    void Button_Tablet();
    /// The start buttons of the how-to panels.
    void Button_NextSceneVR() { Button_VR(); }
    void Button_NextSceneTablet() { Button_Tablet(); }
    void Func_Fade(KIND_FADE _kind, Callback<> _action = {});
    void Func_AfterFade() { logInfo("Fade End"); }
    void Func_AfterFade_Mode();

private:
    void wake() override;
    void start() override;
    Routine Set_XR(bool isOn, Callback<> callback);
    Routine Co_Fade(KIND_FADE _kind, Callback<> _action);

    VQ_EXPOSE(Frax_Index, anotherButton, modeButton, settingPanel, fadeImage, fadetime, Button_Play, Button_Think,
              Button_Organize, Button_VR, Button_Tablet, Button_NextSceneVR, Button_NextSceneTablet, Func_AfterFade)
};

/// The end of the safety notice: the store of the present mode.
class Frax_WarningEnd : public Component {
public:
    void Func_WarningNotifyEnd();

    VQ_EXPOSE(Frax_WarningEnd, Func_WarningNotifyEnd)
};

/// The narrated cover before the store.
class Cover : public Component {
public:
    Ref<Text> titleText;
    Ref<Image> fadeImage;
    List<Ref<Particles>> particles;
    int narrationIndex = 0;

    void Func_NextNarration();
    void Func_FadeInOut();

private:
    void start() override;

    VQ_EXPOSE(Cover, titleText, fadeImage, particles)
};

/// The intro and outro videos: a tap pauses and resumes; at the end, replay or back to the index.
class VideoScreen : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<Node> returnBtn, closeBtn, backPanel;
    Ref<Image> pauseButton, rePlayButton;
    bool isOutro = false;

    void Button_Return();
    void Button_Close();
    void OnPlayerStopped();

private:
    void start() override;
    void update() override;
    void onDestroy() override;
    void Func_VideoPause();
    void Func_VideoRePlay();

    bool isPause = true, isExit = false;
    bool wasKeptOn_ = true;

    VQ_EXPOSE(VideoScreen, videoPlayer, returnBtn, closeBtn, backPanel, pauseButton, rePlayButton, isOutro,
              Button_Return, Button_Close)
};

/// Turns its object to face `Target` every frame while `IsLook`; the main camera carries one.
class Frax_Look : public Component {
public:
    bool IsLook = false;
    Ref<Node> Target;

    void LookOBJ(bool isLook) { IsLook = isLook; }
    /// The main camera's, if it has one.
    static Ref<Frax_Look> onMainCamera();

private:
    void update() override;

    VQ_EXPOSE(Frax_Look, IsLook, Target, LookOBJ)
};

/// Pulses the width of its object's outline between its first width and 4.5.
class Frax_Outline : public Frax_MonoSingleton<Frax_Outline> {
public:
    Routine Co_OutlineUpdateStart();
    void Func_OutlineUpdateStop();

    RoutineHandle CoOutlinesUpdate;

private:
    void start() override;

    Ref<Outline> outLines;
    float startWidth = 0;
    bool isUpdateing = false;

    VQ_EXPOSE(Frax_Outline, Func_OutlineUpdateStop)
};

/// Fits a canvas before the main camera again and leaves it in the world.
class Frax_RenderCam : public Frax_MonoSingleton<Frax_RenderCam> {
public:
    Ref<Canvas> myCanvas;
    bool primScale = true;

    void Func_CameraRenderChange();

private:
    Routine refit();

    VQ_EXPOSE(Frax_RenderCam, myCanvas, primScale, Func_CameraRenderChange)
};

/// A probe of the gaze: logs when a full ring rests on a button of the scene.
class Frax_RaycastHit : public Component {
public:
    int distanceOfRay = 10;

private:
    void update() override;

    VQ_EXPOSE(Frax_RaycastHit, distanceOfRay)
};

/// Keeps the UI camera where the main camera is.
class UICam : public Component {
public:
    Ref<Node> mainCam, uiCam;

private:
    void update() override;

    VQ_EXPOSE(UICam, mainCam, uiCam)
};

/// Turns `AnatomyObj` while one finger moves over the screen.
class ObjectRotation : public Component {
public:
    Ref<Node> AnatomyObj;

private:
    void update() override;

    VQ_EXPOSE(ObjectRotation, AnatomyObj)
};

/// One drink.
class Beverage : public Component {
public:
    Vec3 DefaultPosition;
    bool IsDropComplete = false;
    String BeverageName, Type = "Beverage";
    int CaffeineValue = 0, Index = 0;

private:
    void wake() override { DefaultPosition = node().localPosition(); }

    VQ_EXPOSE(Beverage, BeverageName, Type, CaffeineValue, Index)
};

/// Names one drink at a time, where the pupil reads it: the drink that the finger holds, else the one that the
/// middle of the view rests on within reach. Its name stands over it, turned to the eye and grown with its distance so
/// that its letters stand `letters` pixels high there; the others' names are put away, so that names never lie on
/// each other on the shelf, in the basket or on the counter, and none stands too small to read from afar.
class DrinkNames : public Component {
public:
    float letters = 18;  ///< pixels high that the named drink's letters stand in the eye
    float reach = 2.5f;  ///< metres within which a drink looked at is named
    float aim = 10;      ///< degrees from the middle of the view within which a drink is looked at
    Ref<Node> over;      ///< a board that the view carries before the drinks (the result), while which none is named

    /// The drink named now, or none.
    Ref<Node> named() const { return named_; }

private:
    void lateUpdate() override;
    Ref<Node> lookedAt(const Camera& camera) const;

    Ref<Node> named_;

    VQ_EXPOSE(DrinkNames, letters, reach, aim, over)
};

/// The walking pupil: walks where the camera looks while a finger holds the floor.
class Frax_PlayerMove : public Frax_MonoSingleton<Frax_PlayerMove> {
public:
    float speed = 1;
    bool IsStop = true, IsStart = false, IsMove = true;
    Ref<AudioSource> audioSource;

    void Func_MoveStartSign();
    void Func_MoveStopSign();
    void Func_SetPlayerFixation(Vec3 position, Vec3 euler);

private:
    void update() override;

    VQ_EXPOSE(Frax_PlayerMove, speed, IsMove, audioSource)
};

/// The gaze of the viewer mode: fills the ring while it rests on a tagged target, and gives the target once full.
class CaffeineGaze {
public:
    /// Once a frame; the hit object when the ring is full and free, else none.
    Ref<Node> step(float distanceOfRay, std::initializer_list<StringView> tags);
    static void release();

private:
    GazeOnset onset_;
};

/// The one-finger touch of the store, label and calculation steps.
class Frax_Touch : public Frax_MonoSingleton<Frax_Touch> {
public:
    bool isConfirm = false;
    bool IsTouchState = false;
    Ref<Node> target;

    void Func_BeverageMoveFoward(Ref<Node> obj);
    void FuncVR_AutoRotation(Ref<Node> obj);
    /// The object under the pointer, or none.
    Ref<Node> GetClickedObject(RayHit& hit);
    void Func_PlayerMove();
    void Func_PlayerNotMove();
    /// Hands the pressed drink back a second later unless the finger lifts first.
    void Func_DelayTime();
    /// Puts a drink straight into the turning place.
    void Func_BeverageOut(Ref<Node> obj);

private:
    void update() override;
    void Func_DragDrop();
    void Func_Rotation(Ref<Node> obj);
    Routine Co_BeveragePositionReturn(Ref<Node> obj);

    Vec3 ScreenSpace, Offset;
    float timer = 0;
    int waitingTime = 0;  ///< seconds a turning drink is held before it goes back: 0 until the first release
    int delayCount = 0;
    RoutineHandle delayCoroutine;

    VQ_EXPOSE(Frax_Touch, Func_DelayTime)
};

/// A trigger zone: the shelf and checkout markers and the basket.
class ObjectColliderCheck : public Component, public TriggerHandler {
public:
    int inCount = 0, outCount = 0;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(ObjectColliderCheck)
};

/// Store: walk to the shelf, five drinks into the basket, to the checkout, onto the counter, the caffeine monster.
class Step1Main : public Frax_MonoSingleton<Step1Main> {
public:
    Ref<Canvas> maincCanvas, coverCanvas;
    Ref<Node> backPanel, settingPanel;
    Ref<Node> player, startButton, mainPanel, phase1, phase2, coverPanel, guidePanel, monsterPanel, PlasticBag,
        destination1, destination2, monster, PlayerController, Gyro, Joystick, goal1, goal2, basketPlace;
    Ref<Text> guideText;
    Ref<Image> fadeImage;
    List<Ref<Node>> beverages;
    int inCount = 0, outCount = 0;
    bool isCover = true;

    void Func_SetPhase2();
    void Func_SetCoverPanel();
    void Func_EnableGuideText();
    void Func_DisableGuideText();
    void Func_SetBeverageOutlines(bool isEnable);
    void Func_SetBeverageCollider(bool isEnable);
    void Func_DestinationMoveY(Ref<Node> obj);
    void Func_SetGyro();
    void Func_SetJoystick();
    void Button_InPutObjectStart();
    /// Back to the index, which opens its settings window.
    void Button_Preference();
    void Button_Continue();
    void Func_RenderModeChange();
    void FuncVR_Destination2Move();
    void Func_GuideDisable() { guidePanel->hide(); }
    void Func_NextSceneMove();
    void Func_SetBeveragePosition(Ref<Node> obj);
    void FuncVR_SetBeverageInPosition(Ref<Node> obj, int count);
    void FuncVR_SetBeverageOutPosition(Ref<Node> obj, int count);
    void Func_BeverageDropCount(int count);
    void Func_SetBeveragePrepare(Ref<Node> obj);
    void Func_BeverageOutCount(int count);
    /// Shown when the frame rate drops in the viewer's store.
    void Func_BackPanelEnable();

private:
    void wake() override;
    void start() override;
    void update() override;
    void showGuide(const String& text);
    void walkTo(Ref<Node> goal);
    void Func_AnatomySceneLoad();

    CaffeineGaze gaze_;

    VQ_EXPOSE(Step1Main, maincCanvas, coverCanvas, backPanel, settingPanel, player, startButton, mainPanel, phase1,
              phase2, coverPanel, guidePanel, monsterPanel, PlasticBag, destination1, destination2, monster,
              PlayerController, Gyro, Joystick, goal1, goal2, basketPlace, guideText, fadeImage, beverages,
              Button_InPutObjectStart, Button_Preference, Button_Continue, Func_BackPanelEnable, Func_RenderModeChange)
};

enum class E_ANATOMY_TYPE { None, Brain, Eye, Ear, Heart, Stomach, Bone };

/// The body scene's texts: each part's name and what caffeine does to it.
struct SetText {
    String warning =
        "이 체험은 카페인을 마실 때 일어날 수 있는 상황을 <color=#0076FF><size=70>가상으로 연출</size></color>한 "
        "것이므로 "
        "\n 위험한 행동을 <color=#ff0000><size=70>절대 따라해선 안돼요.</size></color>";
    String Brain = "뇌", Eye = "눈", Ear = "귀", Heart = "심장", Stomach = "위", Bone = "뼈";
    String BrainExplan = "카페인은 뇌를 각성시켜 <color=#ff0000>불면증, 두통 등</color>을 일으켜요.";
    String EyeExplan = "카페인을 많이 섭취하면 <color=#ff0000>눈꺼풀이 떨려요.</color>";
    String EarExplan = "카페인을 많이 섭취하면 <color=#ff0000>이명(귀울림) 증세</color>가 생겨요.";
    String HeartExplan =
        "심장박동수를 증가시켜 <color=#ff0000>가슴이 두근</color>거리고 <color=#ff0000>혈압</color>이 높아져요.";
    String StomachExplan = "위산 분비를 촉진해 <color=#ff0000>위장병</color>을 일으켜요.";
    String BoneExplan = "카페인이 <color=#ff0000>칼슘 흡수를 방해</color>해 키가 자라지 않아요.";
};

/// Anatomy: six body parts, each opened with its effect, popup and narration.
class Anatomy : public Frax_MonoSingleton<Anatomy> {
public:
    List<Ref<Node>> anatomyButtons;
    Ref<Node> returnButton, initButton, nextButton, guidePanel, descriptionPopup, completePanel, coverPanel,
        anatomyPack, monster;
    Ref<Text> anatomyName, anatomyText;
    Ref<safety_kit::Lipsync_Script> monsterObj;  ///< the guide's mouth
    /// The parts' looks: the glowing brain with its sparks, the eye with its lid, the ringing ear, the heart, the
    /// cut stomach and the spine.
    Ref<Node> rightBrain, brainLight, earFrequency, stomachHalf, anatomys, veins, eyelid, heart;
    Ref<Particles> particle;
    Ref<MeshRenderer> stomachMesh, spineMesh;
    Shared<Texture> stomachTexture0, stomachTexture1, stomachTexture2, stomachTexture3;
    List<Ref<AudioSource>> audioSource;  ///< the effect source, then the narration source
    E_ANATOMY_TYPE type = E_ANATOMY_TYPE::None;
    std::array<bool, 6> isCheck{};
    bool isComplete = false;
    int narrationIndex = 0;

    void Button_BrainClick() { click(E_ANATOMY_TYPE::Brain); }
    void Button_EyeClick() { click(E_ANATOMY_TYPE::Eye); }
    void Button_EarClick() { click(E_ANATOMY_TYPE::Ear); }
    void Button_HeartClick() { click(E_ANATOMY_TYPE::Heart); }
    void Button_StomachClick() { click(E_ANATOMY_TYPE::Stomach); }
    void Button_BoneClick() { click(E_ANATOMY_TYPE::Bone); }
    void Button_AnatomyPhaseReturn();
    void ButtonVR_AnatomyPhaseReturn() { Button_AnatomyPhaseReturn(); }
    void Button_InteractionReturn();
    void Button_NextStep();
    /// Narration `clipNo` on source `index`; its length.
    float Func_NarrationsPlay(int index, int clipNo);
    void Func_NarrationsStop(int index);
    float Func_EffectsPlay(int index, int clipNo, bool isLoop, float vol, float pitch);
    void Func_SetAnatomyButtons(bool isDisplay);
    void Func_ObjectTouchCheck();
    void Func_ButtonsEnable1();
    void Func_ButtonsEnable2();
    void Func_CoverPanelHide();

private:
    void start() override;
    void update() override;
    void click(E_ANATOMY_TYPE part);
    Routine Co_PartClick(E_ANATOMY_TYPE part);
    Routine Co_EyelidsMove();
    Routine Co_StomachTextureDelay();
    void Func_SetObjects();
    void Func_AnatomyZoomin(E_ANATOMY_TYPE part);
    void Func_AnatomyInit();
    void setSelectable();

    SetText setText;
    CaffeineGaze gaze_;
    RoutineHandle coEyelidsMove, coStomach_;
    Tween zoom_;

    VQ_EXPOSE(Anatomy, anatomyButtons, returnButton, initButton, nextButton, guidePanel, descriptionPopup,
              completePanel, coverPanel, anatomyPack, monster, anatomyName, anatomyText, monsterObj, rightBrain,
              brainLight, earFrequency, stomachHalf, anatomys, veins, eyelid, heart, particle, stomachMesh, spineMesh,
              stomachTexture0, stomachTexture1, stomachTexture2, stomachTexture3, audioSource, Button_BrainClick,
              Button_EyeClick, Button_EarClick, Button_HeartClick, Button_StomachClick, Button_BoneClick,
              Button_AnatomyPhaseReturn, Button_InteractionReturn, Button_NextStep)
};

/// Label: each chosen drink taken out, turned to its high-caffeine mark and put back.
class Step2Main : public Frax_MonoSingleton<Step2Main> {
public:
    Ref<Node> mainPanel, phase1, phase2, ClosePanel, coverPanel, plasticBag, guide, beverageSelect;
    Ref<Text> GuideText;
    Ref<Node> RotationImage;
    List<Ref<Node>> beverages2;
    int returnCount = 0;

    bool isCover = true;

    void Func_SetPhase2();
    void Func_SetCoverPanel();
    void Button_CaffeineConfirmStart();
    void Func_SetSelectedBeverage();
    void Func_BeveragePositionReturn(Ref<Node> obj);
    void Func_SetResult();
    void Func_NextSceneMove();

private:
    void wake() override;
    void start() override;
    void update() override;
    Routine Co_BeverageLight(Ref<Node> obj);
    Routine Co_NextSceneMove();

    CaffeineGaze gaze_;

    VQ_EXPOSE(Step2Main, mainPanel, phase1, phase2, ClosePanel, coverPanel, plasticBag, guide, beverageSelect,
              GuideText, RotationImage, beverages2, Button_CaffeineConfirmStart)
};

/// The basket's caffeine sum and the result against the allowance of the weight band.
class CaffeineCheck : public Component, public TriggerHandler {
public:
    Ref<Text> resultTxt1;
    List<Ref<Node>> LoadingList;
    int intakeValue = 0;   ///< milligrams dropped in since the last try began
    bool isCount = false;  ///< while set, drops are not counted
    int narrationIndex = 0, effectIndex = 0;

    /// Danger, warning or safe for that sum in that band.
    static E_RESULT_TYPE judge(E_WEIGHT weight, int sum);
    static int allowance(E_WEIGHT weight);
    void Func_SetResult(E_WEIGHT weight);
    void Func_WeightDownSet();
    void Func_WeightMiddleSet();
    void Func_WeightUpSet();
    void Func_InteractionInit();

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void showResult(E_WEIGHT weight);

    VQ_EXPOSE(CaffeineCheck, resultTxt1, LoadingList)
};

/// Marks a row of the caffeine table from its toggle.
class CheckList : public Component {
public:
    Ref<Toggle> toggle;

    void Check_CheckList(int index);
    void Func_CheckListEvent(int index, bool isCheck);

    VQ_EXPOSE(CheckList, toggle, Check_CheckList)
};

/// Calculation: a weight band, three drinks into the basket, the calculator and the result.
class Step3Main : public Frax_MonoSingleton<Step3Main> {
public:
    Ref<Node> startButton, returnButton, exitButton, mainPanel, phase1, phase2, phase3, coverPanel, countPanel,
        resultPanel, loadingPanel, resultPopup, title, PlasticBag, leftFridge, rightFridge, PlayerController, Player,
        transparentWall, Gyro, Joystick;
    List<Ref<Node>> beverages, countList, resultType, loadingList;
    Ref<Toggle> weightToggle1, weightToggle2, weightToggle3;
    Ref<Text> resultTxt1, resultTxt2, narrationText, weightSelTxt1, weightSelTxt2, weightSelTxt3;
    Ref<Image> resultBack;
    E_WEIGHT E_Weight = E_WEIGHT::Down;
    int count = 0, basketCount = 0;
    bool isCover = true;

    void Func_NarrationTextEnable();
    void Func_SetPhase2();
    void Func_SetPhase3();
    void Func_SetCoverPanel();
    void Func_CoverDisable();
    /// 0 blue, 1 yellow, 2 red; the tablet's result only.
    void Func_BackColorChange(int colour);
    void Func_BeverageNotTouch(bool isEnable);
    void Toggle_WeightSelect();
    void FuncVR_WeightSelect(Ref<Node> obj);
    void Button_CaffeineSelectStart();
    void Func_SetBeveragePosition(Ref<Node> obj, int count);
    void Func_ResultDisplay(E_RESULT_TYPE type, int mg, int narrationIndex);
    void Func_SetFridgeDoor(Ref<Node> obj);
    void Button_InteractionReturn();
    void Button_Exit();
    /// False once three drinks are in, until a new try.
    bool acceptsDrop() const { return !isCalculating_; }

private:
    void start() override;
    void wake() override;
    void update() override;
    Routine Co_DropCount(int count);
    Routine Co_CaculatorLoading();
    void setCover(bool shown);

    CaffeineGaze gaze_;
    List<Vec3> initPos;
    bool isCalculating_ = false;

    VQ_EXPOSE(Step3Main, startButton, returnButton, exitButton, mainPanel, phase1, phase2, phase3, coverPanel,
              countPanel, resultPanel, loadingPanel, resultPopup, title, PlasticBag, leftFridge, rightFridge,
              PlayerController, Player, transparentWall, Gyro, Joystick, beverages, countList, resultType, loadingList,
              weightToggle1, weightToggle2, weightToggle3, resultTxt1, resultTxt2, narrationText, weightSelTxt1,
              weightSelTxt2, weightSelTxt3, resultBack, Toggle_WeightSelect, Button_CaffeineSelectStart,
              Button_InteractionReturn, Button_Exit)
};

}  // namespace vq::app::c000300113
