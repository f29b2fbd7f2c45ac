/*
 * Runs a gaze-driven VR lesson as a state machine that starts with a title screen and goes on to a
 * lobby. The canvas's buttons lead from the title to the choice of mode and then request LOBBY,
 * whose Enter starts VR and brings up the first position pin after a narration. In the lobby,
 * gazed objects report to handlers that tell them apart by node name, then move the camera or
 * quit. Every state's Exit stops the sound, so no narration runs on into the next state.
 */
#include "lessons/e15/e152002104/lesson.h"

namespace vq::app::e152002104 {

namespace {

void click() { SoundManager::Instance()->PlayEffect("Sound_EF_Click"); }
void stopSound() { SoundManager::Instance()->StopSound(); }
void logStep(StringView state, StringView step) { logInfo("*** [ State ] {0} : {1}", state, step); }

}  // namespace

void Main::wake() {
    logInfo("*** [Main] Awake");
    Ar::setVideoBackground(false);
    MainOf::wake();
}

void Main::start() {
    logInfo("*** [Main] Init StateMachine");
    keepScreenOnWhileRunning();
    MainOf::start();
}

void Main::SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color) {
    // A button without a child named "pin" is left as it is.
    if (const Ref<Node> pin = zoomBtn->find("pin")) pin->get<Renderer>()->material()->setColor(color);
}

void VRControl::wake() {
    logInfo("*** [ VRControl ] Awake");
    video_lobby::VRControl::wake();
    Stereo::setEnabled(true);
}

// The gaze pointer is hidden while ARCamera is brought up and shown again afterwards. The number
// doesn't select a camera here: it is only kept in previousCamNum.
void VRControl::SwitchCamera(int cameraNum) {
    GazePointerVisible(false);
    logInfo("*** [ SwitchCamera ] Lobby : {0} : {1}", ARCamera->localEuler().y,
            enumName(main().StateMachine()->LastState()));
    show(ARCamera);
    GazePointerVisible(true);
    previousCamNum = cameraNum;
}

void UI_Canvas_2D::wake() {
    logInfo("*** [UI_Canvas] Awake : " + main().node().name());
    video_lobby::clickWithSound(btn_Start, [this] {
        logInfo("*** [UI_Canvas] btn_Start.onClick : " + main().node().name());
        hide(UI_Title);
        show(UI_Mode);
    });
    for (const bool isHMD : {false, true}) {
        // isHMD is captured by value, so each button keeps its own mode after the loop ends: false
        // for btn_Normal, true for btn_HMD.
        video_lobby::clickWithSound(isHMD ? btn_HMD : btn_Normal, [this, isHMD] {
            logInfo(isHMD ? "*** [UI_Canvas] btn_HMD.onClick" : "*** [UI_Canvas] btn_Normal.onClick");
            hide(UI_Mode);
            // The mode is handed over before the state changes, because LOBBY's Enter calls
            // StartVR.
            vr().ChooseMode(isHMD);
            changeState(CS::LOBBY);
        });
    }
    InitGlobalButtons();
}

void UI_Canvas_2D::InitGlobalButtons() {
    video_lobby::clickWithSound(btn_Exit, [] { changeState(CS::LOBBY); });
}

void UI_VR_Lobby::wake() {
    // All the objects share one handler, which therefore has to go by their names.
    for (const Ref<Node> object : btn_gazes) {
        VRControl_Extension::GazeObject(object, Callback<Ref<Node>>{this, &UI_VR_Lobby::OnGazeButtonClicked});
    }
}

void UI_VR_Lobby::OnGazeButtonClicked(Ref<Node> object) {
    const String name = object->name();
    logInfo("*** [ UI_VR_Lobby ] OnGazeButtonClicked : " + name);
    click();
    if (name.starts_with("PosPin")) {
        // The pin is looked up by name, not by identity, so names within btn_gazes must be unique
        // for the camera to go to the pin that was gazed at.
        const int index = btn_gazes.indexWhere([&](Ref<Node> each) { return each->name() == name; });
        if (index >= 0) return vr().MoveCamera(Camera, btn_gazes[index]->position(), 1);
    }
    if (name == "PosPin_Enter") {
        return vr().MoveCamera(Camera, object->position(), 1, [this] { vr().RotateCamera(Camera, {0, 90, 0}, 1); });
    }
    if (name == "Btn_Exit") main().QuitApplication();
}

void CameraCtrl::wake() {
    VRControl_Extension::GazeObject(BtnApplicationQuit, Callback<Ref<Node>>{this, &CameraCtrl::OnGazeButtonClicked});
}

void CameraCtrl::OnGazeButtonClicked(Ref<Node> object) {
    logInfo("*** [ CameraCtrl ] OnGazeButtonClicked : " + object->name());
    click();
    if (BtnApplicationQuit && BtnApplicationQuit->name() == object->name()) main().QuitApplication();
}

class INTRO : public State {
    void Enter() override {
        logStep("INTRO", "Enter");
        show(canvas().UI_Title);
        startTimer(1, [] {
            logStep("INTRO", "UI_Canvas_2D.btn_Start on");
            show(canvas().btn_Start);
        });
    }
    void Exit() override {
        logStep("INTRO", "Exit");
        stopSound();
        // The pin is hidden here because LOBBY shows it only once its narration has ended.
        hide(canvas().UI_Title, main().FirstPosPin);
    }
};

class LOBBY : public State {
    void Enter() override {
        logStep("LOBBY", "Enter");
        vr().StartVR();
        logInfo("*** [UIControl] SetActive_CanvasVR");
        vr().GazePointerVisible(true);
        main().DisableMuralGazeObjectAll();
        // Timer, narration and pin are chained: each step starts from the callback of the one
        // before.
        startTimer(1, [] {
            narrate("Entrance_1", [] {
                click();
                show(main().FirstPosPin);
            });
        });
    }
    void Exit() override {
        logStep("LOBBY", "Exit");
        // Stopping the timer keeps an entrance narration still waiting on its delay from starting
        // after the lobby is left.
        Timer::Instance()->Stop();
        stopSound();
    }
};

/// No walk leads here: nothing counts the murals seen.
class COMPLETED_ALL : public State {
    void Enter() override {
        logStep("COMPLETED_ALL", "Enter");
        vr().GazePointerVisible(true);
    }
    void Exit() override {
        logStep("COMPLETED_ALL", "Exit");
        stopSound();
        Timer::Instance()->Stop();
    }
};

VQ_STATES(INTRO, LOBBY, COMPLETED_ALL)

}  // namespace vq::app::e152002104
