#pragma once

#include "engine/engine.h"
#include "frameworks/job_activities/graph.h"

/// Components that work on their own once a scene has placed them.
namespace vq::app::job_activities {

/// Beside an animator: follows and turns with its targets, and puts its hands on two nodes.
class IKAnimator : public Component, public AnimatorHandler {
public:
    Ref<Node> positionTarget, rotationTarget;  ///< both optional
    float PostionOffSetY = 0;
    Ref<Animator> pAnimator;
    Ref<Node> leftHandIKTrans, rightHandIKTrans;

private:
    void update() override;
    void onAnimated(Animator&) override;

    VQ_EXPOSE(IKAnimator, positionTarget, PostionOffSetY, rotationTarget, pAnimator, leftHandIKTrans, rightHandIKTrans)
};

/// The same on the spot, for targets in any loaded scene.
class IKMirrorAnimator : public Component, public AnimatorHandler {
public:
    SceneReference headCamera, rotationTarget, leftHandIKTrans, rightHandIKTrans;
    Ref<Animator> pAnimator;

private:
    void update() override;
    void onAnimated(Animator&) override;

    VQ_EXPOSE(IKMirrorAnimator, headCamera, rotationTarget, leftHandIKTrans, rightHandIKTrans, pAnimator)
};

/// A frame-rate readout that the key 1 shows and hides.
class FPSDisplay : public Component {
public:
    Ref<Text> display_Text;

private:
    void wake() override { hide(display_Text); }
    void update() override;

    float deltaTime = 0;  // smoothed

    VQ_EXPOSE(FPSDisplay, display_Text)
};

class FPSInitialize : public Component {
    void wake() override { Application::setTargetFrameRate(60); }

    VQ_EXPOSE(FPSInitialize)
};

/// Spins about its own y, from its first pose whenever it is enabled.
class RotateObject : public Component {
public:
    float speed = 0;  ///< degrees a second

private:
    void wake() override { eulerAngle = node().euler(); }
    void onEnable() override { node().setEuler(eulerAngle); }
    void update() override { node().rotate(Vec3::up, speed * Time::delta()); }

    Vec3 eulerAngle;

    VQ_EXPOSE(RotateObject, speed)
};

class AnimatorSetValue : public Component {
public:
    String key;
    int value = 0;

private:
    void start() override { node().get<Animator>()->setInt(key, value); }

    VQ_EXPOSE(AnimatorSetValue, key, value)
};

/// Plays its clip the first time that it is enabled, unless it was given a source.
class OnEnablePlayAudio : public Component {
public:
    Shared<AudioClip> audioClip;
    Ref<AudioSource> audioSource;

private:
    void onEnable() override;

    VQ_EXPOSE(OnEnablePlayAudio, audioClip, audioSource)
};

}  // namespace vq::app::job_activities
