#pragma once

#include "engine/physics/handlers.h"
#include "frameworks/safety_kit/health_sound.h"
#include "frameworks/safety_kit/interaction.h"
#include "frameworks/safety_kit/program.h"
#include "frameworks/safety_kit/rig.h"
#include "frameworks/safety_kit/texts.h"

/// Fine dust: a boy breathes street dust, the pupil follows it through the nose to the alveoli, sees what it does to
/// seven parts of the body, keeps it out for a minute with protective items, and answers three O/X questions.
namespace vq::app::c000300115 {

using namespace safety_kit;
using Playstyle = Frax_Manager_Program::Playstyle;
using PhaseInfo = Frax_Manager_Program::PhaseInfo;

/// The magenta that asks a fade to keep the image's present colour.
inline constexpr Color keepColor{1, 0, 1, 1};

bool isViewerPlay();
/// The step scene for the play style: `name` in the viewer, its "_Tablet" twin otherwise.
String styled(const String& name);
/// Numbered music, effects and narrations of the scene; a refused one calls back at once.
ClipInfo playSound(int number, Type_AudioClip kind, Callback<> done = {});
/// The game's and the quiz's sounds, by kind and number, once and at full volume.
void effectSound(int number, Callback<> done = {});
void narrationSound(int number, Callback<> done = {});
/// An effect, then `done` once it has sounded.
void clickThen(int number, Callback<> done);
void loadThrough(const String& scene);

/// The step scenes' canvas: the curtain, the dimmer behind popups, and the body parts' popups.
class Frax_Manager_Canvas : public UniqueComponent<Frax_Manager_Canvas, sceneSingleton> {
public:
    enum class FadeType { UIBack, CoverAll };

    List<Ref<Image>> _fades;
    List<Ref<Node>> objectsUI;
    Ref<Node> ReturnBtn;

    static Ref<Frax_Manager_Canvas> Inn() { return find(); }
    void Set_FadeIMG(FadeType fadeType, float fadeEndVal, float duration, Color startColor, Callback<> callback = {});
    void Set_ObjectUI(int num, List<Ref<Node>> addtional = {});
    /// True only when no popup was opened in this scene.
    bool Check_PopupUI();
    void Button_PopupUI() { Check_PopupUI(); }

private:
    Routine ObjectOff(Ref<Node> target, float waitTime);

    List<Ref<Node>> popOBJ;
    bool opened_ = false;

    VQ_EXPOSE(Frax_Manager_Canvas, _fades, objectsUI, ReturnBtn, Button_PopupUI)
};

/// Fades the curtain and loads `nextSceneName`, clearing the body parts seen. With `forPlayStyle` a step scene's
/// "_Tablet" twin is taken outside the viewer, so that one scene text serves both.
class Frax_NextScene : public InteractOBJ {
public:
    String nextSceneName;
    bool forPlayStyle = false;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_NextScene, nextSceneName, forPlayStyle)
};

/// A button of the world, used by touch or by the gaze ring, that raises `onEnter`.
class Interact_Call : public InteractOBJ {
public:
    Event<> onEnter;

    void Func_Enter() override { onEnter.raise(); }

    VQ_EXPOSE(Interact_Call, onEnter)
};

/// Stands before the pupil's view whenever it is shown: `distance` ahead along the line of sight, moved by `offset`
/// in the view's own axes, facing the pupil. With `atRest`, before the view as it stands with the head at rest, the
/// head's turn left out: beside what the scene lays out before the pupil, whichever way the head looked as it came.
class Frax_BeforeView : public Component {
public:
    float distance = 2;  ///< metres
    Vec3 offset;         ///< metres: right, up, ahead
    bool atRest = false;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_BeforeView, distance, offset, atRest)
};

/// Plays the step again from `phase`.
class Frax_Replay : public InteractOBJ {
public:
    PhaseInfo phase = PhaseInfo::Start;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_Replay, phase)
};

