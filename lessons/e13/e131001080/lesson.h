/*
 * Declares a forest lesson in which the pupil finds the life stages of a stag beetle and a
 * dragonfly and then meets a quiz. `Main` holds the shared state: the content state that is
 * running, the current mission step and the record of steps done. Gazes arrive as names at
 * `UI_VR_Lobby` and `Models`, while `VRControl` flies the camera rig and the canvas classes show
 * boards and buttons. The parts are mostly singletons that reach one another through short inline
 * functions such as `main()` and `lobby()`; these dereference `Instance()` directly, so the object
 * must exist before the first call.
 */
#pragma once

#include "frameworks/video_lobby/camera_rigs.h"
#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e131001080 {

VQ_VIDEO_LOBBY_NAMES()
using video_lobby::ObjectShakeEffect;

// The type that keys the state machine: both `State` and the base of `Main` take it as their
// template argument, so a state is entered and asked for by its value here.
enum class ContentStates {
    INTRO,
    MISSION_INTRO,
    MISSION_SELECT,
    MISSION_B_GAME,
    MISSION_B_END,
    MISSION_D_GAME,
    MISSION_D_END,
    MISSION_QUEEZE_Q,
    MISSION_QUEEZE_A,
    COMPLETED_ALL,
};

// The order carries meaning, because `Main` addresses these steps by plain numbers. `None` is -1,
// so `BeetleStart` is 0, the beetle's four stages are 1 to 4 and `BeetleEnd` is 5;
// `DragonflyStart` is 6, its three stages are 7 to 9 and `DragonflyEnd` is 10. Inserting or moving
// a step shifts the numbers after it, and the ranges given to `clearSteps` and `areDone` must then
// change too.
enum class eMissionStep {
    None = -1,
    BeetleStart,
    BeetleEgg,
    BeetleLarva,
    BeetlePupa,
    BeetleAdult,
    BeetleEnd,
    DragonflyStart,
    DragonflyEgg,
    DragonflyBug,
    DragonflyAdult,
    DragonflyEnd,
    AllMissionCompleted,
};

using CS = ContentStates;

// Lets a caller that holds a flag switch a whole list without branching. `UI_VR_Lobby` and
// `Models` build their `SetActive` calls on it.
inline void setActiveAll(const List<Ref<Node>>& nodes, bool isActive) { isActive ? show(nodes) : hide(nodes); }
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The state machine, the record of the stages found, and the two mission buttons of the lobby that glide out and back.
class Main : public Singleton<Main, MainOf<ContentStates>> {
public:
    // Of the six pairs of position and rotation below, five have their numbers written in. The
    // `CAMERA_AR` pair has none and keeps the default of `Vec3` until something assigns it.
    enum class CAMERA_TYPE { AR, BEETLE1, BEETLE2, BEETLE3, DRAGON, DRAGON_WATER };

    bool EnableGizmoLine = true;
    Ref<Node> SelectMissionObject, Btn_SelectBeetle, Btn_SelectDragonfly;
    Ref<Node> Pos_Select_B_Start, Pos_Select_B_End, Pos_Select_D_Start, Pos_Select_D_End;
    // A step counts as done once its key is present, whatever the bool says, since
    // `IsCompletedMissionStep` asks only `contains`. Setting a step to false would therefore leave
    // it done; to undo it, the key has to go.
    Map<eMissionStep, bool> CompletedMission;
    // `SetCurrentMissionStep` replaces only the current step and returns the old one; it does not
    // write `BeforeMissionStep`. With `BeetleEgg` current, setting `BeetleLarva` returns
    // `BeetleEgg`, and a caller that wants it remembered has to store it.
    eMissionStep BeforeMissionStep = eMissionStep::None, CurrentMissionStep = eMissionStep::None;

    // The camera presets of `SetCamera`.
    Vec3 CAMERA_AR_POS, CAMERA_AR_ROT;
    Vec3 CAMERA_BEETLE_POS2{-407.97f, -129.6f, -899.46f}, CAMERA_BEETLE_ROT2{14.328f, -8.946f, 5.827f};
    Vec3 CAMERA_BEETLE_BUN_POS{-415.02f, -141.52f, -892.65f}, CAMERA_BEETLE_BUN_ROT{0, -2.65f, 0};
    Vec3 CAMERA_BEETLE_BUG_POS{-440.41f, -127.85f, -909.94f}, CAMERA_BEETLE_BUG_ROT{0, 17.031f, 0};
    Vec3 CAMERA_DRAGON_POS{-382, -133, -891}, CAMERA_DRAGON_ROT{21.742f, -49.407f, 0};
    Vec3 CAMERA_DRAGON_WATER_POS{-385.5f, -142.56f, -880.51f}, CAMERA_DRAGON_WATER_ROT{1.355f, -83.336f, -2.512f};

