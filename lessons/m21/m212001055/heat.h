#pragma once

#include "frameworks/manager_kit/gaze.h"
#include "frameworks/manager_kit/media.h"

namespace vq::app::m212001055 {

using manager_kit::Frax_Manager_Program;
using manager_kit::Frax_Manager_Sound;
using manager_kit::Frax_MovieReady;
using manager_kit::Frax_SceneManager;
using manager_kit::InteractOBJ;
using manager_kit::Type_AudioClip;

inline constexpr const char* indexScene = "m212001055";
inline constexpr const char* mainScene = "m212001055_#01.Main";

/// The experiments, each by the number of its first narration, and the two arrow groups of the quiz.
enum class Chapter {
    None = 0,
    SolidDepuser = 8,
    Laundry = 12,
    Refrigerator = 15,
    Meat = 18,
    Butter = 21,
    FireDepuser = 25,
    Relese = 26,
    Absorb = 27
};

/// The task that a chapter ticks, the camera-facing canvas it turns and its explanation on the board (-1: none).
struct ChapterRow {
    int task = 0;
    int looker = 0;
    int explain = -1;
};
ChapterRow chapterRow(Chapter chapter);
/// The experiment object of a task, as an index into the manager's `mainOBJ`.
int taskObject(int task);
/// The arrow group of a chapter.
int energyGroup(Chapter chapter);

/// An object of the house that the pupil chooses: it walks to an explanation spot and back, remembers that its
/// experiment was done once, and its outline follows whether it may be chosen (green once done).
class HeatObject : public InteractOBJ {
public:
    bool isOutline = false;
    Chapter objName = Chapter::None;
    Ref<Node> objPosi;
    Vec3 myPrimPosi;
    bool isCompleted = false;
    bool isBlockSelect = false;

    /// A completed object with `isBlockSelect` stays unchosen.
    void Set_Interaction(bool _isInterct, bool _isColliderToo);
    void Set_ExplainPosi(Callback<> _callback, Ref<Node> _target = {});
    void Set_PrimPosi(Callback<> _callback, Ref<Node> _target = {}, Ref<Node> _returnPosi = {});
    void Set_Complete() { isCompleted = true; }
    bool Get_Complete() const { return isCompleted; }

protected:
    void start() override;
    int n(int offset = 0) const { return int(objName) + offset; }
    /// The step that a narration's end leads to.
    virtual Callback<> nextStep() { return {}; }
    /// The board opened on the chapter's change of state, with its narration.
    void explain();
    /// The board closed and the heat arrows looping, with their narration.
    void arrowsOn();
    /// The arrows put away and the chapter's task ticked.
    void arrowsOffAndTick();
    /// The manager's next phase and the completed flag, the first time only.
    void firstCompletion();

    VQ_EXPOSE(HeatObject, isOutline, objName, objPosi, isBlockSelect)
};

/// The walking camera rig: a navigation agent taken to numbered goals.
class Frax_Player : public Component {
public:
    Ref<NavAgent> player;
    List<Ref<Node>> goals;
    float goalDist = 0.01f;
    int checkIDX = 0;
    float tempDist = 0;

    /// Walks to goal `_posiNum` and calls back a second after arriving, or after the agent has stood still short of
    /// it for 20 checks. A goal that does not exist is logged and calls back at once.
    void Set_Position(int _posiNum, Callback<> _callback);

private:
    Routine checkArrival(Ref<Node> goal, Callback<> callback);

    RoutineHandle walk_;

