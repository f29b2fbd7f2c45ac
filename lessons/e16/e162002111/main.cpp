/*
 * Drives a trash-sorting lesson through the states INTRO, LOBBY and ENDING. Longer sequences are
 * chains of callbacks, in which the end of a timer, tween or narration starts the next step. The
 * start canvas picks the viewing mode and leads to LOBBY, whose entry resets the room before the
 * pieces of trash can be chosen by gaze. ENDING moves the camera back and hands over to the finale
 * in CameraRigs, which ends on the lobby camera with the closing buttons up. VRControl keeps the
 * current rig, camera and camera type in step, and its movement methods work on that current rig.
 */
#include "lessons/e16/e162002111/lesson.h"

namespace vq::app::e162002111 {

void AnimationControl::StartAnimation(Ref<ClipPlayer> anim, const String& name, float& clipTimeSec) {
    anim->setEnabled(true);
    // The clip length goes back through the reference so that the caller can time its next step by
    // it, as startThen does for the models; whatever value the caller passed in is overwritten.
    clipTimeSec = anim->length(name);
    anim->play(name);
}

// stop() takes no clip name, so the request applies to the player as a whole and the name
// parameter is ignored. The player stays enabled afterwards.
void AnimationControl::StopAnimation(Ref<ClipPlayer> anim, const String& /*name*/) {
    anim->setEnabled(true);
    anim->stop();
}

void AnimationControl::BlendAnimation(Ref<ClipPlayer> anim, const String& name) {
    anim->setEnabled(true);
    anim->crossFade(name);
}

void AnimationControl::RewindAnimation(Ref<ClipPlayer> anim, const String& name) {
    anim->setEnabled(true);
    // rewind() is not told which clip is meant, so this check keeps a request for one clip from
    // rewinding the player while a different one is running.
    if (anim->isPlaying(name)) anim->rewind();
}

void AnimationControl::OnGazeButtonClicked(Ref<Node> gazed) {
    logInfo("*** [ AnimationControl ] OnGazeButtonClicked : " + gazed->name());
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
}

void Main::wake() {
    // Switched off for the lifetime of this scene; onDestroy() switches it back on, so the two
    // calls have to stay paired.
    Ar::setVideoBackground(false);
    MainOf::wake();
    for (const Ref<Node> button : {ExitButton_Lobby, ExitButton_Ending, TryAgainButton_Ending}) {
        VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &Main::OnGazeButtonClicked});
    }
}

void Main::start() {
    keepScreenOnWhileRunning();
    MainOf::start();
}

void Main::update() {
    if (Input::keyDown(Key::Space)) changeState(CS::ENDING);
}

void Main::onDestroy() {
    Ar::setVideoBackground(true);
    MainOf::onDestroy();
}

// Finds the first trash type whose enum name occurs anywhere in the text, ignoring case. "PetGaze"
// becomes "petgaze", which contains "pet", so the result is TrashType::pet. The loop runs in enum
// order from glass to general_trash, so a text holding two type names yields the earlier one, and
// a new type has to lie within that range to be found. Empty or unmatched text gives none.
TrashType Main::GetContainTrashTypeFromString(const String& source) {
    if (source.empty()) return TrashType::none;
    const String lower = toLower(source);
    for (int value = int(TrashType::glass); value <= int(TrashType::general_trash); ++value) {
        if (contains(lower, toLower(enumName(TrashType(value))))) return TrashType(value);
    }
    return TrashType::none;
}

void Main::ShowGlobalButtons() {
    // Hiding first means that at most the buttons of the current state are left showing; in INTRO
    // neither condition holds and nothing is shown.
    HideGlobalButtons();
    if (GetCurrentContentState() == CS::ENDING) show(GlobalButtonPopup);
    if (GetCurrentContentState() == CS::LOBBY) show(ExitButton_Lobby);
}

void Main::QuitApplication() {
    stopTimer();
    stopSound();
    ExitController::Instance()->ApplicationExit();
}

void Main::OnGazeButtonClicked(Ref<Node> gazed) {
    stopSound();
    click();
    logInfo("*** [ Main ] OnGazeButtonClicked : " + gazed->name());
    // Buttons are recognised by node name, not by reference, so the names of the exit buttons must
    // differ from that of the try-again button. An unknown name gets the click and the log line
    // but no action.
    if (gazed->name() == ExitButton_Lobby->name() || gazed->name() == ExitButton_Ending->name()) {
        QuitApplication();
    } else if (gazed->name() == TryAgainButton_Ending->name()) {
        ChangeContentState(CS::LOBBY);
    }
}