/// Leaves the step for the index.
class Frax_Return : public InteractOBJ {
public:
    Ref<Frax_SceneManager> sceneManager;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_Return, sceneManager)
};

/// The slow-screen notice's way to the settings: back to the index, whose settings window opens.
class Frax_ReadySetting : public InteractOBJ {
public:
    Ref<Node> caution_UI;
    Ref<Node> noticeCanvas;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_ReadySetting, caution_UI, noticeCanvas)
};

/// The slow-screen notice's way on: the clock runs again.
class Frax_QualityPopupOff : public InteractOBJ {
public:
    Ref<Node> caution_UI;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_QualityPopupOff, caution_UI)
};

/// Advances the scene's phase list.
class Interact_PhaseIncrease : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Interact_PhaseIncrease)
};

/// Keeps a trigger at the point under the finger while it presses, at the depth of `depthOf`, so that what the
/// finger rubs is touched.
class Frax_PointerTrigger : public Component {
public:
    Ref<Node> depthOf;

private:
    void update() override;

    float released_ = 0;

    VQ_EXPOSE(Frax_PointerTrigger, depthOf)
};

/// A title screen whose start opens step 1, after its click.
class Title : public Component {
public:
    int effectIndex = 0;

    void Button_Start();

    VQ_EXPOSE(Title, effectIndex, Button_Start)
};

/// A choice of the three parts: think, experience, organise; each after its click.
class ContentSelect : public Component {
public:
    int effectIndex = 0;
    String sceneName;

    void Button_IntroStart() { choose("Intro"); }
    void Button_ExperienceStart() { choose("Norvale Warning Notify"); }
    void Button_ArrangementStart() { choose("Outro"); }

private:
    void choose(const String& scene);

    VQ_EXPOSE(ContentSelect, effectIndex, sceneName, Button_IntroStart, Button_ExperienceStart, Button_ArrangementStart)
};

/// Shows the second of its chapters for chapter 1.
class Chapter : public Component {
public:
    List<Ref<Node>> Chapters1;

    void Func_ChapterSet(int index);

    VQ_EXPOSE(Chapter, Chapters1, Func_ChapterSet)
};

// Step 1: the walk, the cough and the dust to breathe in.

class Frax_NPC : public Component {
public:
    Ref<Animator> myAnimator;

    void SetGoal(Vec3 goal, Callback<> callback);

private:
    Routine Func_GoalWait(Callback<> callback);

    VQ_EXPOSE(Frax_NPC, myAnimator)
};

class Frax_Dusty : public InteractOBJ, public TriggerHandler {
public:
    Ref<Node> moveTargets;  ///< its first child is where the breath takes the dust
    List<Ref<Node>> linkTarget;

    void Func_Enter() override;
    /// A touch uses the dust up, yet it stays touchable, so that the finger that rubs it breathes it in.
    void Func_Exit() override;
    /// Armed from the step's fourth phase; once a visit.
    bool inhaleReady = false;

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void inhale();

    bool inhaled_ = false;

    VQ_EXPOSE(Frax_Dusty, moveTargets, linkTarget)
};

class Step1 : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Animator> eventCharAnim;
    Ref<Node> charPosi;
    Ref<Frax_NPC> mainNPC;
    Ref<Node> veins;
    List<Ref<Node>> popupCharacter;
    Ref<Node> dustyStartPosi, generalDusty, genPosi_Main, ultraDusty, ultraPosi_Main, mainDusty, mainDustyPosi;
    Ref<Node> joystick;
    Ref<Image> dust_Back;
    List<Ref<Node>> linkDustys;

    static Ref<Step1> Inn() { return findComponent<Step1>(); }
    void Next_Phase() override;
    Routine Next_Phase(float waitTime);
    void ReturnCover() override;
    void Event_DelaySet(Callback<> callback, float waitTime);