    VQ_EXPOSE(Frax_Player, player, goals, goalDist)
};

class Frax_Manager_TodayList;
class Frax_Manager_Quiz;
class Frax_EnergyManager;
class Frax_CompareSet;
class Frax_TemperCamTuto;
class Frax_CamLook;

/// The manager of the house: the opening, the experiments' shared services and the clear popup.
class Frax_Manager_Main : public Frax_SceneManager {
public:
    Ref<Image> _fadeIMG;
    int phase = 0;
    Ref<Node> canvas_Main;
    Ref<Frax_Manager_Quiz> quizManager;
    List<Ref<HeatObject>> mainOBJ;  ///< in the order of the tasks' objects
    List<Ref<Node>> compareCanv;    ///< by task
    Ref<Frax_Manager_TodayList> todayList;
    Ref<Frax_EnergyManager> manager_energy;
    Ref<Node> clearPopup;
    List<Ref<Frax_CamLook>> canvases;
    Ref<Frax_Player> player;
    Ref<Node> gage;
    Ref<Collider> tableCollider;
    Ref<Node> temperCam;
    Ref<Renderer> temperCamScreen;
    Ref<Node> exitButton;
    Ref<Frax_CompareSet> compareManager;
    bool isCamTuto = false;
    Ref<Frax_TemperCamTuto> camTutorial;
    bool tutorialing = true;
    Ref<Node> canvAnchor;
    List<Ref<Node>> thingLabels;  ///< the names over the things, which give way while a window of `canvas_Main` is up

    static Ref<Frax_Manager_Main> Inn() { return findComponent<Frax_Manager_Main>(); }

    void Next_Phase() override;
    void Set_Fade(float _endValue, Callback<> _callback) override;
    void Set_MainCanPosition();
    void Set_MainOBJInteract(bool _isOn, bool _isColliderToo);
    void Set_ToggleOn(Chapter _chapter);
    void Set_Explain(bool _isOn, Chapter _chapter);
    void Set_EnergyMove(Chapter _chapter, bool _isOn, bool _isLoop);
    void Set_ClearPopup(bool _isOn);
    void Set_ViewList(bool _isOn, bool _isCenter);
    Ref<UiRect> Get_MainCanvasRect();
    void Set_PlayerPosi(int _posiNum, Callback<> _callback);
    void Set_Looker(Chapter _chap);
    void Set_ListInteraction(bool _isOn);
    void Set_CamScreen(Ref<Node> _DestT, Shared<Texture> _texture);
    void Func_CheckFirstCam(Callback<> _callback);
    void Set_CompareCloseButton(bool _isOn);
    void Set_ExitButton(bool _isOn) {
        if (exitButton) exitButton->setActive(_isOn);
    }
    static int Func_ChapToTodayIDX(Chapter _chapter) { return chapterRow(_chapter).task; }
    static int Func_mainOBJIDXToChapter(int _task) { return taskObject(_task); }
    void Set_Replay();
    void Set_Exit();

    /// The thermal wait of the experiments: the first asks for the tutorial, and every one waits until it ends.
    Routine thermalWait();

private:
    void start() override;
    void lateUpdate() override;

    VQ_EXPOSE(Frax_Manager_Main, _fadeIMG, canvas_Main, quizManager, mainOBJ, compareCanv, todayList, manager_energy,
              clearPopup, canvases, player, gage, tableCollider, temperCam, temperCamScreen, exitButton, compareManager,
              camTutorial, canvAnchor, thingLabels, Set_Replay, Set_Exit, Set_ClearPopup, Set_ListInteraction)
};

/// The gaze target of the list on the refrigerator door, in the viewer.
class Frax_ListInteraction : public InteractOBJ {
public:
    Ref<Frax_Manager_TodayList> todayList;

    void Func_Enter() override;

private:
    void start() override;

    VQ_EXPOSE(Frax_ListInteraction, todayList)
};

/// The today list: six tasks with a check box each, on the tablet's corner or the refrigerator's door.
class Frax_Manager_TodayList : public Component {
public:
    Ref<Node> todayList;
    List<Ref<Toggle>> todayToggle;
    Ref<Button> listCallButton;
    Ref<Button> listQuitButton;
    Ref<Node> listPosi_LeftTop;
    Ref<Node> listPosi_Refri;
    Ref<Node> leftTop_Anchor;
    Ref<Node> trackingCanv;
    Ref<Node> refriCanv;
    Ref<Node> startButton;
    Ref<Node> refriDoor;
    Ref<Node> listViewPosi;
    Ref<Frax_ListInteraction> myInteract;
    /// The title and the tasks, and the note's face that stands for them on the refrigerator's door in the viewer,
    /// where they are too small to read.
    Ref<Node> writing;
    Ref<Node> doorFace;

