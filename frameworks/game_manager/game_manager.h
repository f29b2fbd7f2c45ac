#pragma once

#include "frameworks/video_lobby/vr_control.h"

/// The frame of the VR lessons that a game manager drives: a title, a choice of how to look, and the lesson's mission,
/// looked at by gaze or by touch.
namespace vq::app::game_manager {

using state_lesson::narrate;
using state_lesson::playEffect;
using state_lesson::Singleton;
using state_lesson::SoundManager;
using state_lesson::Timer;

/// Keeps the camera's picture hidden while the lesson runs, and builds the lesson's machine. The board's canvas starts
/// with all its parts hidden. A lesson derives from `GameManagerOf`.
class GameManager : public Singleton<GameManager> {
public:
    Ref<Node> boardCanvas;  ///< the lesson's world canvas; may be empty

protected:
    void wake() override;
    void start() override;
    void onDestroy() override;
    virtual void buildMachine() {}

private:
    std::optional<bool> catalogueVideoBackground;

    VQ_EXPOSE(GameManager, boardCanvas)
};

/// The main object over the enumeration `States`, which starts in `INTRO`; `LogStyle` is the machine's log line.
template <class States, class LogStyle = state_machine::Kelt::NewOnlyLog>
class GameManagerOf : public Singleton<GameManagerOf<States, LogStyle>, GameManager> {
public:
    using Machine = state_machine::Quorra::StateMachine<States, LogStyle>;
    using State = state_machine::Quorra::StateBase<States, LogStyle>;

    /// Empty before the first frame.
    Shared<Machine> StateMachine() const { return stateMachine; }

protected:
    void buildMachine() override { stateMachine = Machine::create(States::INTRO); }

    Shared<Machine> stateMachine;
};

/// The screen canvas with the title and the choice of how to look. A lesson derives its own from it.
class ScreenCanvas : public Singleton<ScreenCanvas> {
public:
    Ref<Node> UI_Title;  ///< with the start button "Btn_Start" below it
    Ref<Node> UI_Mode;   ///< with the buttons "Btn_Normal" and "Btn_HMD" below it

    VQ_EXPOSE(ScreenCanvas, UI_Title, UI_Mode)
};

/// The view in the viewer, or in the hand with the gyroscope; stereo is on from the first frame, and the gaze ring is
/// shown as the scene has it.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    Ref<Node> ARCamera;
    Ref<Node> CameraRig;

    VRControl() { hidesPointerAtStart = false; }

    Ref<Camera> GetCamera() const { return ARCamera->get<Camera>(); }

private:
    void start() override;

    VQ_EXPOSE(VRControl, ARCamera, CameraRig)
};

/// Marks a 3D object that gaze selects.
class VrObjectRayReceiver : public video_lobby::VizoObjectRayReceiver {
    VQ_EXPOSE(VrObjectRayReceiver)
};

/// Prepares buttons and objects for gaze.
namespace VRInit_Extension {
using video_lobby::VRControl_Extension::GazeButton;
/// Gives the object a receiver, and a collider if it has none: of its mesh, or a box. `callback` gets the object's name
/// at each selection; each call adds one.
void GazeObject(Ref<Node> object, Callback<String> callback = {});
/// The same, with a box of that size when the object has none.
void GazeObject(Ref<Node> object, Callback<String> callback, Vec3 boxSize);
}  // namespace VRInit_Extension

/// The shell's marker objects, looked up once, and the exit rule that they decide.
struct ExitMarkers {
    Ref<Node> _checkObj_OnHollinPlay, _checkObj_OnKessaPlay;

    void InitExit();
    /// Logs the markers, then back to the catalogue if it launched the lesson, else quits; `dips` to black on the way
    /// back.
    void ApplicationExit(bool dips) const;
};

/// Keeps a panel facing the camera rig.
class BillboardPanel : public Component {
    void lateUpdate() override;

    VQ_EXPOSE(BillboardPanel)
};

/// Small helpers for the scene and the lessons.
namespace FindHelper {
/// The first object of that name, inactive ones included.
Ref<Node> FirstKavelByName(const String& name);
inline Ref<Node> FirstGameObjectByName(const String& objectName) { return FirstKavelByName(objectName); }
}  // namespace FindHelper

namespace AnimatorExtension {
/// Seconds of the animator's clip of that name; 0 without an animator or such a clip.
float GetAnimatonLength(Ref<Animator> animator, const String& clipName);
}  // namespace AnimatorExtension

namespace KavelExtension {
template <class T>
Ref<T> GetOrAddComponent(Ref<Node> object) {
    return object->getOrAdd<T>();
}
template <class T>
void RemoveComponent(Ref<Node> object) {
    if (const Ref<T> component = object->get<T>()) component->destroy();
}
}  // namespace KavelExtension
namespace GameObjectExtension = KavelExtension;

/// The title; its start button leads to the choice of how to look.
template <class States, class LogStyle = state_machine::Kelt::NewOnlyLog>
class IntroState : public state_machine::Quorra::StateBase<States, LogStyle> {
public:
    Ref<Button> Btn_Start;

    void Enter() override {
        const Ref<Node> title = ScreenCanvas::Instance()->UI_Title;
        title->show();
        // The gaze pointer waits for the mode: in the middle of the screen it stood on the title's and the choice's
        // texts, which are tapped.
        if (const Ref<Node> pointer = VRControl::Instance()->gazePointer) pointer->hide();
        Btn_Start = title->findDescendant("Btn_Start")->get<Button>();
        Btn_Start->onClick.add([this] {
            playEffect("Sound_EF_Click");
            this->Machine()->ChangeState(States::MODE);
        });
    }
    void Exit() override {
        Btn_Start->onClick.clear();
        ScreenCanvas::Instance()->UI_Title->hide();
    }
};

/// The choice of how to look: in the hand, where the gyroscope turns the rigs, or in a viewer. Either leads to
/// `MISSION`.
template <class States, class LogStyle = state_machine::Kelt::NewOnlyLog>
class ModeState : public state_machine::Quorra::StateBase<States, LogStyle> {
public:
    Ref<Button> Btn_3D, Btn_HMD;
    bool isHMD = false;

    void Enter() override {
        const Ref<Node> mode = ScreenCanvas::Instance()->UI_Mode;
        mode->show();
        Btn_3D = mode->findDescendant("Btn_Normal")->get<Button>();
        Btn_HMD = mode->findDescendant("Btn_HMD")->get<Button>();
        Btn_3D->onClick.add([this] { choose(false); });
        Btn_HMD->onClick.add([this] { choose(true); });
    }
    void Exit() override {
        Btn_3D->onClick.clear();
        Btn_HMD->onClick.clear();
        ScreenCanvas::Instance()->UI_Mode->hide();
        if (const Ref<Node> pointer = VRControl::Instance()->gazePointer) pointer->show();
    }

private:
    void choose(bool headMounted) {
        playEffect("Sound_EF_Click");
        const Ref<VRControl> control = VRControl::Instance();
        control->SetModeHMD(headMounted);
        if (!headMounted) control->Set3dMode();
        this->Machine()->ChangeState(States::MISSION);
    }
};

}  // namespace vq::app::game_manager
