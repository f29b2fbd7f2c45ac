#pragma once

#include "common/camera/camera_facing.h"
#include "engine/engine.h"

/// Components that keep their node turning, or facing something.
namespace vq::app::scene_modules {

class SelfRotation : public Component {
public:
    float rotateSpeed = 3;  // degrees a second, about the world's vertical

private:
    void physicsStep() override { node().rotate(Vec3::up, Time::delta() * rotateSpeed, Space::World); }

    VQ_EXPOSE(SelfRotation, rotateSpeed)
};

class RotateTheCamera : public Component {
public:
    Vec3 axis;
    float speed = 0;  // degrees a frame

private:
    void update() override { node().rotate(axis * speed); }

    VQ_EXPOSE(RotateTheCamera, axis, speed)
};

class BaseLookAtObject : public Component {
public:
    Ref<Node> Target;  // the world's origin when it is not set

private:
    void update() override { node().lookAt(Target ? Target->position() : Vec3::zero); }

    VQ_EXPOSE(BaseLookAtObject, Target)
};

class LookAtObject : public BaseLookAtObject {
    VQ_EXPOSE(LookAtObject)
};

class LookAtCamera : public FacingCamera {
public:
    Ref<Camera> lookAtCamera;  // the main one when it is not set
    bool lookOnlyOnAwake = false;

    void LookCam() { Face(); }

private:
    void start() override {
        if (lookAtCamera) facedCamera = lookAtCamera->node();
        if (lookOnlyOnAwake) step = Step::OnceAtStart;
        FacingCamera::start();
    }

    VQ_EXPOSE(LookAtCamera, lookAtCamera, lookOnlyOnAwake, LookCam)
};

}  // namespace vq::app::scene_modules