private:
    void wake() override;
    void start() override;
    Routine WaitEvent(Callback<> callback, float waitTime);
    void cover(float alpha, Color from, Callback<> then = {});

    VQ_EXPOSE(Step1, phase, eventCharAnim, charPosi, mainNPC, veins, popupCharacter, dustyStartPosi, generalDusty,
              genPosi_Main, ultraDusty, ultraPosi_Main, mainDusty, mainDustyPosi, joystick, dust_Back, linkDustys)
};

// The ride through the nose to the alveoli.

class Frax_NoseDusty : public Component {
public:
    Ref<Node> movePosis;
    bool isUltra = false;
    Ref<Node> Dest;
    Ref<Node> alveolus;

    void Func_DustyMove();
    void Func_MoveAlveolus();
    void Func_PositionAlveolus();

private:
    Tween sequence;
    Vec3 primPosi;

    VQ_EXPOSE(Frax_NoseDusty, movePosis, isUltra, Dest, alveolus, Func_DustyMove, Func_MoveAlveolus,
              Func_PositionAlveolus)
};

class Nose : public Frax_SceneManager {
public:
    int phase = 0;
    Ref<Node> mainOBJ, movePosi;
    List<Ref<Language_Set>> talkBubbles;
    Ref<Node> group_Dusty;
    List<Ref<Frax_NoseDusty>> generalDusty, ultraDusty;
    Ref<Node> joystick, ultraEndPosi, lungPosi;
    Shared<Material> noseMat;
    Shared<Texture> normalNoseT;

    static Ref<Nose> Inn() { return findComponent<Nose>(); }
    void Next_Phase() override;
    Routine Next_Phase(float waitTime);
    Routine Set_TalkBubble(int bubbleNum, float waitTime, String textKey, float offTime);
    /// Widens or narrows the main camera's view by 100 degrees a second until `endVal`.
    Routine Set_FOV(bool isUp, float endVal, Callback<> callback);

private:
    void start() override;
    void moveTo(int waypoint, float seconds);
    void bubble(int number, const String& key);

    Tween moveLowSpeed;

    VQ_EXPOSE(Nose, phase, mainOBJ, movePosi, talkBubbles, group_Dusty, generalDusty, ultraDusty, joystick,
              ultraEndPosi, lungPosi, noseMat, normalNoseT)
};

/// Flashes the curtain when something passes.
class Frax_EventTrigger : public Component, public TriggerHandler {
public:
    int flickCount = 1;
    float flickTime = 1;
    float flickValue = 1;
    Ref<Node> onOBJ;

private:
    void onTriggerEnter(Ref<Collider>) override { run(Flicker(flickValue, flickCount, flickTime * 0.5f)); }
    Routine Flicker(float maxVal, int flickerCount, float duration);

    VQ_EXPOSE(Frax_EventTrigger, flickCount, flickTime, flickValue, onOBJ)
};

/// Follows `chaseTarget` loosely: only once it is more than `chaseLimit` away.
class Frax_Camera_Nose : public Component {
public:
    Ref<Node> chaseTarget;
    float chaseLimit = 5;

private:
    void lateUpdate() override;

    VQ_EXPOSE(Frax_Camera_Nose, chaseTarget, chaseLimit)
};

/// Switches stereo on and off at each touch; for trying a scene on the bench.
class VRTEST : public Component {
    void update() override;

    VQ_EXPOSE(VRTEST)
};

/// Counts the points of each hit, for a scene's bindings.
class Interaction : public Component {
public:
    int Score = 0;  ///< the points of one hit
    int score = 0;

    void Func_ObjectHit();
    void Func_NextChapter();

    VQ_EXPOSE(Interaction, Score, Func_ObjectHit, Func_NextChapter)
};

// Step 2: the dust on the body.

class Frax_FaceBlender : public Component {
public:
    enum class ShapeName { Blinks, UK };

