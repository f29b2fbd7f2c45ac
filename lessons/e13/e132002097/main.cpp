/*
 * Turns button names into states, starts and quits the lesson, and moves the camera from state to
 * state. VRControl takes its camera numbers from the ContentStates values and asks CamPosGroup for
 * the place that belongs to a state. UI_Canvas_2D leads from the title to the choice of mode and
 * then hands over to the state machine.
 */
#include "lessons/e13/e132002097/lesson.h"

namespace vq::app::e132002097 {

bool ConvertContentStateByButtonName(const String& name, ContentStates& state) {
    // Set before any test, so a failed conversion leaves INTRO in the caller's variable and not an
    // old or uninitialised value.
    state = CS::INTRO;
    if (trim(name).empty()) return false;
    const String lower = toLower(name);
    // The first match in ascending enum order wins if a name holds several state names. A node
    // named Btn_Hunting lowers to btn_hunting, which contains hunting, and gives HUNTING.
    for (int value = int(CS::INTRO); value <= int(CS::ENDING); ++value) {
        if (contains(lower, toLower(enumName(ContentStates(value))))) {
            state = ContentStates(value);
            return true;
        }
    }
    return false;
}

void switchOffStereo() {
    if (!Ar::isViewerActive()) Stereo::setEnabled(false);
}

void Main::wake() {
    Ar::setVideoBackground(false);
    if (Cam) Cam->farClip = 3000;
    Stereo::setEnabled(true);
    MainOf::wake();
}

void Main::start() {
    keepScreenOnWhileRunning();
    MainOf::start();
}

// Stops the timer and the sound itself, so a caller need not have done so before.
void Main::QuitApplication() {
    Timer::Instance()->Stop();
    SoundManager::Instance()->StopSound();
    ExitController::Instance()->ApplicationExit();
}

// A state without a place, such as INTRO, gives an empty reference, which the callers in VRControl
// test before they use it.
Ref<Node> CamPosGroup::GetCamPos(ContentStates state) const {
    switch (state) {
        case CS::ENTRY: return ENTRY;
        case CS::LOBBY: return LOBBY;
        case CS::HUNTING: return HUNTING;
        case CS::FISHING: return FISHING;
        case CS::GRINDING: return GRINDING;
        case CS::COOKING: return COOKING;
        case CS::ENDING: return ENDING;
        default: return {};
    }
}

VRControl::VRControl() {
    // Adds the types in enum order, and cameras are picked by int(state) elsewhere, so names and
    // numbers both follow the enum when a state is inserted.
    for (int value = int(CS::INTRO); value <= int(CS::ENDING); ++value) cameraTypes.add(enumName(ContentStates(value)));
    _currCamType = int(CS::LOBBY);
    initialCamera = int(CS::LOBBY);
    stereoAtStart = StereoAtStart::Off;
    hidesPointerAtStart = false;
    gyroOnEveryPlatform = gyroFollowsDragOnly = true;
}

void VRControl::SwitchCameraForContents(ContentStates state) {
    if (state >= CS::ENTRY && state <= CS::ENDING) SwitchCamera(int(state));
}

// The text names the calling method in the log. On false the callers skip the move together with
// its onComplete, so a sequence that waits for that callback goes no further.
bool VRControl::hasRig(const char* what) const {
    if (!_currCamRig) logError(formatText("*** [ VRControl ] {0} is null.", what));
    return bool(_currCamRig);
}

void VRControl::MoveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete) {
    video_lobby::moveCamera(camTr, moveTo, duration, onComplete);
}

void VRControl::RotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete) {
    video_lobby::rotateCamera(camTr, rotateEndValue, duration, onComplete);
}

void VRControl::MoveCurrentCamera(Vec3 moveTo, float duration, Callback<> onComplete) {
    if (hasRig("MoveCurrentCamera - _currCamRig"))
        video_lobby::rig_moves::move(_lobbyCamRig, moveTo, duration, onComplete);
}

void VRControl::MoveMainCamera(Vec3 moveTo, float duration, Callback<> onComplete) {
    if (hasRig("MoveMainCamera - MainCameraRig"))
        video_lobby::rig_moves::move(_lobbyCamRig, moveTo, duration, onComplete);
}

void VRControl::RotateMainCamera(Vec3 rotateEndValue, float duration, Callback<> onComplete) {
    if (hasRig("RotateMainCamera - MainCameraRig")) {
        video_lobby::rig_moves::turn(_lobbyCamRig, rotateEndValue, duration, onComplete);
    }
}

void VRControl::MoveAndRotateMainCamera(Vec3 moveEndValue, Vec3 rotateEndValue, float moveDuration,
                                        float rotateDuration, Callback<> onComplete) {
    if (hasRig("MoveAndRotateMainCamera - MainCameraRig")) {
        video_lobby::rig_moves::moveThenTurn(_lobbyCamRig, moveEndValue, rotateEndValue, moveDuration, rotateDuration,
                                             onComplete);
    }
}

// Looks up the place of the state and passes its position and Euler angles to the overload above.
// Without a place it logs an error and onComplete is not run.
void VRControl::MoveAndRotateMainCamera(ContentStates state, float moveDuration, float rotateDuration,
                                        Callback<> onComplete) {
    const Ref<Node> place = CamPosGroup::Instance()->GetCamPos(state);
    if (!place)
        return logError("*** [ VRControl ] MoveAndRotateMainCamera - GetCamPos( {0} ) failed.", enumName(state));
    MoveAndRotateMainCamera(place->position(), place->rotation().eulerAngles(), moveDuration, rotateDuration,
                            onComplete);
}

void VRControl::CurrentCameraMoveToOriginPos(ContentStates moveToCamType, float duration, Callback<> onComplete) {
    video_lobby::rig_moves::move(_lobbyCamRig, originOf(int(moveToCamType)), duration, onComplete);
}

// onComplete hangs on the move alone. The turn has a fixed length of 1 second: with the lobby's
// duration of 2, the camera faces its new direction a second before it arrives. A state outside
// ENTRY to ENDING returns without calling onComplete, and a missing place drops just the turn.
void VRControl::CurrentCameraMoveToContentsPosition(ContentStates state, float duration, Callback<> onComplete) {
    if (state < CS::ENTRY || state > CS::ENDING) return;
    CurrentCameraMoveToOriginPos(state, duration, onComplete);
    if (const Ref<Node> place = CamPosGroup::Instance()->GetCamPos(state)) {
        video_lobby::rig_moves::turn(_lobbyCamRig, place->rotation().eulerAngles(), 1);
    }
}

void VRControl::CurrentCameraMoveToLobbyPos(float duration, Callback<> onComplete) {
    video_lobby::rig_moves::move(_currCamRig, _originLobbyCamPos, duration, onComplete);
}

void UI_Canvas_2D::wake() {
    const auto choose = [this](bool isHMD) {
        hide(UI_Mode);
        // The mode is set before the change of state, because ENTRY starts its camera work as soon
        // as it is entered.
        vr().ChooseMode(isHMD);
        changeState(CS::ENTRY);
    };
    video_lobby::clickWithSound(btn_Start, [this] {
        hide(UI_Title);
        show(UI_Mode);
    });
    video_lobby::clickWithSound(btn_Normal, [choose] { choose(false); });
    video_lobby::clickWithSound(btn_HMD, [choose] { choose(true); });
    video_lobby::clickWithSound(btn_Exit, [] { changeState(CS::LOBBY); });
}

}  // namespace vq::app::e132002097