    void InitMissionStep();
    void StartBeetleMissionStep();
    void StartDragonMissionStep();
    // Steps 0 to 5 run from `BeetleStart` to `BeetleEnd`, so the range takes in the start and end
    // marks as well as the four stages. The completion check further down looks at the stages
    // alone.
    void ClearBeetleMissionStep() { clearSteps(0, 5); }
    // Steps 6 to 10, from `DragonflyStart` to `DragonflyEnd`. `AllMissionCompleted`, number 11,
    // lies in neither of the two ranges.
    void ClearDragonflyMissionStep() { clearSteps(6, 10); }
    // Adding a step twice does no harm: the second call sets the same key to the same value.
    void AddCompletedMissionStep(eMissionStep step) { CompletedMission.set(step, true); }
    bool IsCompletedMissionStep(eMissionStep step) const { return CompletedMission.contains(step); }
    // Asks for egg, larva, pupa and adult, steps 1 to 4. The start and end marks play no part, so
    // a mission can count as complete before `BeetleEnd` is recorded.
    bool IsCompletedBeetleMissionStepAll() const { return areDone(1, 4); }
    // Egg, bug and adult, steps 7 to 9: the dragonfly has one stage fewer than the beetle.
    bool IsCompletedDragonflyMissionStepAll() const { return areDone(7, 9); }
    // Derived from the record at each call, so there is no separate flag to keep in step. With 1
    // to 4, 7 and 8 recorded it is still false; adding 9 makes it true, and clearing either
    // mission's stages makes it false again.
    bool IsCompletedMissionStepAll() const {
        return IsCompletedBeetleMissionStepAll() && IsCompletedDragonflyMissionStepAll();
    }
    /// Returns the step before.
    eMissionStep SetCurrentMissionStep(eMissionStep step) { return std::exchange(CurrentMissionStep, step); }
    bool IsCurrentMissionStep(eMissionStep step) const { return CurrentMissionStep == step; }
    eMissionStep GoNextMissionStep();
    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void ShowSelectMissionButtons(float duration, Callback<> callback = {});
    void HideSelectMissionButtons(float duration, Callback<> callback = {});
    void QuitApplication() { ExitController::Instance()->ApplicationExit(); }
    void SetCamera(CAMERA_TYPE type);

private:
    void wake() override;
    void start() override;
    // The video background is set through `Ar`, outside this object, so it would outlast the
    // lesson: without this line a background that had been switched off would stay off. The base's
    // own teardown still has to be called, because this override takes its place.
    void onDestroy() override {
        Ar::setVideoBackground(true);
        MainOf::onDestroy();
    }
    void clearSteps(int first, int last);
    bool areDone(int first, int last) const;
    // Takes a destination for each button, so the same glide can serve the way out and the way
    // back.
    void glideButtons(Ref<Node> beetleTo, Ref<Node> dragonflyTo, float duration, Callback<> callback);

    VQ_EXPOSE(Main, EnableGizmoLine, SelectMissionObject, Btn_SelectBeetle, Btn_SelectDragonfly, Pos_Select_B_Start,
              Pos_Select_B_End, Pos_Select_D_Start, Pos_Select_D_End, QuitApplication)
};

// An ordinary function of this namespace, not the program's entry point. `changeState` and
// `currentState` go through it and so need `Main` to exist as well.
inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