void Main::SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color) {
    // A button without a child called "pin" is left as it is. A pin that does exist must carry a
    // Renderer with a material, since neither is checked.
    if (const Ref<Node> pin = zoomBtn->find("pin")) pin->get<Renderer>()->material()->setColor(color);
}

VRControl::VRControl() {
    stereoAtStart = StereoAtStart::Off;
    hidesPointerAtStart = false;
    initialCamera = int(CameraType::LOBBY);
}

void VRControl::wake() {
    logInfo("*** [ VRControl ] Awake");
    video_lobby::VRControl::wake();
    // The lobby trio is made current together, matching initialCamera from the constructor. A
    // SwitchCamera() to LOBBY straight after this therefore returns early as no change.
    _currCamRig = _lobbyCamRig;
    _currCamera = _lobbyCamera;
    _currCamType = CameraType::LOBBY;
    if (!_lobbyCamRig || !_lobbyCamera) logError("*** [ VRControl ] Start() Not exist LobbyCamera or Rig");
    if (_lobbyCamRig) _originLobbyCamPos = _lobbyCamRig->localPosition();
    // Distance and size at startup are the reference for the scaling in SwitchCamera(). Only the x
    // scale is kept and later applied to all three axes, so the pointer is expected to be scaled
    // evenly, and its starting z must not be zero because it becomes a divisor.
    pointerDistance = gazePointer->localPosition().z;
    pointerScale = gazePointer->localScale().x;
}

void VRControl::SwitchCamera(int newCamType) {
    const auto type = CameraType(newCamType);
    logInfo("*** [ VRControl ] SwitchCamera - " + enumName(type));
    if (type == _currCamType) {
        return logInfo("*** [ VRControl ] SwitchCamera( {0} ) 현재와 같은 카메라임. 변경 없음.", enumName(type));
    }
    // Any type other than ENDING resolves to the lobby rig and camera.
    const bool isEnding = type == CameraType::ENDING;
    const Ref<Node> rig = isEnding ? _endingCamRig : _lobbyCamRig;
    const Ref<Camera> camera = isEnding ? _endingCamera : _lobbyCamera;
    if (_currCamRig) _currCamRig->hide();
    // The pointer stays hidden while it changes parent, position and scale, and reappears as the
    // last step, so the jump between cameras is not seen.
    GazePointerVisible(false);
    previousCamNum = newCamType;
    // The pointer is drawn before the new camera, just beyond its near plane, and looks as large as before.
    const float distance = camera->nearClip + 0.3f;
    gazePointer->attachTo(camera->node());
    gazePointer->setLocalPosition({0, 0, distance});
    gazePointer->setLocalEuler({});
    // Keeping scale divided by distance constant keeps the apparent size. With a starting distance
    // of 2, a starting scale of 1 and a near plane at 0.1, the new distance is 0.4 and the scale
    // 0.2: 0.2 / 0.4 equals 1 / 2. Working from the startup values rather than the present ones
    // stops errors from adding up over repeated switches.
    const float scale = pointerScale * distance / pointerDistance;
    gazePointer->setLocalScale({scale, scale, scale});
    _currCamType = type;
    _currCamRig = rig;
    _currCamera = camera;
    rig->show();
    GazePointerVisible(true);
}

// Guard for the camera moves: without a current rig it logs the operation's name and the caller
// skips the move, in which case onComplete is not passed on and a sequence waiting for it does not
// continue.
bool VRControl::hasRig(StringView operation) const {
    if (_currCamRig) return true;
    logError("*** [ VRControl ] {0} - MainCameraRig is null.", operation);
    return false;
}

// Jumps without a tween and needs a current rig. Marker positions are read as local ones, here and
// in the two moves below, so the rig lands on a marker only if both share the same parent space.
void VRControl::ResetMainCameraPos() { _currCamRig->setLocalPosition(rigs().CamPosFirst->localPosition()); }

void VRControl::MainCameraMoveToLobbyPos(float duration, Callback<> cb) {
    MoveMainCamera(rigs().CamPosLobby->localPosition(), duration, cb);
}

void VRControl::MainCameraMoveToFirstPos(float duration, Callback<> cb) {
    MoveMainCamera(rigs().CamPosFirst->localPosition(), duration, cb);
}

void VRControl::MoveMainCamera(Vec3 moveTo, float duration, Callback<> onComplete) {
    if (hasRig("MoveMainCamera")) video_lobby::rig_moves::move(_currCamRig, moveTo, duration, onComplete);
}