    bool playOnAwake = true;
    ShapeName defualtPlay = ShapeName::Blinks;
    Ref<SkinnedMeshRenderer> blenderTarget;
    int blendIDX = 3;
    float blinkTimeMin = 1, blinkTimeMax = 3;
    float blinkSpeed = 1000, uKSpeed = 1000, uKDuration = 1, uKReturnSpeed = 100;

    void Func_Set_Blend(ShapeName shapeName, Callback<> callback);
    void Func_Off_Blend() { nowBlender.stop(); }
    void Func_Reset_Blend();

private:
    void onEnable() override;
    Routine BlenderCoroutine(ShapeName shapeName, Callback<> callback);

    RoutineHandle nowBlender;
    bool isUp = true;
    float blendVal = 0;

    VQ_EXPOSE(Frax_FaceBlender, playOnAwake, defualtPlay, blenderTarget, blendIDX, blinkTimeMin, blinkTimeMax,
              blinkSpeed, uKSpeed, uKDuration, uKReturnSpeed, Func_Off_Blend, Func_Reset_Blend)
};

class Step2 : public Frax_SceneManager {
public:
    int phase = 0;
    bool firstStart = false;
    Ref<Frax_Manager_Canvas> manager_Canvas;
    Ref<Frax_FaceBlender> boyFace;
    List<Ref<InteractOBJ>> generalDusty, ultraDusty;
    Ref<Node> boy;
    List<Ref<MeshRenderer>> boyRenders;
    Ref<MeshRenderer> faceRender;
    Ref<SkinnedMeshRenderer> veinRender;
    List<Shared<Material>> boyPrimMat, facePrimMat, veinPrimMat;
    Ref<Node> camPosi, player, step2_introOBJ, labelButtons, eyeDust, joystick;

    static Ref<Step2> Inn() { return findComponent<Step2>(); }
    void Next_Phase() override;
    void ClearCheck();
    void Func_ResetBoyMat();
    void Func_Set_UK(Callback<> callback);
    void PlayerMove(int posiNum, Callback<> callback = {});
    Ref<Node> dustGroup(bool ultra) const;

private:
    void start() override;

    Vec3 dustysPrimPosi;

    VQ_EXPOSE(Step2, phase, manager_Canvas, boyFace, generalDusty, ultraDusty, boy, boyRenders, faceRender, veinRender,
              boyPrimMat, facePrimMat, veinPrimMat, camPosi, player, step2_introOBJ, labelButtons, eyeDust, joystick,
              ClearCheck, Func_ResetBoyMat)
};

class Interact_Dustys : public InteractOBJ {
public:
    enum class Target { Brain, Skin, Hair, Eyes, Nose, Neck, Ears, Lung, Vasorum, Reproduction };
    enum class CamMovePosi { None = -1, Brain = 0, Face = 1, Ear = 2, Lung = 3, Vain = 7 };

    Ref<Node> labelOBJ;
    List<Ref<Node>> showOBJ;
    Ref<Node> TargetPosi;
    float jumpPower = -1;
    float jumpTime = 1;
    Target target = Target::Brain;
    int narrationNum = 0;
    List<Shared<Material>> changeMat;
    List<Ref<MeshRenderer>> changeMatTarget;
    Ref<SkinnedMeshRenderer> blendTarger;
    float blendSpeed = 200;
    Ref<MeshRenderer> faceRender;
    CamMovePosi camMovePosi = CamMovePosi::None;
    bool isFaceGroup = false;
    List<Shared<Material>> faceMats;
    bool isBoyOff = true;
    List<Shared<Texture>> textures;
    Shared<Material> texTarget;

    void Func_Enter() override;
    void Set_Touch(bool setState);
    String Get_SceneName();

private:
    void onEnable() override;
    void CamLookprimPosi();
    void DustMove();
    void CamMoveCheck();
    void Func_DustyWork();
    Routine Func_BlendAnim();
    Routine TextureAnim();

    float blendVal = 0;
    bool blendType = true;
    RoutineHandle blending_;