/// The one rig of the lesson, which flies between the places of the forest.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    // A scoped enum, while `SwitchCamera` takes a plain int: passing one of these values there
    // needs an explicit cast.
    enum class CameraType { Lobby, Inside, BeetleInTree, BeetleOutside, BeetleUnderGround };

    Ref<Node> ARCamRig, LobbyCamRig, InsideCamRig, BeetleInCamRig;
    Ref<Node> lobbyCamera, insideCamera, beetleInTreeCam, WaterEffect;
    Ref<Node> CamPosFirst, CamPosMissionBeetleStart, CamPosMissionDragonStart;
    bool IsGomokOpen = false;

    VRControl();
    void SwitchCamera(int cameraNum) override;
    // Moves `ARCamRig`, in spite of the name; `InsideCamRig` and `insideCamera` are not touched.
    // The move and the turn below act on the same rig, so they can be started together to make one
    // flight.
    void MoveInsideCamera(float x, float y, float z, float duration, Callback<> onComplete = {}) {
        video_lobby::rig_moves::move(ARCamRig, {x, y, z}, duration, onComplete);
    }
    // Has no completion callback. A caller that must wait for a flight made of both parts can hang
    // its callback on the move and give the two the same duration.
    void RotateInsideCamera(float x, float y, float z, float duration) {
        video_lobby::rig_moves::turn(ARCamRig, {x, y, z}, duration);
    }
    void MoveInsideCamera_FirstPos(float duration, Callback<> onComplete = {});
    void MoveInsideCamera_Beetle_Mission_Start(float duration);
    void MoveInsideCamera_Dragon_Mission_Start(float duration, Callback<> onComplete = {});
    // The two dragonfly viewpoints are fixed constants, whereas the mission starts are read from
    // nodes in the scene. Moving something in the scene does not move these two along.
    void MoveInsideCamera_Dragon_Outside() { flyTo(DRAGON_OUTSIDE_POS, DRAGON_OUTSIDE_ROT); }
    void MoveInsideCamera_Dragon_Water() { flyTo(DRAGON_WATER_POS, DRAGON_WATER_ROT); }
    void MoveInsideCamera_Beetle_Adult();
    void MoveInsideCamera_Beetle_Tree_In();
    void MoveInsideCamera_Beetle_Under_Ground();
    void PlayGomokOpen();
    void PlayGomokClose();

private:
    static constexpr Vec3 DRAGON_OUTSIDE_POS{19.91f, 9.93f, -24.6f}, DRAGON_OUTSIDE_ROT{24.966f, -180, 0};
    static constexpr Vec3 DRAGON_WATER_POS{21.65f, 1.629f, -27.012f}, DRAGON_WATER_ROT{-27.012f, -135.664f, -2.135f};

    // Takes neither a duration nor a callback, so callers cannot set the pace through it or learn
    // from it when the rig arrives.
    void flyTo(Vec3 position, Vec3 euler);
    /// To the viewpoint's world position and the angles of its own rotation.
    void flyToMissionStart(Ref<Node> viewpoint, float duration, Callback<> onComplete);

    VQ_EXPOSE(VRControl, ARCamRig, LobbyCamRig, InsideCamRig, BeetleInCamRig, lobbyCamera, insideCamera,
              beetleInTreeCam, WaterEffect, CamPosFirst, CamPosMissionBeetleStart, CamPosMissionDragonStart)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UIControl : public Singleton<UIControl> {
public:
    // `UI_Canvas_2D` and `UI_VR_Global_Buttons` are also the names of classes declared further
    // down. Inside this class the names mean these plain nodes, not the singletons.
    Ref<Node> UI_Canvas_2D, UI_VR, UI_VR_Global_Buttons;

    void SetActive_Canvas2D(bool isActive);
    void SetActive_CanvasVR(bool isActive);

private:
    VQ_EXPOSE(UIControl, UI_Canvas_2D, UI_VR, UI_VR_Global_Buttons)
};

/// One exit button, whose place fits the state.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit_WhenSelect, Btn_Exit_WhenDragonfly, Btn_Exit_WhenBeetle;

private:
    void wake() override;
    // Gives the nodes to be shown at the moment, as a list because that is the form the base
    // declares. The choice depends on the state, so the answer can differ from one call to the
    // next.
    List<Ref<Node>> shownNow() const override;

    VQ_EXPOSE(UI_VR_Global_Buttons, Btn_Exit_WhenSelect, Btn_Exit_WhenDragonfly, Btn_Exit_WhenBeetle)
};

// Reaches the buttons of the VR view. `UI_Canvas_2D` has a `ShowGlobalButtons` of its own, which
// brings out the capture and exit buttons of the flat canvas instead, so the two are not
// interchangeable.
inline void showGlobalButtons() { UI_VR_Global_Buttons::Instance()->ShowGlobalButtons(); }
inline void hideGlobalButtons() { UI_VR_Global_Buttons::Instance()->HideGlobalButtons(); }
inline void pointer(bool isVisible) { vr().GazePointerVisible(isVisible); }

