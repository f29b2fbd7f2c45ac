#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Switches stereo on and off, and raises "OnEvent_3DPicking" for a model that is gazed at for two seconds on end.
class PelzoVRManager : public Component {
public:
    static inline Ref<PelzoVRManager> Instance;

    bool Enable3DPicking = false;
    Ref<Image> GazeProgress;

    void EnableVR();
    void DisableVR();
    /// The dwell's progress, 0 to 1.
    void SetPickTime(float progress) { _3dPickTimer = progress; }

private:
    void wake() override { Instance = this; }
    void onEnable() override { GazeProgress->node().setActive(Enable3DPicking); }
    void start() override { DisableVR(); }
    void update() override;
    Routine LoadDevice(String newDevice, bool enable);

    float _3dPickTimer = 0;
    GazeOnset onset;
    Ref<Node> _pickTarget;  // what the timer counts for

    VQ_EXPOSE(PelzoVRManager, Enable3DPicking, GazeProgress, EnableVR, DisableVR)
};

enum class eHmdMode { None, Mode3D, ModeHmd };

/// The window on which the pupil chooses between the handheld view and the headset.
class PelzoHmdModeSelection : public Component {
public:
    eHmdMode HmdMode = eHmdMode::None;

    void OnClick_3DMode();
    void OnClick_HmdMode();

private:
    void choose(eHmdMode mode, CanvasMode canvasMode, int sortingOrder);

    VQ_EXPOSE(PelzoHmdModeSelection, OnClick_3DMode, OnClick_HmdMode)
};

/// Turns its camera with the device: the parent takes the yaw, the camera the pitch. Without a gyroscope a drag does.
class GyroCamera : public Component {
public:
    static inline Ref<GyroCamera> Instance;

    float CameraOriginRotY = 0;
    bool gyro_off_force = false;

    void ResetCamera();
    void ResetRotationY() { node().setLocalEuler(node().localEuler().withY(CameraOriginRotY)); }
    /// Has no effect.
    void SetEnabled(bool) {}

private:
    void wake() override;
    void update() override;

    Vec2 _lastMousePosition;

    VQ_EXPOSE(GyroCamera, gyro_off_force, ResetCamera, ResetRotationY)
};

}  // namespace vq::app::phase_scene