    void Set_List(bool _isOn, bool _isCenter);
    /// The list's own open and close controls: opened in the middle, closed back to its corner.
    void Set_ListOpen(bool _isOn) { Set_List(_isOn, _isOn); }
    /// False when the task was ticked already; else whether every task is ticked now.
    bool Set_Toggle(int _toggleNum);
    bool Get_ToggleState(int _toggleNum);
    bool Func_CheckClear();
    void Set_EndState();
    void Set_ListLeftTop(Callback<> _callback = {});
    void Set_ListVRView();
    /// Seen up close the list is drawn over the scene.
    void Set_UIMatarial(bool overlay);
    void Set_ListInteraction(bool _isOn);

private:
    void start() override;
    Routine Set_ListTransform();
    static bool isViewer();
    /// On the handheld screen the corner lies clear of the windows that come up before the pupil: whether the list
    /// fits there in two columns above them, else in one down their side.
    bool cornerInRows();
    /// The list's window laid in two columns or one, and its spot in the screen's top-left corner.
    void layCorner(bool inRows);
    /// The window's size in two columns and in one, the panel's scale in the corner and the room left to the edges.
    static constexpr Vec2 wideList = Vec2(610, 250), tallList = Vec2(314, 485);
    static constexpr float cornerScale = 0.5f, cornerEdge = 5;
    /// The writing, or the note's face that stands for it on the door.
    void showWriting(bool shown);

    VQ_EXPOSE(Frax_Manager_TodayList, todayList, todayToggle, listCallButton, listQuitButton, listPosi_LeftTop,
              listPosi_Refri, leftTop_Anchor, trackingCanv, refriCanv, startButton, refriDoor, listViewPosi, writing,
              doorFace, Set_List, Set_ListOpen, Set_EndState)
};

/// Opens the list on the tablet when the refrigerator's note is touched.
class Frax_List_Fridge : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Frax_List_Fridge)
};

/// The start control of the house: the scene manager's first phase, then the today list in its place.
class Frax_HouseStart : public InteractOBJ {
public:
    Ref<Frax_SceneManager> manager;
    Ref<Canvas> targetCanv;
    Ref<Node> toDaylist;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_HouseStart, manager, targetCanv, toDaylist)
};

/// The thermal camera's tutorial video, played once before the first thermal pictures.
class Frax_TemperCamTuto : public Component {
public:
    Ref<Node> tutorial;
    Ref<Node> thermalCam;

    void Func_Nextphase(Callback<> _callback);

    VQ_EXPOSE(Frax_TemperCamTuto, tutorial, thermalCam)
};

/// The before-and-after window of an experiment's thermal pictures.
class Frax_CompareSet : public Component {
public:
    List<Ref<Image>> compareIMG;
    Ref<Button> compareClose;

    void Set_Compare(Shared<Texture> _before, Shared<Texture> _after);
    /// Outside an experiment the objects may be chosen again.
    void Func_CloseWindow(bool _isInPhase);
    void Set_CompareCloseButton(bool _isOn);

private:
    void start() override;

    VQ_EXPOSE(Frax_CompareSet, compareIMG, compareClose, Func_CloseWindow)
};

/// One group of heat arrows: each arrow rides on its parent to its goal.
struct GroupEnergy {
    List<Ref<Node>> targets;
    List<Ref<Node>> goals;
    List<Vec3> targetPrimPosi;

    VQ_EXPOSE(GroupEnergy, targets, goals)
};

/// The heat arrows, one group a chapter, at most one shown.
class Frax_EnergyManager : public Component {
public:
    List<GroupEnergy> groupEnergies;
    List<Ref<Node>> prentEnergy;
    List<Vec3> primPosi;
    Tween sequence;

    void Set_EnergyMove(Chapter _chapter, bool _isOn, bool _isLoop);
    void QuizArrowReset(int _idx);