    VQ_EXPOSE(Interact_Dustys, labelOBJ, showOBJ, TargetPosi, jumpPower, jumpTime, target, narrationNum, changeMat,
              changeMatTarget, blendTarger, blendSpeed, faceRender, camMovePosi, isFaceGroup, faceMats, isBoyOff,
              textures, texTarget)
};

/// The close-up of the nose, the bronchi or the lung.
class Step2_Nose : public Component {
public:
    Shared<Material> noseMat, bronchialMat;
    List<Shared<Texture>> noseTexture;
    Ref<Node> bronchialPosi, player, ghostBody, nose, joystick, returnBtn;
    List<Ref<Node>> desc_Labels;
    Ref<Image> _fade2;

    void Button_NextPhase();
    void Next_Phase();

private:
    void start() override;
    void onDisable() override;
    Routine NoseTextureChange();

    int phase = 0;
    Color primColor = keepColor;
    Tween breathing_;

    VQ_EXPOSE(Step2_Nose, noseMat, bronchialMat, noseTexture, bronchialPosi, player, ghostBody, nose, joystick,
              returnBtn, desc_Labels, _fade2, Button_NextPhase)
};

/// Sends the close-up's way back.
class Interact_Step2Return : public InteractOBJ {
public:
    Ref<Step2_Nose> closeUp;

    void Func_Enter() override {
        if (closeUp) closeUp->Button_NextPhase();
    }

    VQ_EXPOSE(Interact_Step2Return, closeUp)
};

// Small scene components.

/// Dust that drifts to a point, shakes, fades and comes back.
class Dusty : public Component {
public:
    Vec3 goalPosition;
    Vec3 defaultPos, defaultScale;  ///< taken on its first frame

    void Func_DustyReturn();

private:
    void start() override;
    Routine cycle();

    int speed = 5;
    float posX = 0;

    VQ_EXPOSE(Dusty, goalPosition, Func_DustyReturn)
};

/// Dust that drifts once along `movePath`, 20 s in all, and is gone.
class Frax_NPC_Dustys : public Component {
public:
    List<Ref<Node>> movePath;

private:
    void start() override;
    Routine travel();

    VQ_EXPOSE(Frax_NPC_Dustys, movePath)
};

/// A colour that breathes between the material's own and `targetColor`.
class FlickerColor : public Component {
public:
    Color targetColor;

private:
    void wake() override;
    void start() override;
    void onDisable() override;

    Color primary_Color;
    Ref<MeshRenderer> myRen;

    VQ_EXPOSE(FlickerColor, targetColor)
};

/// Lights the sections of a row one after another.
class Section_Flicker : public Component {
public:
    List<Ref<Image>> sections;

    void Set_SectionFlicker();

private:
    int sectionCount = 0;
    Tween tweener;

    VQ_EXPOSE(Section_Flicker, sections, Set_SectionFlicker)
};

/// Gives the vessels their dusty look when shown.
class Frax_VeinActive : public Component {
public:
    List<Shared<Material>> matTypeA, matTypeB;
    Ref<MeshRenderer> renderA;
    List<Ref<MeshRenderer>> renderB;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_VeinActive, matTypeA, matTypeB, renderA, renderB)
};

/// A mouth that moves while its voice plays.
class Lipsync_Script : public Component {
public:
    Ref<AudioSource> Audio;
    Ref<SkinnedMeshRenderer> Skinned;

private:
    void update() override;
    Routine MousWait();

    RoutineHandle mouse;

    VQ_EXPOSE(Lipsync_Script, Audio, Skinned)
};

// Step 3: the protection game.

class Protects : public Component {
public:
    int value = 0;  ///< the gauge's change, in points
    bool IsDropComplete = false;
    Vec3 DefaultPosition;

private:
    void wake() override { DefaultPosition = node().localPosition(); }

    VQ_EXPOSE(Protects, value, IsDropComplete)
};

class Tagtype : public Component {
public:
    String Tag;

    VQ_EXPOSE(Tagtype, Tag)
};

