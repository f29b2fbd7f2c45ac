/*
 * Hands tweens their completion callback as they start, and switches clip players and animators on
 * and off around playback. A player is enabled before it plays, and disabled after it is stopped
 * or reset.
 */
#include "frameworks/state_lesson/motion_helpers.h"

namespace vq::app::state_lesson {

void Action::MoveTo(Ref<Node> target, float duration, Vec3 movePos, Callback<> callback) {
    tween::moveLocal(target, movePos, duration).onComplete(callback);
}

void Action::RotateTo(Ref<Node> target, float duration, Vec3 rotateValue, Callback<> callback) {
    tween::rotateLocal(target, rotateValue, duration).onComplete(callback);
}

void Action::ScaleTo(Ref<Node> target, float duration, Vec3 scaleValue, Callback<> callback) {
    tween::scale(target, scaleValue, duration).onComplete(callback);
}

void AnimationControl::StartAnimation(Ref<ClipPlayer> anim, const String& name) {
    anim->setEnabled(true);
    anim->play(name);
}

void AnimationControl::StopAnimation(Ref<Node> obj) {
    const Ref<ClipPlayer> anim = obj->get<ClipPlayer>();
    anim->stop();
    anim->setEnabled(false);
}

void AnimationControl::ResetAnimation(Ref<ClipPlayer> animation, const String& name) {
    // Playing first selects the named clip, so the reset acts on that clip and not on the one
    // played before.
    animation->play(name);
    animation->reset();
    animation->setEnabled(false);
}

void AnimationControl::ResetAnimator(Ref<Animator> animator) {
    animator->rebind();
    animator->setEnabled(false);
}

void AnimationControl::ReverseAnimation(Ref<Animator> anim, const String& name) {
    anim->setEnabled(true);
    // The negative speed belongs to the animator, not to this one play, so it outlasts the call.
    anim->speed = -1;
    anim->play(name);
}

}  // namespace vq::app::state_lesson