    VQ_EXPOSE(Frax_EnergyManager, groupEnergies, prentEnergy)
};

/// A change of state on the board: from and to (0 solid, 1 liquid, 2 gas), its name, its heat, the name control that
/// answers it and its question.
struct StateChange {
    int from, to;
    const char* name;
    const char* heat;
    bool isRelese;
    int rightName;
    const char* title;
};
const StateChange& stateChange(int number);

/// The board: an experiment's change of state explained, or the quiz of the six changes.
class Frax_Manager_Quiz : public Component {
public:
    List<Ref<Node>> leftGroup;
    List<Ref<Node>> rightGroup;
    List<Ref<CanvasGroup>> centerGroup;
    int quizNum = 0;
    List<Ref<Node>> oxIMG;
    List<bool> clearSheets = {false, false, false, false, false, false};
    int quizCount = 6;
    int quizIDX = 1;
    Ref<Node> answerButton;
    Ref<Node> endPopup;
    Ref<Text> blindTXT;
    Ref<Text> expTXT;
    Ref<Button> quizStartButton;
    Ref<Text> quizTitle;
    Ref<Node> middleArrow;
    bool isRelese = false;

    static Ref<Frax_Manager_Quiz> Inn() { return findComponent<Frax_Manager_Quiz>(); }

    void Set_Quiz(bool _isExplain, int _expNum);
    void Set_Answer(int _answerNum);
    void Set_OtherAnswer(bool _isRelese);
    void Set_AnswerButtonInteract(bool _isOn);
    /// A question not answered right yet; -1 when none is left.
    int Get_QuizNum();
    int rightCount() const;

private:
    void start() override;
    Routine Set_ResultIMG(bool _istrue, bool _isReleseOnly);
    Routine Func_GroupFader(Ref<CanvasGroup> _groupA, Ref<CanvasGroup> _groupB, float _duration);
    void endQuiz();

    RoutineHandle energyLoops;
    RoutineHandle result_;

    VQ_EXPOSE(Frax_Manager_Quiz, leftGroup, rightGroup, centerGroup, oxIMG, quizCount, answerButton, endPopup, blindTXT,
              expTXT, quizStartButton, quizTitle, middleArrow, Set_Answer, Set_OtherAnswer)
};

/// Turns towards the camera whenever it is enabled, unless `isEnablefalse`.
class Frax_CamLook : public Component {
public:
    bool isEnablefalse = false;

    void Set_Look();

private:
    void onEnable() override {
        if (!isEnablefalse) Set_Look();
    }

    VQ_EXPOSE(Frax_CamLook, isEnablefalse, Set_Look)
};

/// A label that keeps its size on screen as its distance to the camera changes between two showings, and faces away
/// from the camera so that its front reads from there; with `isVROnly` it turns only when the viewer was on at its
/// first showing.
class Frax_LookAtEnable : public Component {
public:
    Ref<Node> mainCam;
    bool vrStateSetted = false;
    bool isVR = false;
    bool isVROnly = false;
    float perDistV = 0.00072168f;  ///< the parent's scale change per metre
    float startDist = 0;
    float nowDist = 0;

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(Frax_LookAtEnable, mainCam, vrStateSetted, isVR, isVROnly, perDistV, startDist, nowDist)
};

/// Merges the meshes of its object and its active children into one on its own renderer, and hides the parts.
class Frax_CombineMesh : public Component {
private:
    void start() override;

    VQ_EXPOSE(Frax_CombineMesh)
};

/// A thermometer whose fill climbs or falls to its limit.
class Frax_Thermomenter : public Component {
public:
    Ref<Image> fill;
    float fillSpeed = 0.1f;
    float maxFill = 1;
    float minFill = 0;

    void Set_TempMove(bool _isUp);
    void Off_Thermomenter() { node().hide(); }

private:
    void onEnable() override;
    Routine Func_MoveFill(bool _isUp);

    VQ_EXPOSE(Frax_Thermomenter, fill, fillSpeed, maxFill, minFill, Set_TempMove, Off_Thermomenter)
};