void VRControl::RotateMainCamera(Vec3 rotateEndValue, float duration, Callback<> onComplete) {
    if (hasRig("RotateMainCamera")) video_lobby::rig_moves::turn(_currCamRig, rotateEndValue, duration, onComplete);
}

void VRControl::MoveAndRotateMainCamera(ContentStates state, float moveDuration, float rotateDuration,
                                        Callback<> onComplete) {
    if (!_lobbyCamRig) {
        return logError("*** [ VRControl ] MoveAndRotateMainCamera - GetCamPos( {0} ) failed.", enumName(state));
    }
    MoveAndRotateMainCamera(_lobbyCamRig->position(), _lobbyCamRig->rotation().eulerAngles(), moveDuration,
                            rotateDuration, onComplete);
}

void VRControl::MoveAndRotateMainCamera(Vec3 moveEndValue, Vec3 rotateEndValue, float moveDuration,
                                        float rotateDuration, Callback<> onComplete) {
    if (!hasRig("MoveAndRotateMainCamera")) return;
    video_lobby::rig_moves::moveThenTurn(_currCamRig, moveEndValue, rotateEndValue, moveDuration, rotateDuration,
                                         onComplete);
}

void VRControl::MoveCurrentCamera(Vec3 moveTo, float duration, Callback<> onComplete) {
    if (!_currCamRig) return logError("*** [ VRControl ] MoveCurrentCamera - _currCamRig is null.");
    video_lobby::rig_moves::move(_currCamRig, moveTo, duration, onComplete);
}

// The target is the lobby rig's local position recorded in wake(), not a marker, and it is applied
// to whichever rig is current. There is no null check here, so a current rig must exist.
void VRControl::CurrentCameraMoveToLobbyPos(float duration, Callback<> onComplete) {
    video_lobby::rig_moves::move(_currCamRig, _originLobbyCamPos, duration, onComplete);
}

void UI_Canvas_2D::wake() {
    logInfo("*** [UI_Canvas] Awake : " + main().node().name());
    video_lobby::clickWithSound(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick : " + main().node().name());
        hide(UI_Title);
        show(UI_Mode);
    });
    // Either way leads into the room: in the hand the rigs turn with the device, in the viewer with the head.
    const auto chooseMode = [this](bool isHMD) {
        // isHMD is captured by value because the handler runs at click time, long after chooseMode
        // has returned.
        return [this, isHMD] {
            logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
            hide(UI_Mode);
            // The mode has to be chosen before the state change, since entering LOBBY from INTRO
            // starts VR.
            vr().ChooseMode(isHMD);
            changeState(CS::LOBBY);
        };
    };
    video_lobby::clickWithSound(btn_Normal, chooseMode(false));
    video_lobby::clickWithSound(btn_HMD, chooseMode(true));
    InitGlobalButtons();
}

void UI_Canvas_2D::ShowStartButton() {
    logInfo("*** [ State ] INTRO : UI_Canvas_2D.btn_Start on");
    show(btn_Start);
}

void UI_Canvas_2D::InitGlobalButtons() {
    video_lobby::clickWithSound(btn_Exit, [] { changeState(CS::LOBBY); });
}

void UIControl::SetActive_Canvas2D(bool isActive) {
    logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
    UI_Canvas_2D->setActive(isActive);
}

void UIControl::SetActive_CanvasVR(bool isActive) {
    logInfo("*** [UIControl] SetActive_CanvasVR : " + String(isActive ? "True" : "False"));
    UI_VR_Lobby->setActive(isActive);
}

void UI_VR_Lobby::wake() {
    _self = node();
    for (const Ref<Node> button : btn_gazes) {
        VRControl_Extension::GazeObject(button, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeButtonClicked});
    }
}

void UI_VR_Lobby::OnGazeButtonClicked(Ref<Node> gazed) {
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : " + gazed->name());
    SoundManager::Instance()->PlayEffect("Sound_EF_Click");
}

void CameraRigs::wake() {
    // Starting positions must be recorded before ResetObjects(), which writes these same four
    // values back to the badges.
    for (int i = 0; i < 4; ++i) _endPyBtnOriginPos[i] = colorBadges()[i]->localPosition();
    ResetObjects();
}

void CameraRigs::ResetObjects() {
    hide(AniEndingCharacter, AniEndingPyo, EndingBird, EndingBird_InPos, EndingBird_OutPos);
    for (const Ref<Node> badge : blackBadges()) badge->show();
    for (int i = 0; i < 4; ++i) {
        colorBadges()[i]->setLocalPosition(_endPyBtnOriginPos[i]);
        colorBadges()[i]->hide();
    }
    AniEndingPyo->hide();
}

