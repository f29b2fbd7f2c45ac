/*
 * Moves, turns, drags, fades and recolours lesson objects through small components that work
 * independently of each other. Some act each frame on state set by an earlier call, as the look-at
 * and the drag do; others just pass a setting to an animator, image or renderer.
 */
#include "frameworks/event_task/controls.h"

namespace vq::app::event_task {

void DovelMoveCtrl::wake() {
    if (!animator) animator = node().get<Animator>();
}

void DovelMoveCtrl::SetLookAt(Ref<Node> t, bool ls) {
    if (logLookAt) logInfo(">>> SetLookAt");
    isLookAt = true;
    lookTarget = t;
    lookSmooth = ls;
    // Stops the animator from posing the node while update turns it.
    if (animator) animator->setEnabled(false);
}

void DovelMoveCtrl::update() {
    if (!isLookAt || !lookTarget) return;
    if (!lookSmooth) {
        node().lookAt(lookTarget->position());
    } else {
        // Approaches the target's own rotation, by at most rotate_speed times the frame time; the
        // instant branch faces its position instead.
        node().setRotation(rotateTowards(node().rotation(), lookTarget->rotation(), rotate_speed * Time::delta()));
    }
}

Routine DovelMoveCtrl::MoveToPosition(Shared<DovelEventTask> task) {
    const Vec3 start = node().position();
    const Vec3 goal = task->targetPosition;
    const float distance = (start - goal).length();
    // Already there; this also keeps the division below from dividing by zero.
    if (distance <= 0) co_return;
    // The share of the way covered per physics step: speed 2 over distance 5 with a step of 0.02
    // seconds gives 0.008, so about 125 steps. The speed must be above 0, or t never passes 1.
    const float step = task->speed / distance * Time::physicsStep();
    float t = 0;
    do {
        t += step;
        // Capped at 1, so the last step lands on the goal and not beyond it.
        node().setPosition(lerpUnclamped(start, goal, std::min(t, 1.0f)));
        co_await nextPhysicsStep();
    } while (t <= 1);
}

void DovelDragCtrl::start() {
    if (!node().get<Collider>()) DovelLog::LogError("OnMouseDrag is must need Collider.");
}

Vec3 DovelDragCtrl::pointerInWorld() const {
    const Vec2 pointer = Input::mousePosition();
    return Camera::main()->screenToWorld(Vec3(pointer.x, pointer.y, screenPoint.z));
}

void DovelDragCtrl::onMouseDown() {
    // Must come before pointerInWorld, which takes its depth from screenPoint.z.
    screenPoint = Camera::main()->worldToScreen(node().position());
    // Keeps the grabbed spot under the pointer: with the node at x 2 and the pointer at 1.5, the
    // offset is 0.5, and a drag to 3 puts the node at 3.5.
    offset = node().position() - pointerInWorld();
}

void DovelDragCtrl::onMouseDrag() { node().setPosition(pointerInWorld() + offset); }

void DovelFadeCtrl::SetFadeOut() {
    // Both flags are written on each change, so that just one of them is true afterwards.
    animator->setBool("isFadeIn", false);
    animator->setBool("isFadeOut", true);
}

void DovelFadeCtrl::SetFadeIn() {
    animator->setBool("isFadeIn", true);
    animator->setBool("isFadeOut", false);
}

void DovelFadeCtrl::SetBlack() { image->color = Color::black; }

void DovelWorldCtrl::start() {
    if (!m_Renderer) m_Renderer = node().get<Renderer>();
    // Sets the starting look, and so replaces a material chosen before start.
    SetNomalMaterial();
}

void DovelWorldCtrl::SetNomalMaterial() {
    if (m_Renderer) m_Renderer->setMaterial(m_NomalMaterial);
}

void DovelWorldCtrl::SetNewMaterial() {
    if (m_Renderer) m_Renderer->setMaterial(m_NewMaterial);
}

void DovelVRModeSeletor::SelectDevice(const String& device) {
    Stereo::loadDevice(device);
    Stereo::setEnabled(true);
}

}  // namespace vq::app::event_task
