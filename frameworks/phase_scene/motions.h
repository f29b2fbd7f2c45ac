#pragma once

#include "common/camera/camera_facing.h"
#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Faces the same way as a camera.
class PelzoScene_Billboard : public FacingCamera {
public:
    Ref<Camera> m_Camera;

private:
    void start() override {
        if (m_Camera) facedCamera = m_Camera->node();
        turn = Turn::TurnsLikeIt;
        step = Step::AfterTheOthers;
    }

    VQ_EXPOSE(PelzoScene_Billboard, m_Camera)
};

/// Bobs about its first place.
class JAutoMoverLoop : public Component {
public:
    float Speed = 3;  ///< radians a second
    Vec3 MoveScale{0, 0.1f, 0};

private:
    void wake() override { _initPosition = node().localPosition(); }
    void update() override { node().setLocalPosition(_initPosition + MoveScale * std::sin(Time::now() * Speed)); }

    Vec3 _initPosition;

    VQ_EXPOSE(JAutoMoverLoop, Speed, MoveScale)
};

class JAutoRotator : public Component {
public:
    Vec3 RotVelocity;  ///< degrees a frame

private:
    void update() override { node().rotate(RotVelocity); }

    VQ_EXPOSE(JAutoRotator, RotVelocity)
};

/// Pulses about the scale 1.
class JAutoScalerLoop : public Component {
public:
    float ScaleSpeed = 5;  ///< radians a second
    float Scale = 0.3f;

private:
    void update() override { node().setLocalScale(Vec3::one * (1 + Scale * std::sin(Time::now() * ScaleSpeed))); }

    VQ_EXPOSE(JAutoScalerLoop, ScaleSpeed, Scale)
};

/// Hides its object `MaxLifeTime` seconds after it was shown; `Obj_Alpha` also fades it in and out.
class PelzoObjLife : public Component {
public:
    enum class eObjType { Obj_Standard, Obj_Alpha };

    eObjType eType = eObjType::Obj_Standard;
    float LifeTime = 0;
    float MaxLifeTime = 0;

private:
    void update() override;
    void onDisable() override { LifeTime = 0; }

    VQ_EXPOSE(PelzoObjLife, eType, MaxLifeTime)
};

/// When it is disabled, shows one object and hides others.
class AnimalUIStart : public Component {
public:
    Ref<Node> StartSetActive;
    List<Ref<Node>> Remainders;

private:
    void onDisable() override;

    VQ_EXPOSE(AnimalUIStart, StartSetActive, Remainders)
};

/// Passes a control's value to an animator.
class AnimatorUtility : public Component {
public:
    Ref<Animator> m_animator;
    String m_parameterName;

    void SetFloat(float value) { m_animator->setFloat(m_parameterName, value); }

    VQ_EXPOSE(AnimatorUtility, m_animator, m_parameterName, SetFloat)
};

/// The playing position of an animator's first layer.
struct PelzoUtil {
    static void SetAnimationTime(Ref<Animator> animator, const String& name, float normalTime);
    static void SetAnimationTime(Ref<Animator> animator, float normalTime);
    static String GetCurrentAnimationName(Ref<Animator> animator) { return animator->state().name; }
    static float GetAnimationDuration(Ref<Animator> animator) { return animator->state().length; }
    static float GetAnimationNormalTime(Ref<Animator> animator) { return animator->state().normalizedTime; }
    /// Seconds.
    static float GetAnimationTime(Ref<Animator> animator);
};

class Prototype {
public:
    virtual ~Prototype() = default;
    virtual Shared<Prototype> Clone() const = 0;
};

}  // namespace vq::app::phase_scene