/// The flat canvas: title, mode, banners, the result boards and the quiz's answer.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D> {
public:
    Ref<Node> UI_Title, UI_Mode, UI_MissionIntro, UI_MissionSelect, UI_Queeze_A, UI_Result, UI_Des_Beetle,
        UI_Des_Dragon, UI_MissionDes_B_Adult;
    Ref<Node> UI_MissionResult_Beetle, UI_MissionResult_Dragonfly;
    Ref<Node> UI_MissionResult_B_Start, UI_MissionResult_B_Egg, UI_MissionResult_B_Larva, UI_MissionResult_B_Pupa,
        UI_MissionResult_B_Adult, UI_MissionResult_D_Start, UI_MissionResult_D_Egg, UI_MissionResult_D_Bug,
        UI_MissionResult_D_Adult, UI_MissionResult_B_End, UI_MissionResult_D_End;
    Ref<Node> UI_MissionResultSmall_Beetle, UI_MissionResultSmall_Dragonfly;
    Ref<Node> UI_MissionResultSmall_B_Start, UI_MissionResultSmall_B_Egg, UI_MissionResultSmall_B_Larva,
        UI_MissionResultSmall_B_Pupa, UI_MissionResultSmall_B_Adult, UI_MissionResultSmall_D_Start,
        UI_MissionResultSmall_D_Egg, UI_MissionResultSmall_D_Bug, UI_MissionResultSmall_D_Adult;
    // Neither list is among the exposed members below, so they have to be filled by code. The two
    // hide-all methods work from them alone: a board that was not added stays as it was.
    List<Ref<Node>> UI_MissionResultList, UI_MissionResultSmallList;
    Ref<Button> btn_Start, btn_Normal, btn_HMD, btn_Capture, btn_Exit, btn_Des_Beetle_Confirm, btn_Des_Dragon_Confirm,
        btn_Complete_Confirm, btn_Result_Retry, btn_Result_Exit;
    List<Ref<Node>> Img_Beetle_OK, Img_Dragon_OK;
    Ref<Node> Img_Beetle, Img_Dragon;
    bool UseDebugUI = false;
    Ref<Node> UI_Debug;
    Ref<Text> TxtDebug;

    void SetActiveMissionResult(ContentStates state, bool isActive);
    void SetActiveMissionResult_Small(ContentStates state, bool isActive);
    void HideMissionResultUI_All() { hide(UI_MissionResultList); }
    void HideMissionResultSmallUI_All() { hide(UI_MissionResultSmallList); }
    void ShowMissionResultUI();
    void ShowGlobalButtons() { show(btn_Capture, btn_Exit); }
    void ShowComplete_Beetle() {}
    void ShowComplete_Dragon() {}
    void SetDebugText(const String& text);
    void ShowDebugText();
    void HideDebugText();