/// Plays one of the scene's sounds.
class Frax_Beep : public Component {
public:
    int beepNum = 0;
    Type_AudioClip soundType = Type_AudioClip::Effect;
    bool isOnce = true;
    bool isInstant = true;

    void Set_Beep();

    VQ_EXPOSE(Frax_Beep, beepNum, soundType, isOnce, isInstant, Set_Beep)
};

/// The intermediate scene: loads what waits behind it.
class Memory_Clear : public Component {
    void start() override { Frax_Manager_Program::Inn()->Load_Scene(""); }

    VQ_EXPOSE(Memory_Clear)
};

/// An experiment with a series of thermal pictures and a button on its comparison canvas that opens the comparison
/// window with the first and the last picture.
class ThermalExperiment : public HeatObject {
public:
    int localPhase = 0;
    List<Shared<Texture>> thumSpr;
    Ref<Node> temperT;
    Ref<Button> compareButton;

    void Func_Enter() override { Next_LocalPhase(); }
    virtual void Next_LocalPhase() = 0;
    void Set_Compare(bool _isOn);

protected:
    void start() override;
    virtual const List<Shared<Texture>>& pictures() const { return thumSpr; }
    /// The comparison button opens the window with its close control.
    void listenToCompareButton();
    Callback<> next() {
        return Callback<>(Owner(this), [this] { Next_LocalPhase(); });
    }
    Callback<> nextStep() override { return next(); }
    /// Shows picture `index` of the series on the thermal screen.
    void showPicture(int index);
    /// The series at an even pace over `seconds`, after the thermal wait.
    Routine showSeries(float seconds);
    /// The comparison opened for 7 s, then `after` seconds before the next step.
    Routine compareThenNext(float after);

    VQ_EXPOSE(ThermalExperiment, thumSpr, temperT, compareButton, Set_Compare)
};

/// The butter that melts on the table under the thermal camera.
class Frax_Butter : public ThermalExperiment {
public:
    Ref<SkinnedMeshRenderer> butterMesh;
    float meltSpeed = 1;
    List<Ref<Node>> objs;
    List<Ref<Node>> objsPosis;

    void Func_Enter() override;
    void Next_LocalPhase() override;

private:
    Routine Func_ButterMelt();

    VQ_EXPOSE(Frax_Butter, butterMesh, meltSpeed, objs, objsPosis)
};

/// The laundry taken from the drum, drying in the thermal pictures.
class Frax_Laundry : public ThermalExperiment {
public:
    List<Ref<Node>> objs;
    Ref<Node> drumDoor;
    Ref<Node> target;
    Ref<Node> primPosi;

    void Func_Enter() override;
    void Next_LocalPhase() override;
    void Func_OBJChange();

private:
    Routine Func_ChangeThumIMG();

    VQ_EXPOSE(Frax_Laundry, objs, drumDoor, target, primPosi)
};

/// The candle diffuser: the candle burns down through three stages, then smoke rises.
class Frax_FireDepuser : public ThermalExperiment {
public:
    List<Ref<Node>> fireParticles;
    Ref<Node> smoke;
    List<Ref<Node>> candles;
    List<Shared<Texture>> thurSprBeAf;

    void Next_LocalPhase() override;

private:
    const List<Shared<Texture>>& pictures() const override { return thurSprBeAf; }
    Routine Func_FireOn();
    Routine Func_WaitMethod(float _waitTime, Callback<> _callback);

    VQ_EXPOSE(Frax_FireDepuser, fireParticles, smoke, candles, thurSprBeAf)
};

class Frax_Cake;

/// The freezer: opened by the refrigerator or the cake, it explains once and hands control back.
class Frax_Refrigerator_L : public ThermalExperiment {
public:
    List<Ref<Node>> doors;
    Ref<Node> target;
    Ref<Node> primPosi;
    List<Shared<Texture>> offMeat;
    Ref<InteractOBJ> calledOBJ;
    bool isPlayed = false;

