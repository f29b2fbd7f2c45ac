#pragma once

#include "common/camera/camera_facing.h"
#include "engine/engine.h"

namespace vq::app::video_lobby {

/// Turns its node with the device from `warmUp` seconds after its start, taking the first heading as forward. A drag
/// of one finger adds yaw. With `followsDragOnly` it turns only during such a drag, and never in the viewer.
class GyroController : public Component {
public:
    static constexpr float DRAG_RATE = 0.2f;  // degrees per pixel

    float warmUp = 1;  // seconds
    bool followsDragOnly = false;
    /// With `followsDragOnly`: the drag's yaw alone, for a camera below that the head tracking already turns.
    bool dragYawOnly = false;

    /// The first call gives the target itself.
    Quat lowPassFilterQuaternion(Quat intermediateValue, Quat targetValue, float factor);

private:
    static constexpr float lowPassFactor = 0.17f;

    void start() override;
    void update() override;
    /// Adds a one-finger drag's yaw; false without one.
    bool CheckDrag();
    Quat target() const;

    float dragYawDegrees = 0;
    bool init = true;           // the filter has not run yet
    bool initRotation = false;  // the first heading has been taken
    bool isReadyToStartSensor = false;

    VQ_EXPOSE(GyroController, warmUp, followsDragOnly, dragYawOnly)
};

/// Faces the camera: `camTr`, or the main camera's when that is unset at the start.
class Billborad : public FacingCamera {
public:
    Ref<Node> camTr;

private:
    void start() override {
        facedCamera = camTr;
        step = Step::AfterTheOthers;
        FacingCamera::start();
    }

    VQ_EXPOSE(Billborad, camTr)
};

/// Keeps a panel of buttons in the direction of the view, whether the head turns the camera or the device turns its
/// rig, level whichever way the head tilts.
class GlobalButtonRotate : public Component {
public:
    Ref<Node> camTr;
    float pitch = -8;           ///< degrees
    bool keepsOwnTilt = false;  ///< keeps the pitch and roll that it starts with, in place of `pitch`
    bool isPosition = false;    ///< follows the camera's place instead, a little below and behind it

private:
    void start() override { originAngle = node().localEuler(); }
    void update() override;

    Vec3 originAngle;

    VQ_EXPOSE(GlobalButtonRotate, camTr, pitch, keepsOwnTilt, isPosition)
};

/// Spins by `RotateAmount` times `Damping` degrees a second.
class ObjectRotate : public Component {
public:
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };

    Axis RotateAxis = Axis::Z;
    float RotateAmount = 10, Damping = 10;
    bool IsStop = false;

private:
    void update() override;

    VQ_EXPOSE(ObjectRotate, RotateAxis, RotateAmount, Damping, IsStop)
};

/// Holds a node at the place it had when this was enabled, and shakes it about that place for a time.
class ObjectShakeEffect : public Component {
public:
    Ref<Node> camTransform;  // its own node when it is not set
    float shakeTime = 0;     // seconds left
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    /// The amplitude stays `shakeAmount`.
    void StartShake(float time, float /*amount*/) { shakeTime = time; }

private:
    void onEnable() override;
    void update() override;

    Vec3 originalPos;

    VQ_EXPOSE(ObjectShakeEffect, camTransform, shakeTime, shakeAmount, decreaseFactor)
};

/// Turns its mesh inside out, so that a sphere becomes a screen.
class ReverseNormals : public Component {
    void start() override;

    VQ_EXPOSE(ReverseNormals)
};

/// Flies by the arrow keys, faster with Shift, and turns while the second button is held.
class FreeCam : public Component {
public:
    float speedNormal = 3, speedFast = 45;
    float mouseSensX = 2, mouseSensY = 2;

private:
    void update() override;

    float rotY = 0;  // degrees upward

    VQ_EXPOSE(FreeCam, speedNormal, speedFast, mouseSensX, mouseSensY)
};

}  // namespace vq::app::video_lobby