private:
    void wake() override;
    void onResult();

    VQ_EXPOSE(UI_Canvas_2D, UI_Title, UI_Mode, UI_MissionIntro, UI_MissionSelect, UI_Queeze_A, UI_Result, UI_Des_Beetle,
              UI_Des_Dragon, UI_MissionDes_B_Adult, UI_MissionResult_Beetle, UI_MissionResult_Dragonfly,
              UI_MissionResult_B_Start, UI_MissionResult_B_Egg, UI_MissionResult_B_Larva, UI_MissionResult_B_Pupa,
              UI_MissionResult_B_Adult, UI_MissionResult_D_Start, UI_MissionResult_D_Egg, UI_MissionResult_D_Bug,
              UI_MissionResult_D_Adult, UI_MissionResult_B_End, UI_MissionResult_D_End, UI_MissionResultSmall_Beetle,
              UI_MissionResultSmall_Dragonfly, UI_MissionResultSmall_B_Start, UI_MissionResultSmall_B_Egg,
              UI_MissionResultSmall_B_Larva, UI_MissionResultSmall_B_Pupa, UI_MissionResultSmall_B_Adult,
              UI_MissionResultSmall_D_Start, UI_MissionResultSmall_D_Egg, UI_MissionResultSmall_D_Bug,
              UI_MissionResultSmall_D_Adult, btn_Start, btn_Normal, btn_HMD, btn_Capture, btn_Exit,
              btn_Des_Beetle_Confirm, btn_Des_Dragon_Confirm, btn_Complete_Confirm, btn_Result_Retry, btn_Result_Exit,
              Img_Beetle_OK, Img_Dragon_OK, Img_Beetle, Img_Dragon, UseDebugUI, UI_Debug, TxtDebug)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The gaze menus of the forest, reported by their names.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes, select_mission, des_beetle_ui, des_dragon_ui, des_beetle_mission_end_ui,
        des_dragon_mission_end_ui, gaze_collider_beetle, gaze_collider_dragon;
    Ref<Node> MissionEnd_Beetle_Menu, MissionEnd_Dragon_Menu, MissionEndAll_Menu, MissionQueeze;
    Ref<Node> BeetleMenu;  ///< the stag beetle's places; out only during its mission, where its buttons lead
    Ref<ObjectShakeEffect> QueezeShakeEffectTarget;
    // Records the observation points, not the life stages: these names differ from the model names
    // held in `Models`. Each point starts as not yet seen, and a gaze can be matched to its entry
    // only if it reports exactly the name written here.
    Map<String, bool> checked_D_model{
        {"dragonfly_gaze_collider", false}, {"dragonfly_bug_gaze_collider", false}, {"dragonfly_egg", false}};
    Map<String, bool> checked_B_model{
        {"gazing_b_out", false}, {"gazing_b_tree_in", false}, {"gazing_b_ground_in", false}};

    void OnGazeButtonClicked(String name);
    /// The way back up out of the earth, which the hint under the ground brings out; it answers only down there.
    void SetActive_WayUp(bool isActive);
    void ShowMissionSelectButtons() { show(select_mission); }
    void HideMissionSelectButtons() { hide(select_mission); }
    void ShowMission_B_Descriptions() { show(des_beetle_ui); }
    void HideMission_B_Descriptions() { hide(des_beetle_ui); }
    void ShowMission_D_Descriptions() { show(des_dragon_ui); }
    void HideMission_D_Descriptions() { hide(des_dragon_ui); }
    // Clears the descriptions of both insects, so the caller need not know which of them is out.
    void HideMission_Descriptions() {
        HideMission_B_Descriptions();
        HideMission_D_Descriptions();
    }
    void SetActive_B_Mission_End(bool isActive) { setActiveAll(des_beetle_mission_end_ui, isActive); }
    void SetActive_D_Mission_End(bool isActive) { setActiveAll(des_dragon_mission_end_ui, isActive); }
    // The list decides the insect and `target` names a point in it. `switchNamed` is static and
    // sees only what it is handed, which is why the beetle and the dragonfly can share it.
    void SetActive_B_Gaze_Collider(bool isActive, const String& target = "") {
        switchNamed(gaze_collider_beetle, isActive, target);
    }
    void SetActive_D_Gaze_Collider(bool isActive, const String& target = "") {
        switchNamed(gaze_collider_dragon, isActive, target);
    }
    // Both checks have the same signature, which lets `observe` take either one as a member
    // pointer. If one gained a parameter, it could no longer be passed there.
    bool CheckBeetelMissionEnd();
    bool CheckDragonMissionEnd();
    // Only sets the time; the shaking itself is left to the effect. A new call overwrites the
    // value and does not add to it: 2 followed at once by 1 leaves 1. The target must be set
    // beforehand.
    void QueezeShakeStart(float seconds) { QueezeShakeEffectTarget->shakeTime = seconds; }

private:
    void wake() override;
    static void switchNamed(const List<Ref<Node>>& points, bool isActive, const String& target);
    /// Marks a first gaze on an observation point; true when that completed its insect's set.
    bool observe(Map<String, bool>& record, const String& name, bool (UI_VR_Lobby::*check)());
    void chooseMission(ContentStates mission);

    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, select_mission, des_beetle_ui, des_dragon_ui, des_beetle_mission_end_ui,
              des_dragon_mission_end_ui, gaze_collider_beetle, gaze_collider_dragon, MissionEnd_Beetle_Menu,
              MissionEnd_Dragon_Menu, MissionEndAll_Menu, MissionQueeze, BeetleMenu, QueezeShakeEffectTarget,
              OnGazeButtonClicked)
};

inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

