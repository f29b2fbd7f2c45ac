#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Turns its camera with the gyroscope.
class GyroCameraController : public Component {
    void start() override;
    void update() override;

    bool arReady = false;

    VQ_EXPOSE(GyroCameraController)
};

/// Turns its camera with the head, smoothed over the last frames. In a viewer, where the cameras that draw to the eyes
/// turn with the head by themselves, a node above one of them stays level: turned as well, it turned the view twice
/// as far as the head.
class GyroController : public Component {
public:
    int smoothingFrames = 10;

    /// False, with no rotation, on a device that cannot track the head.
    static bool TryGetCenterEyeNodeStateRotation(Quat& rotation);

private:
    void update() override;
    bool carriesTrackedCamera() const;

    List<Quat> rotations;  // oldest first

    VQ_EXPOSE(GyroController, smoothingFrames)
};

/// Turns its camera by one finger that came down beside the UI. Pixels are those of a screen 1920 wide.
class WithoutGyroController : public Component {
public:
    float limitAngle = 85;             ///< degrees up and down
    float limitAmountFactorMin = 10;   ///< pixels that a step needs
    float limitAmountFactorMaxY = 85;  ///< the most upright pixels of a step
    float speedFactor = 0.06f;         ///< degrees for each pixel
    /// Only a finger that came down while the component was on turns the view. Otherwise any one-finger frame that is
    /// no turn arms the next, so a finger already down when the component is switched on turns it at once, from the
    /// rotation and the place taken last.
    bool turnsFromTouchDown = true;

    /// Into -180..180.
    static float WrapAngle(float angle) { return deltaAngle(0, angle); }
    static float ClampAngle(float value, float min, float max) { return clamp(WrapAngle(value), min, max); }

private:
    void start() override;
    void update() override;
    void step();
    void remember();

    Quat lastLocalRotation;
    Vec2 lastMousePosition;
    bool rotateStarted = false;

    VQ_EXPOSE(WithoutGyroController, limitAngle, limitAmountFactorMin, limitAmountFactorMaxY, speedFactor,
              turnsFromTouchDown)
};

/// Looks around with the mouse while Control is held.
class VR_CameraController : public Component {
public:
    float mouseSpeed = 5;

private:
    void update() override;

    float mouseX = 0, mouseY = 0;

    VQ_EXPOSE(VR_CameraController, mouseSpeed)
};

/// Finds the eyes of a stereo rig, and logs its canvas against the screen.
class VRCameraController : public Component {
public:
    Ref<UiRect> Canvas;
    Ref<Camera> cameraR, cameraL;

private:
    void wake() override;
    void start() override { run(logSizes()); }
    Routine logSizes();

    VQ_EXPOSE(VRCameraController, Canvas)
};

}  // namespace vq::app