    void Next_LocalPhase() override;
    void Func_CloseDoor();
    /// Whether a step of the explanation runs again for the object that called: only for the cake once it has run.
    bool Func_CheckExplain();

private:
    Routine Func_ChangeThumIMG();

    VQ_EXPOSE(Frax_Refrigerator_L, doors, target, primPosi, offMeat, isPlayed)
};

/// The refrigerator: it opens, lets the pupil take the meat out and closes.
class Frax_Refrigerator : public HeatObject {
public:
    int localPhase = 0;
    List<Ref<Node>> doors;
    Ref<HeatObject> meat;
    Ref<Frax_Refrigerator_L> freezer;

    void Func_Enter() override { Next_LocalPhase(); }
    void Next_LocalPhase();

    VQ_EXPOSE(Frax_Refrigerator, doors, meat, freezer)
};

/// The frozen meat: carried to the table, it thaws in the thermal pictures.
class Frax_Meat : public ThermalExperiment {
public:
    List<Shared<Material>> wrapMat;
    List<Shared<Material>> primWrapMat;
    Ref<Renderer> wrapRen;
    List<Ref<Node>> tablePosi;
    Ref<InteractOBJ> fridge;
    Ref<Node> waterMesh;

    void Next_LocalPhase() override;

private:
    void start() override;
    Routine Func_ChangeThumIMG(float _time);
    void setWrap(const List<Shared<Material>>& materials);

    VQ_EXPOSE(Frax_Meat, wrapMat, primWrapMat, wrapRen, tablePosi, fridge, waterMesh)
};

/// The cake box cooled with dry ice, carried into the freezer and back.
class Frax_Cake : public ThermalExperiment {
public:
    Ref<Frax_Refrigerator_L> freezer;
    Ref<Node> capT;
    Ref<Node> capOpenPosi;
    Ref<Node> capClosePosi;
    List<Ref<Node>> dryIces_Bag;
    Ref<Node> dryIce;
    List<Ref<Node>> dryIcePosi;
    List<Ref<Node>> dryIces_DropPosi;
    List<Ref<Node>> freezerNav;
    List<Ref<SkinnedMeshRenderer>> bagMesh;
    float bagOpenSpeed = 20;
    List<Ref<Node>> emptyPosis;
    List<Ref<Node>> ices;
    Ref<Node> smoke;
    Shared<Material> smokeMat;
    List<Vec3> dryIcePrimP;
    List<Vec3> dryIcePrimE;
    Ref<Node> startPosi;
    Ref<Node> label;  ///< the box's name: away while the box stands in the closed freezer, below the freezer's sign
    bool isPlayed = false;

    void Next_LocalPhase() override;
    void Set_DryIce();
    bool Get_PlayState() const { return isPlayed; }

private:
    void start() override;
    void onEnable() override;
    Routine Func_BagOpen(Callback<> _callback);
    void at(float seconds, Callback<> call);
    void setSmokeAlpha(float alpha);

    VQ_EXPOSE(Frax_Cake, freezer, capT, capOpenPosi, capClosePosi, dryIces_Bag, dryIce, dryIcePosi, dryIces_DropPosi,
              freezerNav, bagMesh, bagOpenSpeed, emptyPosis, smoke, smokeMat, startPosi, label)
};

/// The solid diffuser that shrinks while it gives off its scent.
class Frax_SoildDepuser : public HeatObject {
public:
    int localPhase = 0;
    Ref<SkinnedMeshRenderer> solid;
    Ref<SkinnedMeshRenderer> solid_Fake;
    Ref<Node> target;
    Ref<Node> primPosi;
    float meltSpeed = 10;

    void Func_Enter() override { Next_LocalPhase(); }
    void Next_LocalPhase();

private:
    Callback<> nextStep() override {
        return Callback<>(Owner(this), [this] { Next_LocalPhase(); });
    }
    Routine Func_SolidDecrease();

    VQ_EXPOSE(Frax_SoildDepuser, solid, solid_Fake, target, primPosi, meltSpeed)
};

}  // namespace vq::app::m212001055