/// Lights up the answer: the pupa blinks on its board.
class UI_QueezeCtrl : public Singleton<UI_QueezeCtrl> {
public:
    // An interval, not a frequency: a larger value makes the blinking slower.
    float UpdateRate = 0.5f;  // seconds
    bool PlayAnim = false;
    Ref<Node> BeetleUI_Color, BeetleUI_Pupa_Black, DragonflyUI_Color, DesUI;

    void StartPlay();
    void StopPlay();

private:
    void update() override;

    float _nextUpdate = 0;
    bool _isTurnAnim = false;

    VQ_EXPOSE(UI_QueezeCtrl, UpdateRate, BeetleUI_Color, BeetleUI_Pupa_Black, DragonflyUI_Color, DesUI)
};

/// Where the beetle's camera flights begin.
class CamTrackPoints : public Singleton<CamTrackPoints> {
public:
    Color lineColor = Color::yellow;
    Ref<Node> BeetleAdult_Start, BeetleAdult_To, BeetleTreeIn_Start, BeetleTreeIn_To, BeetleUnderGround_Start,
        BeetleUnderGround_PreStart;

    VQ_EXPOSE(CamTrackPoints, lineColor, BeetleAdult_Start, BeetleAdult_To, BeetleTreeIn_Start, BeetleTreeIn_To,
              BeetleUnderGround_Start, BeetleUnderGround_PreStart)
};

/// The seven stages' models, their hints and the camera places before them.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    // The names by which the models are told apart, and they do not always resemble the constants:
    // the pupa is `SasumBug_Bun` and the dragonfly's egg is `Cube.001`. A model renamed in the
    // scene needs its string changed here as well.
    static constexpr const char* BeetleEggModelName = "SasumBug_Egg";
    static constexpr const char* BeetleLarvaModelName = "SasumBug_Larva";
    static constexpr const char* BeetlePupaModelName = "SasumBug_Bun";
    static constexpr const char* BeetleAdultModelName = "Stagbeetle@idle";
    static constexpr const char* DragonflyEggModelName = "Cube.001";
    static constexpr const char* DragonflyBugModelName = "DragonFly_Bug";
    static constexpr const char* DragonflyAdultModelName = "Dragonfly";
    static constexpr const char* PosHintBeetleEggName = "PosHintBeetleEgg";
    static constexpr const char* PosHintBeetleLarvaName = "PosHintBeetleLarva";
    static constexpr const char* PosHintBeetlePupaName = "PosHintBeetlePupa";
    static constexpr const char* PosHintBeetleAdultName = "PosHintBeetleAdult";
    static constexpr const char* PosHintDragonflyEggName = "PosHintDragonflyEgg";
    static constexpr const char* PosHintDragonflyBugName = "PosHintDragonflyBug";
    static constexpr const char* PosHintDragonflyAdultName = "PosHintDragonflyAdult";

    Ref<Animator> Obj_Gomok_Anim;
    Ref<Node> BeetleEggModel, BeetleLarvaModel, BeetlePupaModel, BeetleAdultModel, DragonflyEggModel, DragonflyBugModel,
        DragonflyAdultModel;
    Ref<Node> PosHintBeetleEgg, PosHintBeetleLarva, PosHintBeetlePupa, PosHintBeetleAdult, PosHintDragonflyEgg,
        PosHintDragonflyBug, PosHintDragonflyAdult, PosHintsParent;
    Ref<Node> CamPosBeetleEgg, CamPosBeetleLarva, CamPosBeetlePupa, CamPosBeetleAdult, CamPosDragonflyEgg,
        CamPosDragonflyBug, CamPosDragonflyAdult;

    // These four return references to the live lists, not copies. Models and hints registered
    // later show up through a reference taken earlier, and the const keeps callers from adding
    // entries past the register methods.
    const List<Ref<Node>>& BeetleModelList() const { return beetleModels; }
    const List<Ref<Node>>& DragonflyModelList() const { return dragonflyModels; }
    const List<Ref<Node>>& BeetlePosHintList() const { return beetleHints; }
    const List<Ref<Node>>& DragonflyPosHintList() const { return dragonflyHints; }

    void OnGazePosHintClicked(String name);
    void OnGazeModelClicked(String name);
    // Switches the one parent node and leaves the hints' own settings alone. The calls below go
    // through the lists and switch hint by hint.
    void SetActivePosHintsParent(bool isActive) { PosHintsParent->setActive(isActive); }
    // Reaches only the hints registered so far, because the list starts empty. The same holds for
    // the other calls that switch a whole list.
    void SetActiveBeetlePosHintAll(bool isActive) { setActiveAll(beetleHints, isActive); }
    void SetActiveDragonflyPosHintAll(bool isActive) { setActiveAll(dragonflyHints, isActive); }
    void SetActivePosHintAll(bool isActive, ContentStates state);
    void SetActiveBeetleModelAll(bool isActive) { setActiveAll(beetleModels, isActive); }
    void SetActiveDragonflyModelAll(bool isActive) { setActiveAll(dragonflyModels, isActive); }
    void ResetMission_Beetle();
    void ResetMission_Dragon();
    // Models and hints enter the lists through these four methods, and the method chosen decides
    // the insect. A hint comes with its name as a separate argument, a model without one.
    void SetGazeBeetleModel(Ref<Node> model) { registerModel(beetleModels, model); }
    void SetGazeDragonflyModel(Ref<Node> model) { registerModel(dragonflyModels, model); }
    void SetGazeBeetlePosHint(Ref<Node> hint, const String& name) { registerHint(beetleHints, hint, name); }
    void SetGazeDragonflyPosHint(Ref<Node> hint, const String& name) { registerHint(dragonflyHints, hint, name); }

