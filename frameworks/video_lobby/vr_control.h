#pragma once

#include "frameworks/video_lobby/managers.h"

namespace vq::app::video_lobby {

/// Switches between the viewer and the handheld view that the gyroscope turns, and from touch to gaze.
class VRControl : public Singleton<VRControl> {
public:
    // What a gaze ring makes of the object that it rests on.
    static constexpr const char* Tag_Gaze_Button = "Gaze_Button";
    static constexpr const char* Tag_Gaze_Toggle = "Gaze_Toggle";
    static constexpr const char* Tag_Gaze_Object = "Gaze_Object";
    static constexpr const char* Tag_Gaze_Block = "Gaze_Block";

    Ref<EventSystem> eventSystem;
    Ref<Node> gazePointer;
    List<Ref<Node>> CamRigs;

    void StartVR();
    void Set3dMode();
    void SetModeHMD(bool isHMD);
    bool IsModeHmd() const { return isModeHMD; }
    void PointerEnter() { logInfo("PointerEnter"); }

private:
    void start() override;

    bool isModeHMD = false;

    VQ_EXPOSE(VRControl, eventSystem, gazePointer, CamRigs, StartVR, Set3dMode, SetModeHMD, PointerEnter)
};

/// Makes a 3D object selectable by gaze.
class VizoObjectRayReceiver : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    VQ_EXPOSE(VizoObjectRayReceiver, interactable, onClick)
};

/// Prepare an object for gaze: its tag, and a collider.
namespace VRControl_Extension {
/// Empty, and nothing changes, when the object has no such control.
Ref<Button> GazeButton(Ref<Node> object);
Ref<Toggle> GazeToggle(Ref<Node> object);
/// `callback` gets the object's name. Each call adds one.
void GazeObject(Ref<Node> object, Callback<String> callback = {});
}  // namespace VRControl_Extension

/// On the ring's image: fills it while the view rests on something selectable, and selects that when it is full.
/// The dwell carries over when the view moves straight from one such thing to another.
class VR_GazeControl : public Component {
public:
    float Gaze_Total_Time = 2;
    float Max_Ray_Distance = 1000;
    Ref<Node> Currentgaze;  // while code sets it, a hit does nothing

    void VIZOOn();
    void VIZOOff();

private:
    void start() override { imgCircle = node().get<Image>(); }
    void update() override;
    void gazeOn() { vizoStatus = true; }
    void gazeOff();
    /// What a full ring does on this object; empty when it cannot be selected.
    static Callback<> selectionOf(Ref<Node> object);

    Ref<Image> imgCircle;
    bool vizoStatus = false;
    float vizoTimer = 0;

    VQ_EXPOSE(VR_GazeControl, Gaze_Total_Time, Max_Ray_Distance, VIZOOn, VIZOOff)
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
