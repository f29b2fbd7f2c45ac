/*
 * Each component here acts through routines or per-step hooks and reports through events wired in
 * the scene. Movement is done either in a coroutine that yields once a frame or physics step
 * (move, rotate, background, drag) or directly in an update hook (follow, shake). Where a routine
 * can be asked for again, the drag and timer components keep its handle and stop the old run
 * before starting a new one. `ContentCopy::current().busClocks` selects between two behaviours in
 * the fade, background and explosion code, so a change there has to be checked with the flag on
 * and off.
 */
#include "frameworks/content_phase/events.h"

namespace vq::app::content_phase {

void Frax_MoveEvent::wake() {
    Frax_ContentObject::wake();
    if (awakePlay) Func_MoveEvent();
}

Routine Frax_MoveEvent::Co_MoveEvent() {
    const bool fades = isFade && ContentCopy::current().busClocks;
    Ref<Frax_SceneFade> fade;
    if (fades) {
        if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance()) fade = manager->sceneFade;
    }
    // The order matters: the fade out must have finished before the object moves, or the jump
    // would be seen. `waiting` lives in the coroutine's frame and is cleared by the callback,
    // which is why the loop polls it.
    if (fade) {
        // A fade that is running takes no other request: wait for it, then ask.
        co_await fade->Co_WaitFade();
        bool waiting = true;
        fade->Func_FadeOut({this, [&waiting] { waiting = false; }});
        while (waiting) co_await endOfFrame();
    }
    // The start is fixed here, while the destination is read again every frame, so a moving target
    // is still met.
    const Vec3 startPosition = moveTargetTransform->position();
    const Quat startRotation = moveTargetTransform->rotation();
    const float duration = moveTime;
    float elapsed = 0;
    // With `moveTime` 1 and frames of 0.4 s, `elapsed` runs 0.4, 0.8, 1.2 and `t` 0.4, 0.8, 1. A
    // `moveTime` of 0 takes one pass with `t` 1.
    while (elapsed <= duration) {
        co_await endOfFrame();
        elapsed += Time::delta();
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        moveTargetTransform->setPosition(lerp(startPosition, targetSpotTransform->position(), t));
        if (isRotate) moveTargetTransform->setRotation(lerp(startRotation, targetSpotTransform->rotation(), t));
    }
    // A negative `moveTime` skips the loop, and then these lines alone put the object in place.
    moveTargetTransform->setPosition(targetSpotTransform->position());
    if (isRotate) moveTargetTransform->setRotation(targetSpotTransform->rotation());
    // Raised before the fade in is requested, so listeners run while the screen is still covered.
    moveEndEvent();
    if (fade) fade->Func_FadeIn();
}

void Frax_ObjectFollow::physicsStep() {
    if (!isFollow) return;
    const Ref<Node> self = myTransform ? myTransform : Ref<Node>(&node());
    // The share of the remaining way covered in this step: speed 5 with a step of 0.02 s gives
    // 0.1. The clamp keeps a high speed from overshooting the target.
    const float factor = std::clamp(lerpSpeed * Time::physicsStep(), 0.0f, 1.0f);
    if (followPosition)
        self->setPosition(lerpFollow ? lerp(self->position(), targetTransform->position(), factor)
                                     : targetTransform->position());
    if (!followRotation) return;
    Vec3 angles = targetTransform->euler();
    const Vec3 own = self->euler();
    // A fixed axis keeps the follower's own world angle instead of taking the target's.
    if (followRotationFixX) angles.x = own.x;
    if (followRotationFixY) angles.y = own.y;
    if (followRotationFixZ) angles.z = own.z;
    // Returns before the zeroing below, so the `axis…FixZero` flags act only when `lerpFollow` is
    // off.
    if (lerpFollow) return self->setRotation(lerp(self->rotation(), Quat::euler(angles), factor));
    self->setEuler(angles);
    // Read after the world angles are set, because the zeroing is relative to the parent.
    Vec3 local = self->localEuler();
    if (axisXFixZero) local.x = 0;
    if (axisYFixZero) local.y = 0;
    if (axisZFixZero) local.z = 0;
    if (axisXFixZero || axisYFixZero || axisZFixZero) self->setLocalEuler(local);
}

Routine Frax_ObjectRotate::Co_Rotate() {
    if (!myTransform) myTransform = &node();
    while (true) {
        co_await endOfFrame();
        const float dt = Time::delta();
        const Vec3 turn =
            Vec3(rotateX ? rotateXSpeed * dt : 0, rotateY ? rotateYSpeed * dt : 0, rotateZ ? rotateZSpeed * dt : 0) *
            dt;
        // The side of the product decides the axes: the turn on the right goes about the object's
        // own axes, on the left about the world's.
        if (localRotate) {
            myTransform->setLocalRotation(myTransform->localRotation() * Quat::euler(turn));
        } else {
            myTransform->setRotation(Quat::euler(turn) * myTransform->rotation());
        }
    }
}

