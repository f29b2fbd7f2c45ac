#pragma once

#include "engine/engine.h"

namespace vq::app {

/// One hand controller of the viewer. Its state is read at most once a frame, by the questions that are not const.
class CustomVizoControllerInputDevice {
public:
    /// 0 is the dominant hand.
    explicit CustomVizoControllerInputDevice(int id = 0) : controllerId(id) {}

    Event<ControllerConnection, ControllerConnection> OnStateChanged;  ///< (new, old)

    bool IsDominantHand() const { return controllerId == 0; }
    bool IsRightHand() const { return Viewer::handedness == (IsDominantHand() ? Handedness::Right : Handedness::Left); }
    ControllerConnection State() { return refreshed().connection; }
    ControllerApiStatus ApiStatus() { return refreshed().apiStatus; }
    Quat Orientation() { return refreshed().orientation; }
    Vec3 Position() { return refreshed().position; }
    Vec3 Gyro() { return refreshed().gyro; }
    Vec3 Accel() { return refreshed().acceleration; }
    /// From the pad's middle, y up, within the unit circle.
    Vec2 TouchPos();
    bool Recentered() { return refreshed().recentered; }
    String ErrorDetails() { return State() == ControllerConnection::Error ? controllerState.error : String(); }
    const ControllerState* StatePtr() { return &refreshed(); }
    bool IsCharging() { return refreshed().charging; }
    int BatteryLevel() { return refreshed().batteryLevel; }
    bool GetButton(uint32_t buttons) { return refreshed().buttons & buttons; }
    bool GetButtonDown(uint32_t buttons) { return refreshed().buttonsDown & buttons; }
    bool GetButtonUp(uint32_t buttons) { return refreshed().buttonsUp & buttons; }

    uint32_t Buttons() const { return controllerState.buttons; }
    uint32_t ButtonsDown() const { return controllerState.buttonsDown; }
    uint32_t ButtonsUp() const { return controllerState.buttonsUp; }
    bool SupportsPositionalTracking() const { return controllerState.positionalTracking; }
    void Invalidate() { valid = false; }

private:
    const ControllerState& refreshed();

    int controllerId;
    ControllerState controllerState;
    Vec2 touchPosCentered;
    int64_t lastUpdatedFrameCount = -1;
    bool valid = true;
};

/// Both do nothing while no viewer is loaded.
struct CustomVizoQuilletHelpers {
    static void Recenter();
    static void SetViewerProfile(const String& address);
};

/// Has no behaviour; scenes may carry it.
class CustomVizoEditorEmulator : public Component {
    VQ_EXPOSE(CustomVizoEditorEmulator)
};

}  // namespace vq::app