/// Drags what the finger picks that bears a "Touchcheck" tag.
class Frax_DragDrop : public Component {
public:
    bool isTouchState = false;

private:
    void update() override;

    Ref<Node> target;
    Vec3 ScreenSpace, Offset;

    VQ_EXPOSE(Frax_DragDrop, isTouchState)
};

/// The boy's check of what reaches him.
class ObjectColliderCheck : public Component, public TriggerHandler {
public:
    int effectIndex = 0;

    void CheckItem(Ref<Collider> other);
    void Func_PositiveEffectPlay();
    void Func_NegativeEffectPlay();

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(ObjectColliderCheck, effectIndex)
};

/// Switches off the collider of an item that passes, for good.
class Frax_DragTrigger : public Component, public TriggerHandler {
public:
    Ref<Node> target;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_DragTrigger, target)
};

/// In the viewer an item is given to the boy by looking at it until the ring is full.
class Frax_ItemGaze : public InteractOBJ {
public:
    Ref<Node> boy;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Frax_ItemGaze, boy)
};

class Step3 : public Frax_MonoSingleton<Step3> {
public:
    static constexpr std::array<const char*, 15> itemNames{
        "GeneralMask", "DustyMask", "Tooth",  "Pork",       "Vegetable",  "OutDoor", "WearEyes", "WashHair",
        "OpenWindow",  "WashHands", "Shower", "ShakeCloth", "DrinkWater", "Gargle",  "WashEyes"};

    int timer = 60;
    int tutorialCount = 0;
    bool isFace1 = false, isFace2 = false, isFace3 = false, isAlert = false;
    List<bool> isComplete;
    int effectIndex = 0, narrationIndex = 0, interactionIndex = 0;
    Ref<Slider> stateSlider;
    Ref<Text> protectValue, timerText, resultText;
    Ref<Image> redImage, toothImage;
    Ref<Node> coverPanel, titlePanel, protectListPanel, ListPanel, blindPanel1, blindPanel2, tutorialPanel, listBlind,
        resultPanel, resultBack, fanfare, itembar, ScrollView;
    Ref<CanvasGroup> itemGrop;
    Ref<AudioSource> audioSrc;
    Ref<Node> human, boy1, boy2;
    Ref<Frax_FaceBlender> boyFace;
    Ref<SkinnedMeshRenderer> skinnedMesh1, skinnedMesh2;
    Ref<Animator> characterAni;
    Ref<Particles> dustyParticle;
    List<Ref<Node>> itemImage, itemObject;
    Ref<Node> item;
    Ref<Node> showerWater, drinkBody, gargleForm, handForm, toothForm, hairForm;
    List<Ref<Node>> dustyObj;

    static int itemIndex(StringView name);

    void Button_StartClick();
    void Func_CoverHide() { coverPanel->hide(); }
    void Func_StateGageChange(int value);
    void Func_SetItemButton(bool isEnable);
    void Func_AudioVolSet(float vol) { audioSrc->volume = vol; }
    void Func_ProtectButtonEnable();
    void Func_ProtectButtonDisable(int index) { interactionIndex = index; }
    void Func_InteractionObjDisable();
    void Func_InteractionComplete();
    void Func_DustyInitPosSet();
    void Func_DustyOutlinesSet(bool isEnabled);
    void Button_First();
    void Button_Return();
    void Button_Exit();
    void Func_ItemTouch(int index, Ref<Collider> other);
    void Func_ItemInit();
    void Func_OutDoorInit();
    float gauge() const { return stateSlider->value(); }

private:
    void wake() override;
    void start() override;
    Routine openBar();
    void tutorialRun();
    Routine Timer();
    void faceUpdate();
    Routine alertFlash();
    void gameEnd();
    void restingPose();
    Routine handOver(int index, Ref<Node> what);
    Routine Func_ItemMove(int index);
    void formPlays(Ref<Node> form, bool on);
    Routine openWindow();
    void effect(int number);
    void narration(int number);