private:
    // One row for each stage ties together the step to record, the hint, the model, the camera
    // place and the narration. The texts are bare pointers that the row does not own, so they must
    // outlive it, as string literals do.
    struct Stage {
        eMissionStep step;
        const char* hint;
        const char* model;
        // A pointer to a member, not a node: the row says which `Ref<Node>` field to read, and the
        // node is fetched from the `Models` object at the time of use. A row can thus be written
        // down before the scene has filled in the nodes.
        Ref<Node> Models::* place;
        const char* narration;
    };
    // `field` selects the column to compare with `name`, either `&Stage::hint` or `&Stage::model`,
    // so one search serves gazes on hints and on models.
    static const Stage* stageOf(const String& name, const char* Stage::* field);

    void wake() override;
    void registerModel(List<Ref<Node>>& list, Ref<Node> model);
    void registerHint(List<Ref<Node>>& list, Ref<Node> hint, const String& name);
    void afterCheck(ContentStates mission);

    // Not exposed, unlike the single nodes above: the register methods fill them at run time.
    List<Ref<Node>> beetleModels, dragonflyModels, beetleHints, dragonflyHints;

    VQ_EXPOSE(Models, Obj_Gomok_Anim, BeetleEggModel, BeetleLarvaModel, BeetlePupaModel, BeetleAdultModel,
              DragonflyEggModel, DragonflyBugModel, DragonflyAdultModel, PosHintBeetleEgg, PosHintBeetleLarva,
              PosHintBeetlePupa, PosHintBeetleAdult, PosHintDragonflyEgg, PosHintDragonflyBug, PosHintDragonflyAdult,
              PosHintsParent, CamPosBeetleEgg, CamPosBeetleLarva, CamPosBeetlePupa, CamPosBeetleAdult,
              CamPosDragonflyEgg, CamPosDragonflyBug, CamPosDragonflyAdult, OnGazePosHintClicked, OnGazeModelClicked)
};

inline Models& models() { return *Models::Instance(); }

/// Keeps the beetle's menu beside the camera during the beetle mission.
class BeetleMenuCtrl : public Component {
public:
    // Static, so it is shared by every menu of this type and outlives them. A value set in one
    // visit is still there in the next unless something resets it.
    static inline bool IsFixed = false;
    Ref<Node> _followCamTr;
    float DistanceFromCamX = -3.5f, DistanceFromCamZ = -3.5f;

private:
    void update() override;

    VQ_EXPOSE(BeetleMenuCtrl, _followCamTr, DistanceFromCamX, DistanceFromCamZ)
};

/// Spins a hint's mark, 100 degrees a second.
class ExclamationRotate : public Component {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the mark 10 * 0.02 * 10 = 2 degrees, and fifty such frames make the 100.
    void update() override { node().rotate(Vec3(0, 10, 0) * Time::delta() * 10); }

    VQ_EXPOSE(ExclamationRotate)
};

/// Only marks a place in the scene.
class PointingCubeCtrl : public Component {
    VQ_EXPOSE(PointingCubeCtrl)
};

}  // namespace vq::app::e131001080
