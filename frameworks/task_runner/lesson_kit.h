#pragma once

#include "common/gaze/dwell_pointer.h"
#include "frameworks/task_runner/registry.h"

/// The pieces of the viewer lessons' opening and looking around: the notice checklist, the choice between the viewer
/// and the plain screen, the gaze pointer and the camera that the device or a finger turns.
namespace vq::app::task_runner {

/// Whether a stereo viewer is loaded, which then tracks the head itself.
bool viewerLoaded();

/// The notice panel: once every point is ticked, the mode choice follows and the notice goes.
class DovelNoticeCtrl : public Component {
public:
    List<Ref<Toggle>> toggles;

    /// An empty list counts as all ticked.
    void CheckEveryToggleSelected();

    VQ_EXPOSE(DovelNoticeCtrl, toggles, CheckEveryToggleSelected)
};

/// One notice point: its background follows its toggle, and every change asks whether all are ticked.
class DovelNoticeToggleCtrl : public Component {
public:
    Ref<Image> image_Bg;
    Shared<Texture> sprites_n;  ///< unticked
    Shared<Texture> sprites_p;  ///< ticked

    void OnValueChanged(bool isOn);

    VQ_EXPOSE(DovelNoticeToggleCtrl, image_Bg, sprites_n, sprites_p, OnValueChanged)
};

/// The viewer and plain-screen buttons: each loads its device, hides the choice and shows the intro.
class DovelSelectModeCtrl : public Component {
public:
    void OnClick_VR() { choose("Cardboard"); }
    void OnClick_3D() { choose("None"); }

private:
    static void choose(const String& device);

    VQ_EXPOSE(DovelSelectModeCtrl, OnClick_VR, OnClick_3D)
};

/// Chooses what the middle of the view rests on after `m_loadingTime`, only while a viewer is loaded, and shows its
/// children (the dot and the ring that `m_onLoad` fills) only then. A control is let go as soon as the gaze meets
/// anything else, the panel it stands on too: eyes that passed over a button on their way to the words above it would
/// otherwise go on filling it there.
class ViewerGazePointer : public DwellPointer {
public:
    ViewerGazePointer() { way.coverLetsGo = true; }

private:
    void update() override;

    VQ_EXPOSE(ViewerGazePointer)
};

/// Turns its object with the device on a handheld (a finger's drag while the screen is touched) and with the mouse
/// elsewhere; it stands aside while a viewer is loaded. The gyroscope's rates turn it once a frame.
class GyroCamera : public Component {
public:
    bool m_GyroSupported = false;
    float initialYAngle = 0;      ///< degrees of yaw when it started
    float appliedGyroYAngle = 0;  ///< degrees of yaw after the last gyroscope turn
    float calibrationYAngle = 0;  ///< degrees taken off the yaw, once
    bool calibra = false;         ///< the calibration has been taken
    float sensitivity = 2.5f;
    Vec3 firstPoint;
    /// Still, whatever the device, the finger or the mouse do, until the common asset control has shown its intro.
    bool movesAfterIntro = false;
    /// Off: the gyroscope's rates alone turn it, with no calibration and no record of the turned yaw.
    bool calibrates = true;

    /// Whether the gyroscope is used: not while a viewer is loaded.
    void Init();
    void CalibrateYAngle();
    void RotateUpDown(float axis);
    void RotateRightLeft(float axis);
    /// Values within half a unit of 0 count as 0.
    static float FilterGyroValues(float axis);

private:
    void start() override;
    void update() override;
    void onDestroy() override;
    void TouchRotation();
    void ApplyGyroRotation();
    void ApplyCalibration();

    bool calibrationDue_ = false;
    bool gyroscopeWasOn_ = false;

    VQ_EXPOSE(GyroCamera, sensitivity, movesAfterIntro, calibrates, Init, CalibrateYAngle)
};

/// Turns its object by a finger's drag, measured from where the drag began: the screen's width is 180 degrees of yaw,
/// its height 90 of pitch, with no limit, each drag going on from where the last one left. Off while a viewer is loaded
/// when it starts.
class TouchCam : public Component {
public:
    Vec3 firstpoint;
    Vec3 secondpoint;
    float xAngle = 0;
    float yAngle = 0;
    float xAngTemp = 0;
    float yAngTemp = 0;

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(TouchCam)
};

}  // namespace vq::app::task_runner
