#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Tweens in the space of the target's parent. None of them stops another.
class Action : public Singleton<Action> {
public:
    void MoveTo(Ref<Node> target, float duration, Vec3 movePos, Callback<> callback = {});
    /// The shortest way round.
    void RotateTo(Ref<Node> target, float duration, Vec3 rotateValue, Callback<> callback = {});
    void ScaleTo(Ref<Node> target, float duration, Vec3 scaleValue, Callback<> callback = {});

    VQ_EXPOSE(Action)
};

/// Starts and resets clip players and animators.
class AnimationControl : public Singleton<AnimationControl> {
public:
    void StartAnimation(Ref<Node> obj, const String& name) { StartAnimation(obj->get<ClipPlayer>(), name); }
    void StartAnimation(Ref<ClipPlayer> anim, const String& name);
    /// Stops whatever its clip player plays, and disables the player.
    void StopAnimation(Ref<Node> obj);
    /// Only enables it: its own states decide what plays.
    void StartAnimation(Ref<Animator> anim, const String& /*name*/) { anim->setEnabled(true); }
    /// Leaves the clip's first pose, and the player disabled.
    void ResetAnimation(Ref<ClipPlayer> animation, const String& name);
    void ResetAnimation(Ref<Node> obj, const String& name) { ResetAnimation(obj->get<ClipPlayer>(), name); }
    void ResetAnimator(Ref<Animator> animator);
    void ReverseAnimation(Ref<Animator> anim, const String& name);

    VQ_EXPOSE(AnimationControl)
};

}  // namespace vq::app::state_lesson
