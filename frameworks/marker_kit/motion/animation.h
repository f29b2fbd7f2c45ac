#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Scales objects to one scale, always from those that they had at its first run.
class AnimScale : public EnableOrClick {
public:
    Nodes targets;
    Vec3 toScale = Vec3::one;
    float time = 1;  ///< seconds

private:
    void act() override {
        stopAllRoutines();
        run(ScaleAni());
    }
    Routine ScaleAni();

    List<Vec3> fromScale;

    VQ_EXPOSE(AnimScale, targets, toScale, time)
};

class AnimSpeedChange_G : public Component {
public:
    List<Ref<Animator>> m_animator;  ///< default: its own
    float m_speed = 0;

    void OnClick() {
        if (m_animator.empty()) m_animator.add(node().get<Animator>());
        for (Ref<Animator> animator : m_animator) animator->speed = m_speed;
    }

    VQ_EXPOSE(AnimSpeedChange_G, m_speed, m_animator, OnClick)
};

class AnimatorSetBool_G : public StartOrClick {
public:
    String m_boolName = "boolEvent";
    Ref<Animator> m_targetAnimator;  ///< default: its own
    bool m_boolset = true;

private:
    void act() override {
        (m_targetAnimator ? m_targetAnimator : node().get<Animator>())->setBool(m_boolName, m_boolset);
    }

    VQ_EXPOSE(AnimatorSetBool_G, m_boolName, m_targetAnimator, m_boolset)
};

/// Sets the parameter "mTimeScale", which the animator's states take as their `speed`.
class AnimatorSpeedCtrl_G : public Component {
public:
    Ref<Animator> m_targetAnimator;
    float m_initSpeed = 0;

    void AnimatorSpeedSetting(float targetSpeed) { m_targetAnimator->setFloat("mTimeScale", targetSpeed); }

private:
    void start() override { AnimatorSpeedSetting(m_initSpeed); }

    VQ_EXPOSE(AnimatorSpeedCtrl_G, m_initSpeed, m_targetAnimator, AnimatorSpeedSetting)
};

class PlayAnim : public Component {
public:
    Ref<Animator> animator;
    String AnimClip;     ///< a state
    float Duration = 1;  ///< of the blend, as a share of the state's length

    void RunEvent() {
        animator->play(AnimClip);
        animator->crossFade(AnimClip, Duration);
    }

    VQ_EXPOSE(PlayAnim, AnimClip, animator, Duration, RunEvent)
};

/// Plays a state from a given time.
class StartSetTimeAnimator_G : public StartOrClick {
public:
    float m_StartingTime = 0;  ///< seconds
    String m_StateName = "AnimatorStateName";
    Ref<Animator> m_SourceAnimator;  ///< default: its own
    String m_targetClip;             ///< the clip whose length counts; default: the state's
    int m_layer = 0;

    void PlayAnimationSetTime();

private:
    void act() override { PlayAnimationSetTime(); }

    VQ_EXPOSE(StartSetTimeAnimator_G, m_StartingTime, m_StateName, m_SourceAnimator, m_targetClip, m_layer,
              PlayAnimationSetTime)
};

}  // namespace vq::app::marker_kit