    List<Vec3> itemInitPos;
    List<Vec3> dustyInitPos, dustyInitScale;
    Tween barSlide_;

    VQ_EXPOSE(Step3, timer, isComplete, stateSlider, protectValue, timerText, resultText, redImage, toothImage,
              coverPanel, titlePanel, protectListPanel, ListPanel, blindPanel1, blindPanel2, tutorialPanel, listBlind,
              resultPanel, resultBack, fanfare, itembar, ScrollView, itemGrop, audioSrc, human, boy1, boy2, boyFace,
              skinnedMesh1, skinnedMesh2, characterAni, dustyParticle, itemImage, itemObject, showerWater, drinkBody,
              gargleForm, handForm, toothForm, hairForm, dustyObj, Button_StartClick, Func_CoverHide,
              Func_SetItemButton, Func_AudioVolSet, Func_ProtectButtonEnable, Func_ProtectButtonDisable,
              Func_InteractionObjDisable, Func_InteractionComplete, Func_DustyInitPosSet, Func_DustyOutlinesSet,
              Button_First, Button_Return, Button_Exit)
};

// The O/X quiz.

class Outro : public Component {
public:
    enum class E_ANSWER_TYPE { RightAnswer, WrongAnswer };
    struct Question {
        const char* text;
        bool isTrue;  ///< O is the right answer
    };
    static constexpr std::array<Question, 8> questions{{
        {"미세먼지에 취약한 사람은 따로 있다?", true},
        {"소금물로 눈을 헹구면 깨끗해진다?", false},
        {"미세먼지가 있는 날엔 환기를 시키면 안된다?", false},
        {"실내에 식물을 많이 두면 미세먼지를 줄일 수 있다?", true},
        {"삼겹살을 먹으면 미세먼지가 배출된다?", false},
        {"안경을 쓰면 미세먼지가 눈에 덜 들어간다?", true},
        {"미세먼지는 봄에만 나타난다?", false},
        {"물을 많이 마시면 미세먼지가 모두 배출된다?", false},
    }};

    int enQuizIndex = 1;
    int rightAnswerCount = 0;
    int quizCount = 0;
    List<int> quizIndex{0, 0, 0, 0, 0, 0, 0, 0};
    Ref<AudioSource> audioSrc;
    Ref<Text> quizNo, quiz, resultText1;
    List<Ref<Node>> rightAnswers, wrongAnswers, resultText2;
    Ref<Node> rightAnswerPanel, wrongAnswerPanel, rightNextButton, rightResultButton, wrongNextButton,
        wrongResultButton, startPanel, quizPanel, resultPanel, coverPanel, dozeObj;
    Ref<Image> fadeImage;

    void Button_OuttroStart();
    void Button_RightAnswer() { answer(true); }
    void Button_WrongAnswer() { answer(false); }
    void Button_NextQuiz();
    void Button_ResultDisplay();
    void Button_Return();
    void Button_ApplicationQuit();
    void Func_CoverHide();
    void Func_NextQuiz(int index);

private:
    void start() override;
    void answer(bool saysTrue);
    void Func_QuizAnswerSet(int index, E_ANSWER_TYPE type);
    void narrate(int number);
    Routine fadeThen(Callback<> then);

    float startaudioLeval = 1;

    VQ_EXPOSE(Outro, audioSrc, quizNo, quiz, resultText1, rightAnswers, wrongAnswers, resultText2, rightAnswerPanel,
              wrongAnswerPanel, rightNextButton, rightResultButton, wrongNextButton, wrongResultButton, startPanel,
              quizPanel, resultPanel, coverPanel, dozeObj, fadeImage, Button_OuttroStart, Button_RightAnswer,
              Button_WrongAnswer, Button_NextQuiz, Button_ResultDisplay, Button_Return, Button_ApplicationQuit)
};

}  // namespace vq::app::c000300115
