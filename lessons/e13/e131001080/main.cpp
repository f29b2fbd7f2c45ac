/*
 * Runs a lesson made of a beetle mission and a dragonfly mission. Main keeps the current step, the
 * step before it and a set of completed steps, and GoNextMissionStep moves them on according to
 * the content state. VRControl flies the camera rig between viewpoints and opens or closes the
 * tree on the way, with one flag to remember which it did last. The exit button on show depends on
 * the content state too.
 */
#include "lessons/e13/e131001080/lesson.h"

namespace vq::app::e131001080 {

void Main::wake() {
    Ar::setVideoBackground(false);
    MainOf::wake();
}

void Main::start() {
    keepScreenOnWhileRunning();
    MainOf::start();
}

void Main::InitMissionStep() {
    BeforeMissionStep = CurrentMissionStep = eMissionStep::None;
    CompletedMission.clear();
}

// Both ends are included. The walk counts through the enum's integer values, so the steps of one
// mission must stay next to each other in eMissionStep. With first greater than last nothing is
// removed.
void Main::clearSteps(int first, int last) {
    for (int step = first; step <= last; ++step) CompletedMission.remove(eMissionStep(step));
}

// Stops at the first step missing from the completed set. The range includes both ends, and an
// empty range counts as done.
bool Main::areDone(int first, int last) const {
    for (int step = first; step <= last; ++step) {
        if (!IsCompletedMissionStep(eMissionStep(step))) return false;
    }
    return true;
}

void Main::StartBeetleMissionStep() {
    BeforeMissionStep = eMissionStep::BeetleStart;
    CurrentMissionStep = eMissionStep::BeetleEgg;
    ClearBeetleMissionStep();
    // Hiding has to come first: run after the show calls, it would take this mission's start
    // panels away again.
    canvas().HideMissionResultUI_All();
    canvas().HideMissionResultSmallUI_All();
    show(canvas().UI_MissionResult_B_Start);
    canvas().SetActiveMissionResult_Small(CS::MISSION_B_GAME, true);
    show(canvas().UI_MissionResultSmall_B_Start);
}

void Main::StartDragonMissionStep() {
    BeforeMissionStep = eMissionStep::DragonflyStart;
    CurrentMissionStep = eMissionStep::DragonflyEgg;
    ClearDragonflyMissionStep();
    canvas().HideMissionResultUI_All();
    canvas().HideMissionResultSmallUI_All();
    canvas().SetActiveMissionResult_Small(CS::MISSION_D_GAME, true);
    show(canvas().UI_MissionResult_D_Start, canvas().UI_MissionResultSmall_D_Start);
}

// Moves one step along the mission named by the content state and returns the resulting step.
// Outside the two mission games, or when the current step fits no branch, nothing changes. The
// integer arithmetic needs each mission's steps to be consecutive from its start to its adult.
eMissionStep Main::GoNextMissionStep() {
    using enum eMissionStep;
    const auto advance = [this](eMissionStep next) {
        BeforeMissionStep = CurrentMissionStep;
        CurrentMissionStep = next;
    };
    const auto afterBoth = [&](eMissionStep otherwise) {
        // The step is changed first and tested afterwards, so AllMissionCompleted joins the
        // completed set only when it was really reached.
        advance(IsCompletedMissionStepAll() ? AllMissionCompleted : otherwise);
        if (CurrentMissionStep == AllMissionCompleted) AddCompletedMissionStep(AllMissionCompleted);
    };
    const bool isBeetle = currentState() == CS::MISSION_B_GAME;
    if (!isBeetle && currentState() != CS::MISSION_D_GAME) return CurrentMissionStep;

    const eMissionStep start = isBeetle ? BeetleStart : DragonflyStart;
    const eMissionStep last = isBeetle ? BeetleAdult : DragonflyAdult;
    const eMissionStep end = isBeetle ? BeetleEnd : DragonflyEnd;
    const int step = int(CurrentMissionStep);
    if (CurrentMissionStep == None || CurrentMissionStep == start) {
        AddCompletedMissionStep(CurrentMissionStep);
        // Setting the start step before advancing keeps None out of BeforeMissionStep. From None
        // in the beetle game, BeforeMissionStep becomes BeetleStart and CurrentMissionStep the
        // value one above it.
        CurrentMissionStep = start;
        advance(eMissionStep(int(start) + 1));
    } else if (step > int(start) && step < int(last)) {
        AddCompletedMissionStep(CurrentMissionStep);
        advance(eMissionStep(step + 1));
    } else if (CurrentMissionStep == last) {
        // One call from the adult step completes two steps, since the end step is marked done on
        // arrival. The next call leaves the end step for AllMissionCompleted or for the other
        // mission's egg.
        AddCompletedMissionStep(last);
        advance(end);
        AddCompletedMissionStep(end);
    } else if (CurrentMissionStep == end) {
        afterBoth(isBeetle ? DragonflyEgg : BeetleEgg);
    }
    return CurrentMissionStep;
}

// Both buttons glide at once for the same duration, so the callback hangs on the dragonfly's glide
// alone and runs a single time.
void Main::glideButtons(Ref<Node> beetleTo, Ref<Node> dragonflyTo, float duration, Callback<> callback) {
    tween::moveLocal(Btn_SelectBeetle, beetleTo->position(), duration);
    tween::moveLocal(Btn_SelectDragonfly, dragonflyTo->position(), duration).onComplete(callback);
}

void Main::ShowSelectMissionButtons(float duration, Callback<> callback) {
    show(SelectMissionObject);
    glideButtons(Pos_Select_B_End, Pos_Select_D_End, duration, callback);
}

void Main::HideSelectMissionButtons(float duration, Callback<> callback) {
    glideButtons(Pos_Select_B_Start, Pos_Select_D_Start, duration, callback);
}

void Main::SetCamera(CAMERA_TYPE type) {
    logInfo("*** [ Main ] SetCamera : " + enumName(type));
    const Ref<Node> camera = Camera::main()->node();
    const auto glide = [&](Vec3 position, Vec3 euler) {
        tween::moveLocal(camera, position, 1);
        return tween::rotateLocal(camera, euler, 1);
    };
    const Ref<Animator> tree = models().Obj_Gomok_Anim;
    switch (type) {
        case CAMERA_TYPE::AR:
            camera->setLocalPosition(CAMERA_AR_POS);
            camera->setLocalEuler(CAMERA_AR_ROT);
            startTimer(1, [] {});
            break;
        case CAMERA_TYPE::BEETLE1:
            // The tree opens only when the camera has finished turning, while BEETLE2 closes it as
            // the glide begins. The animator is captured by value because the callback runs after
            // this method has returned.
            glide(CAMERA_BEETLE_POS2, CAMERA_BEETLE_ROT2).onComplete([tree] { tree->play("Open"); });
            break;
        case CAMERA_TYPE::BEETLE2:
            tree->play("Close");
            glide(CAMERA_BEETLE_BUN_POS, CAMERA_BEETLE_BUN_ROT);
            break;
        case CAMERA_TYPE::BEETLE3: glide(CAMERA_BEETLE_BUG_POS, CAMERA_BEETLE_BUG_ROT); break;
        case CAMERA_TYPE::DRAGON:
            glide(CAMERA_DRAGON_POS, CAMERA_DRAGON_ROT);
            startTimer(1, [] { narrate("Sound_NA_Game_Dragon_02"); });
            break;
        case CAMERA_TYPE::DRAGON_WATER: glide(CAMERA_DRAGON_WATER_POS, CAMERA_DRAGON_WATER_ROT); break;
    }
}

VRControl::VRControl() {
    initOnce = false;
    hidesPointerAtStart = false;
    gyroWarmUp = 0.1f;
    initialCamera = int(CameraType::Lobby);
}

void VRControl::SwitchCamera(int cameraNum) {
    // The pointer goes off first and comes back only in the cases below, so a camera number
    // without a case leaves it hidden.
    GazePointerVisible(false);
    const String last = enumName(main().StateMachine()->LastState());
    switch (CameraType(cameraNum)) {
        case CameraType::BeetleInTree:
        case CameraType::Inside:
            logInfo("*** [ SwitchCamera ] {0} : {1}", enumName(CameraType(cameraNum)), enumName(currentState()));
            GazePointerVisible(true);
            break;
        case CameraType::Lobby:
            logInfo("*** [ SwitchCamera ] Lobby : {0} : {1}", lobbyCamera ? lobbyCamera->localEuler().y : 0.0f, last);
            GazePointerVisible(true);
            if (main().StateMachine()->LastState() != CS::INTRO) {
                // Coming back to the lobby flips the rig by half a turn: 180 becomes 0, and 0
                // becomes 180. Straight after the intro the rig keeps its direction.
                ARCamRig->setLocalEuler(ARCamRig->localEuler().y == 180 ? Vec3() : Vec3(0, 180, 0));
            }
            break;
        default: break;
    }
}

namespace {

/// The beetle's menu of places follows the camera, and under the ground it would stand in the earth, where nothing of
/// it shows but its buttons still take the gaze: it goes with the way down and is back wherever the rig goes next.
void showBeetleMenu(bool isShown) {
    if (currentState() == CS::MISSION_B_GAME && lobby().BeetleMenu) lobby().BeetleMenu->setActive(isShown);
    // The way back up stays in the earth, where it would stand over the menu's buttons and take their gaze.
    if (isShown) lobby().SetActive_WayUp(false);
}

}  // namespace

void VRControl::flyTo(Vec3 position, Vec3 euler) {
    video_lobby::rig_moves::move(ARCamRig, position, 1);
    video_lobby::rig_moves::turn(ARCamRig, euler, 1);
}

void VRControl::flyToMissionStart(Ref<Node> viewpoint, float duration, Callback<> onComplete) {
    video_lobby::rig_moves::move(ARCamRig, viewpoint->position(), duration);
    video_lobby::rig_moves::turn(ARCamRig, viewpoint->localEuler(), duration, onComplete);
}

void VRControl::MoveInsideCamera_FirstPos(float duration, Callback<> onComplete) {
    video_lobby::rig_moves::moveTo(ARCamRig, CamPosFirst, duration, onComplete);
}

void VRControl::MoveInsideCamera_Beetle_Mission_Start(float duration) {
    PlayGomokClose();
    showBeetleMenu(true);
    flyToMissionStart(CamPosMissionBeetleStart, duration, {});
}

void VRControl::MoveInsideCamera_Dragon_Mission_Start(float duration, Callback<> onComplete) {
    flyToMissionStart(CamPosMissionDragonStart, duration, onComplete);
}

void VRControl::MoveInsideCamera_Beetle_Adult() {
    PlayGomokClose();
    showBeetleMenu(true);
    video_lobby::rig_moves::move(ARCamRig, CamTrackPoints::Instance()->BeetleAdult_Start->position(), 1);
}

void VRControl::MoveInsideCamera_Beetle_Tree_In() {
    hide(canvas().UI_MissionDes_B_Adult);  // the adult beetle's words stay on the log, not in the tree
    showBeetleMenu(true);
    video_lobby::rig_moves::move(ARCamRig, CamTrackPoints::Instance()->BeetleTreeIn_Start->position(), 1);
    startTimer(1, [] { vr().PlayGomokOpen(); });
}

void VRControl::MoveInsideCamera_Beetle_Under_Ground() {
    hide(canvas().UI_MissionDes_B_Adult);  // nor under the ground, beside the pupa
    PlayGomokClose();
    showBeetleMenu(false);
    // The way down has two parts: a one-second flight to the PreStart point, then a move of 0.01
    // seconds, in effect a jump, so the stretch between the two points is not seen as a glide.
    video_lobby::rig_moves::move(ARCamRig, CamTrackPoints::Instance()->BeetleUnderGround_PreStart->position(), 1);
    startTimer(1, [] {
        video_lobby::rig_moves::move(vr().ARCamRig, CamTrackPoints::Instance()->BeetleUnderGround_Start->position(),
                                     0.01f);
    });
}

void VRControl::PlayGomokOpen() {
    models().Obj_Gomok_Anim->play("Open");
    IsGomokOpen = true;
}

void VRControl::PlayGomokClose() {
    // Reads and clears the flag in one go, so callers need not check first: a second close in a
    // row returns here and plays nothing.
    if (!std::exchange(IsGomokOpen, false)) return;
    models().Obj_Gomok_Anim->play("Close");
}

void UIControl::SetActive_Canvas2D(bool isActive) {
    logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
    UI_Canvas_2D->setActive(isActive);
}

void UIControl::SetActive_CanvasVR(bool isActive) {
    logInfo("*** [UIControl] SetActive_CanvasVR : " + String(isActive ? "True" : "False"));
    UI_VR->setActive(isActive);
}

void UI_VR_Global_Buttons::wake() {
    // The two lists share one order, button by button, and are filled before the base class wakes
    // so that they are ready by then.
    btn_gazes = {Btn_Exit_WhenSelect, Btn_Exit_WhenDragonfly, Btn_Exit_WhenBeetle};
    exitNames = {"Btn_Exit_WhenSelect", "Btn_Exit_WhenDragonfly", "Btn_Exit_WhenBeetle"};
    video_lobby::UI_VR_Global_Buttons::wake();
}

List<Ref<Node>> UI_VR_Global_Buttons::shownNow() const {
    switch (currentState()) {
        case CS::MISSION_B_GAME: return {Btn_Exit_WhenBeetle};
        case CS::MISSION_D_GAME: return {Btn_Exit_WhenDragonfly};
        case CS::MISSION_B_END:
        case CS::MISSION_D_END:
        case CS::COMPLETED_ALL: return {};
        default: return {Btn_Exit_WhenSelect};
    }
}

}  // namespace vq::app::e131001080
