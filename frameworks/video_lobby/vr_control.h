#pragma once

#include "frameworks/video_lobby/managers.h"

namespace vq::app::video_lobby {

class VR_GazeControl;

/// Switches between the viewer and the handheld view that the gyroscope turns, and from touch to gaze. The view is
/// chosen once; nothing switches it back. A lesson derives its own to place its rigs in `SwitchCamera`.
class VRControl : public Singleton<VRControl> {
public:
    // What a gaze ring makes of the object that it rests on.
    static constexpr const char* Tag_Gaze_Button = "Gaze_Button";
    static constexpr const char* Tag_Gaze_Toggle = "Gaze_Toggle";
    static constexpr const char* Tag_Gaze_Object = "Gaze_Object";
    static constexpr const char* Tag_Gaze_Block = "Gaze_Block";

    enum class StereoAtStart { Leave, On, Off };

    Ref<EventSystem> eventSystem;
    Ref<Node> gazePointer;
    /// Found under the pointer at "Img_Gaze/Img_Gaze_Process" when the scene leaves it unset.
    Ref<VR_GazeControl> gazeControl;
    /// Each gets a `GyroController` from `InitComponent` or `Set3dMode`.
    List<Ref<Node>> CamRigs;

    // Where lessons differ.
    StereoAtStart stereoAtStart = StereoAtStart::On;
    bool hidesPointerAtStart = true;
    bool initOnce = true;              ///< a second `InitComponent` only logs
    bool gyroOnEveryPlatform = false;  ///< else the rigs turn with the device on Android only
    bool gyroFollowsDragOnly = false;  ///< the rigs turn only while a finger drags, and never in the viewer
    bool gyroDragYawOnly = false;      ///< with `gyroFollowsDragOnly`: by the drag's yaw alone
    float gyroWarmUp = 1;              ///< seconds from a rig's start to its first turn

    /// The handheld view: the rigs follow the device, then `SwitchCamera(initialCamera)`.
    virtual void InitComponent();
    void StartVR();
    /// `InitComponent` of the lobby lessons, which also shows the pointer.
    void Set3dMode();
    void SetModeHMD(bool isHMD);
    /// What the mode screen's two buttons do: the viewer, or the handheld view with `InitComponent`.
    void ChooseMode(bool isHMD) {
        SetModeHMD(isHMD);
        if (!isHMD) InitComponent();
    }
    bool IsModeHmd() const { return isModeHMD; }
    void GazePointerVisible(bool isVisible);
    /// What a camera type does to the rigs; nothing by default.
    virtual void SwitchCamera(int /*cameraNum*/) {}
    void Reset() {}
    void PointerEnter() { logInfo("PointerEnter"); }

protected:
    void wake() override;
    void start() override;
    void addGyros();
    /// Given to `SwitchCamera` at the end of `InitComponent`; none when negative.
    int initialCamera = -1;

    bool isModeHMD = false;
    bool isInit = false;

private:
    VQ_EXPOSE(VRControl, eventSystem, gazePointer, CamRigs, stereoAtStart, hidesPointerAtStart, initOnce,
              gyroOnEveryPlatform, gyroFollowsDragOnly, gyroDragYawOnly, gyroWarmUp, InitComponent, StartVR, Set3dMode,
              SetModeHMD, GazePointerVisible, SwitchCamera, Reset, PointerEnter)
};

/// Makes a 3D object selectable by gaze.
class VizoObjectRayReceiver : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    VQ_EXPOSE(VizoObjectRayReceiver, interactable, onClick)
};

/// Prepare an object for gaze: its tag, and a collider. Its children's graphics stop catching the pointer.
namespace VRControl_Extension {
/// Empty, and nothing changes, when the object has no such control. A control, and an object that is a world canvas,
/// gets a box as large as its rectangle and one unit deep.
Ref<Button> GazeButton(Ref<Node> object);
Ref<Toggle> GazeToggle(Ref<Node> object);
/// `callback` gets the object's name at the selection. Each call adds one.
void GazeObject(Ref<Node> object, Callback<String> callback = {});
/// The same, with the object itself.
void GazeObject(Ref<Node> object, Callback<Ref<Node>> callback);
}  // namespace VRControl_Extension

/// On the ring's image: fills it while the view rests on something selectable, and selects that when it is full.
/// The dwell carries over when the view moves straight from one such thing to another, and waits for a gaze that has
/// not moved onto what it rests on. The ring's canvas, with its dot, stands just before what the line of sight of the
/// camera it hangs before meets, as large in the eye, and where it hangs when it meets nothing: in the viewer both
/// eyes see the dot on the same spot of what they look at.
class VR_GazeControl : public Component {
public:
    float Gaze_Total_Time = 2;
    float Max_Ray_Distance = 1000;
    /// A full ring flips a toggle, on or off, and the toggle reports its new value once more; else it only switches
    /// one on.
    bool flipsToggles = false;
    Ref<Node> Currentgaze;  // while code sets it, a hit does nothing

    void VIZOOn();
    void VIZOOff();

private:
    void start() override { imgCircle = node().get<Image>(); }
    void update() override;
    void lateUpdate() override;
    void gazeOn() { vizoStatus = true; }
    void gazeOff();
    /// What a full ring does on this object; empty when it cannot be selected.
    Callback<> selectionOf(Ref<Node> object) const;

    Ref<Image> imgCircle;
    struct Hanging {
        Vec3 place, scale;
    };
    std::optional<Hanging> pointerAtRest;  ///< the ring's canvas before its camera, taken on the first frame
    GazeOnset onset;
    bool vizoStatus = false;
    float vizoTimer = 0;

    VQ_EXPOSE(VR_GazeControl, Gaze_Total_Time, Max_Ray_Distance, flipsToggles, VIZOOn, VIZOOff)
};

/// Keeps the ring's spinner turning, 100 degrees a second.
class GazingCircleCtrl : public Component {
    void update() override { node().rotate(Vec3(0, 0, -10) * Time::delta() * 10); }

    VQ_EXPOSE(GazingCircleCtrl)
};

/// Loads the viewer's stereo device.
class SettingForVR : public Component {
public:
    /// Calls back at once if it is loaded already.
    void StartHMD(Callback<> callback);

private:
    Routine SwitchToHMD();

    Callback<> callBack;

    VQ_EXPOSE(SettingForVR)
};

}  // namespace vq::app::video_lobby
