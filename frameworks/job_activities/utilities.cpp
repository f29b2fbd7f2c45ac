/*
 * Per-frame behaviour of the small scene components. Both animator followers turn in `update` and
 * place their hands in the animator's callback, through the same two helpers.
 */
#include "frameworks/job_activities/utilities.h"

namespace vq::app::job_activities {

// Copies only the heading, so a target that looks up or down does not tilt the body.
static void takeHeading(Node& body, Ref<Node> target) {
    if (target) body.setEuler({0, target->euler().y, 0});
}

static void reachFor(Animator& animator, Ref<Node> left, Ref<Node> right) {
    if (left) animator.reach(Animator::Hand::Left, left->position(), left->rotation());
    if (right) animator.reach(Animator::Hand::Right, right->position(), right->rotation());
}

void IKAnimator::update() {
    if (positionTarget) node().setPosition(positionTarget->position() + Vec3::up * PostionOffSetY);
    takeHeading(node(), rotationTarget);
}

void IKAnimator::onAnimated(Animator&) { reachFor(*pAnimator, leftHandIKTrans, rightHandIKTrans); }

void IKMirrorAnimator::update() { takeHeading(node(), rotationTarget.resolve()); }

void IKMirrorAnimator::onAnimated(Animator&) {
    reachFor(*pAnimator, leftHandIKTrans.resolve(), rightHandIKTrans.resolve());
}

void FPSDisplay::update() {
    // Read before the check below, so that a hidden readout can still be switched on.
    if (Input::keyDown(Key::Digit1)) display_Text->node().setActive(!display_Text->node().active());
    if (!display_Text->isLive()) return;
    // Each frame closes a tenth of the gap: at 10 ms, one 20 ms frame moves the reading to 11 ms.
    deltaTime += (Time::unscaledDelta() - deltaTime) * 0.1f;
    display_Text->setText(formatText("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime) + " FPS");
}

void OnEnablePlayAudio::onEnable() {
    // The source made below is kept, so enabling again returns here.
    if (audioSource) return;
    audioSource = node().add<AudioSource>();
    audioSource->playClip(audioClip);
}

}  // namespace vq::app::job_activities
