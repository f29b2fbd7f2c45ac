#pragma once

#include "engine/engine.h"

namespace vq::app::video_lobby {

/// Turns its node with the device from a second after its start, taking the first heading as forward. A drag adds yaw.
class GyroController : public Component {
    static constexpr float DRAG_RATE = 0.2f;  // degrees per pixel
    static constexpr float lowPassFactor = 0.17f;

    void start() override;
    void update() override;
    Quat target() const;

    float dragYawDegrees = 0;
    bool initRotation = false;  // the first heading has been taken
    bool isReadyToStartSensor = false;

    VQ_EXPOSE(GyroController)
};

class Billborad : public Component {
public:
    Ref<Node> camTr;

private:
    void lateUpdate() override { node().lookAt(camTr->position()); }

    VQ_EXPOSE(Billborad, camTr)
};

/// Keeps a panel of buttons in the direction of the view.
class GlobalButtonRotate : public Component {
public:
    Ref<Node> camTr;

private:
    void update() override { node().setLocalEuler({-8, camTr->localEuler().y, 0}); }

    VQ_EXPOSE(GlobalButtonRotate, camTr)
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