// Each offset is taken from `originalPos`, not from the last position, so the shake can't drift.
// `decreaseFactor` scales the countdown: 0.5 s at a factor of 2 lasts about 0.25 s. Once it has
// run out, the rest position is written at every update, which overrides other moves of the
// target's local position.
void Frax_ShakeEvent::update() {
    if (shakeDuration > 0) {
        targetTransform->setLocalPosition(originalPos + Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= Time::delta() * decreaseFactor;
        return;
    }
    shakeDuration = 0;
    targetTransform->setLocalPosition(originalPos);
}

// Without the bus clocks the loop starts once and `isMove` pauses it; with them it belongs to each
// enable.
void Frax_MoveBackgroundObject::wake() {
    if (!ContentCopy::current().busClocks) run(Co_Move());
}

void Frax_MoveBackgroundObject::onEnable() {
    if (ContentCopy::current().busClocks && playOnAwake) run(Co_Move());
}

// Without this stop, the next enable would add a second loop and double the speed.
void Frax_MoveBackgroundObject::onDisable() {
    if (ContentCopy::current().busClocks) stopAllRoutines();
}

Routine Frax_MoveBackgroundObject::Co_Move() {
    const bool bus = ContentCopy::current().busClocks;
    while (true) {
        co_await nextPhysicsStep();
        if (bus || isMove) node().setPosition(node().position() + node().forward() * speed * Time::physicsStep());
    }
}

// Other objects that touch the trigger are ignored; the marker component alone causes the jump.
void Frax_MoveBackgroundObject::Func_ResetPosition(Ref<Node> _other) {
    if (_other && _other->get<Frax_MovedBackground>()) node().setPosition(startPoint->position());
}

// The kind is read once, here, so changing `eventTriggerType` later has no effect. `relay` drops
// the pointer data.
void Frax_InputEvent::wake() {
    Frax_ContentObject::wake();
    const Ref<EventTrigger> trigger = node().getOrAdd<EventTrigger>();
    const Callback<Shared<PointerEvent>> call{this, &Frax_InputEvent::relay};
    switch (inputEvent.eventTriggerType) {
        case EventTriggerType::PointerEnter: trigger->enter += call; break;
        case EventTriggerType::PointerExit: trigger->exit += call; break;
        case EventTriggerType::PointerDown: trigger->down += call; break;
        case EventTriggerType::PointerUp: trigger->up += call; break;
        case EventTriggerType::PointerClick: trigger->clicked += call; break;
        case EventTriggerType::Drag: trigger->drag += call; break;
        case EventTriggerType::Drop: trigger->drop += call; break;
        case EventTriggerType::Scroll: trigger->scroll += call; break;
        case EventTriggerType::Select: trigger->select += call; break;
        case EventTriggerType::Deselect: trigger->deselect += call; break;
        case EventTriggerType::BeginDrag: trigger->beginDrag += call; break;
        case EventTriggerType::EndDrag: trigger->endDrag += call; break;
    }
}

void Frax_DragDropObject::Event_OnDrag() {
    dragEvent();
    if (!isDragMove) return;
    // Stopping the old run first leaves at most one routine moving the object.
    coDragObject.stop();
    coDragObject = run(Co_DragObject());
}

Routine Frax_DragDropObject::Co_DragObject() {
    startPoint = node().localPosition();
    const Ref<Camera> camera = Camera::main();
    // The distance from the camera is taken once, so the object stays at that depth while the
    // pointer moves it across the view.
    const float depth = camera ? camera->worldToScreen(node().position()).z : 0;
    while (true) {
        co_await nextPhysicsStep();
        // Looked up at each step, since the main camera may change during a drag; without one the
        // object stays put.
        if (const Ref<Camera> now = Camera::main()) {
            const Vec2 pointer = Input::mousePosition();
            node().setPosition(now->screenToWorld(Vec3(pointer.x, pointer.y, depth)));
        }
    }
}

void Frax_DragDropObject::Event_OnDrop() {
    dropEvent();
    // The routine has to end before the position is restored, or its next step would carry the
    // object back to the pointer.
    coDragObject.stop();
    if (isDropStartPoint) node().setLocalPosition(startPoint);
}

void Frax_TimerEvent::Func_TimerEvent() {
    coTimerEvent.stop();
    coTimerEvent = run(Co_TimerEvent());
}

Routine Frax_TimerEvent::Co_TimerEvent() {
    if (!isUnscaled) {
        co_await seconds(time);
        timeoutEvent();
        co_return;
    }
    float sum = 0;
    // Counts whole frames, so it can fire late: `time` 1 with frames of 0.4 s fires at 1.2 s.
    while (sum <= time) {
        co_await endOfFrame();
        sum += Time::unscaledDelta();
    }
    timeoutEvent();
}

void Frax_ColliderEvent::Func_ColliderEvent(COLLIDER_EVENT_TYPE eventType, Ref<Node> other) {
    // Walks a copy, so a listener may change `colliderEvnetList` while the events are being
    // raised.
    for (const ColliderEvnet& each : List<ColliderEvnet>(colliderEvnetList)) {
        if (each.eventType != eventType || each.collEvent.empty()) continue;
        // The target is matched by identity. A contact without a node reaches only the entries for
        // any object.
        if (each.anyObjectColl || (each.collTarget && other && &*each.collTarget == &*other)) each.collEvent();
    }
}

void Frax_PhysicsEvent::Func_Init() {
    if (!rigidbodyExplosionTransform && targetRigidbody) rigidbodyExplosionTransform = &targetRigidbody->node();
}

// With the bus clocks the list is pushed even without `targetRigidbody`;
// `rigidbodyExplosionTransform` must then be assigned, as `Func_Init` has no body to take it from.
void Frax_PhysicsEvent::Fucn_Explosion() {
    const bool bus = ContentCopy::current().busClocks;
    if (!targetRigidbody && !bus) return;
    const Vec3 centre = rigidbodyExplosionTransform->position();
    if (targetRigidbody) targetRigidbody->addExplosionForce(explosionForce, centre, explosionRadius);
    if (!bus) return;
    for (const Ref<RigidBody>& body : targetRigidbodyList) {
        if (body) body->addExplosionForce(explosionForce, centre, explosionRadius);
    }
}

}  // namespace vq::app::content_phase