// Plays the finale as one chain: after 1 second the bird flies in for 1 second, the character
// appears with its narration, then gives way to AniEndingPyo, and after the second narration the
// badges light up from index 0.
void CameraRigs::PlayEnding() {
    vr().SwitchCamera(VRControl::CameraType::ENDING);
    models().ResetTrashCanPos();
    SoundManager::Instance()->PlayEffect("Sound_EF_Completed");
    pointer(false);
    startTimer(1, [this] {
        EndingBird->show();
        // Remembered before the flight begins, so that birdLeaves() can put the bird back and a
        // later run of the ending starts from the same place.
        birdRestPos = EndingBird->localPosition();
        tween::moveLocal(EndingBird, EndingBird_InPos->localPosition(), 1).onComplete([this] {
            AniEndingCharacter->show();
            narrate("ending1", [this] {
                startTimer(1, [this] {
                    AniEndingCharacter->hide();
                    AniEndingPyo->show();
                    startTimer(1, [this] {
                        narrate("ending2_1", [this] {
                            playEffect("ending2_2");
                            startTimer(0.7f, [this] { lightBadge(0); });
                        });
                    });
                });
            });
        });
    });
}

void CameraRigs::lightBadge(int index) {
    const Ref<Node> badge = colorBadges()[index];
    badge->show();
    const Tween glide = tween::moveLocal(badge, blackBadges()[index]->localPosition(), 0.5f);
    if (index == 3) {
        glide.onComplete([this] { startTimer(8, [this] { birdLeaves(); }); });
        return;
    }
    startTimer(0.7f, [this, index] { lightBadge(index + 1); });
}

void CameraRigs::birdLeaves() {
    tween::moveLocal(EndingBird, EndingBird_OutPos->localPosition(), 2).onComplete([this] {
        EndingBird->setLocalPosition(birdRestPos);
        EndingBird->hide();
        board().MainTitleText->hide();
        main().ShowGlobalButtons();
        AniEndingPyo->hide();
        vr().SwitchCamera(VRControl::CameraType::LOBBY);
        ResetObjects();
    });
}

class INTRO : public State {
    void Enter() override {
        logInfo("*** [ State : INTRO ] Enter");
        show(canvas().UI_Title);
        startTimer(1, [] { canvas().ShowStartButton(); });
    }
    void Exit() override {
        logInfo("*** [ State : INTRO ] Exit");
        stopSound();
        hide(canvas().UI_Title);
    }
};

class LOBBY : public State {
    void Enter() override {
        logInfo("*** [ State : {0} ] {1} : Enter", "LOBBY", enumName(main().GetCurrentContentState()));
        // VR and its canvas are started only on arrival from the mode choice; a retry after the
        // ending comes from another state and skips this.
        if (main().GetLastContentState() == CS::INTRO) {
            vr().IsModeHmd();
            vr().StartVR();
            UIControl::Instance()->SetActive_CanvasVR();
        }
        pointer(true);
        // The completed set has to be empty before AllTrashGazeOn() runs at the end of the chain
        // below, because that call leaves out every type still in it.
        models().InitCompletedTrashes();
        models().ResetAllModels(true);
        main().HideGlobalButtons();
        vr().ResetMainCameraPos();
        models().AllTrashGazeOff();
        // Gaze targets come on last, after the camera move, the entry narration and the arrival of
        // the bins, so nothing can be picked while the room is still being introduced.
        startTimer(1, [] {
            vr().MainCameraMoveToLobbyPos(3, [] {
                main().ShowGlobalButtons();
                narrate("entry", [] { models().MoveTrashCanToEndPos(1, [] { models().AllTrashGazeOn(); }); });
            });
        });
    }
    void Exit() override {
        logInfo("*** [ State : {0} ] {1} : Exit", "LOBBY", enumName(main().GetCurrentContentState()));
        stopSound();
    }
};

class ENDING : public State {
    void Enter() override {
        logInfo("*** [ State : {0} ] {1} : Enter", "ENDING", enumName(main().GetCurrentContentState()));
        pointer(false);
        // The lobby rig is still current here, so it is the one that travels. When birdLeaves()
        // switches back to the lobby camera, the view resumes from this first position.
        vr().MainCameraMoveToFirstPos(1.5f, [] { rigs().PlayEnding(); });
    }
    void Exit() override {
        logInfo("*** [ State : {0} ] {1} : Exit", "ENDING", enumName(main().GetCurrentContentState()));
        stopTimer();
        stopSound();
        pointer(true);
    }
};

VQ_STATES(INTRO, LOBBY, ENDING)

}  // namespace vq::app::e162002111
