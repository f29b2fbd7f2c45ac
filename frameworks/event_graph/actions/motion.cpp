/*
 * Moves, turns, places, re-parents and animates objects in steps of one frame. In the classes
 * built on TransformAction, the start resolves the scene references, an update runs step() and
 * ends the event once that returns true, and a skip uses finish() to leave the target in its end
 * state. The teleports and the animator action keep their own start and update. Speeds are
 * multiplied by Time::delta(), so they do not depend on the frame rate.
 */
#include "frameworks/event_graph/actions/motion.h"

namespace vq::app::event_graph {

void TransformAction::OnActionStart(GameEvent&) {
    isStartAction = true;
    resolve();
}

void TransformAction::OnActionUpdate(GameEvent& gameEvent) {
    // The references are not resolved again here. A class whose target may turn up after the start
    // has to repeat the lookup in its own update, as Action_RotateTowards does.
    if (gameEvent.isPlaying && targetTrans && step(*targetTrans)) gameEvent.OnEndEvent(true);
}

void TransformAction::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    resolve();  // a skip may come before the start
    if (targetTrans) finish(*targetTrans);
}

static bool stepTowards(Node& target, Vec3 goal, float speed) {
    const Vec3 position = moveTowards(target.position(), goal, speed * Time::delta());
    target.setPosition(position);
    // The exact comparison relies on moveTowards giving back the goal itself once the rest of the
    // way is shorter than the step. At speed 2 and a frame of 0.02 s, a step is 0.04 units.
    return position == goal;
}

bool Action_MoveTo::step(Node& target) { return stepTowards(target, moveTo, moveSpeed); }

void Action_MoveToObject::resolve() {
    TransformAction::resolve();
    // Applied after the base's own reference, so this one has the last word on the target.
    targetReferenceTarget.applyTo(targetTrans);
    moveToReferenceTarget.applyTo(moveToTrans);
}

bool Action_MoveToObject::step(Node& target) {
    // The destination's position is read anew each frame, so one that moves is followed. While
    // there is no destination, the step reports false and the event goes on.
    return moveToTrans && stepTowards(target, moveToTrans->position(), moveSpeed);
}

void Action_MoveToObject::OnActionEnd(GameEvent& gameEvent) {
    isStartAction = false;
    logInfo("Event : {0} OnActionEnd", gameEvent.node().name());
}

void Action_MoveByBezierCurve::resolve() {
    TransformAction::resolve();
    bezierReference.applyTo(moveToBezier);
}

void Action_MoveByBezierCurve::OnActionStart(GameEvent& gameEvent) {
    TransformAction::OnActionStart(gameEvent);
    // Index 1 is the anchor at the end of segment 0. Both counters are reset because the same
    // action can run again.
    bezierToIndex = 1;
    normalDistance = curMoveDIstance = 0;
    if (!startsOnPath || !targetTrans || !moveToBezier || moveToBezier->anchorCount() < 2) return;
    const Vec3 start = moveToBezier->anchorPosition(0);
    targetTrans->setPosition(start);
    if (!useInitailizeRot) return;
    // The first step is taken here already, because the parameter 0 would give the start point
    // itself and no direction to face.
    normalDistance += advance();
    const Vec3 ahead = moveToBezier->point(0, normalDistance);
    if (ahead != start) targetTrans->setRotation(Quat::lookRotation(ahead - start));
}

float Action_MoveByBezierCurve::advance() const {
    // At speed 2 and a frame of 0.02 s this is 0.04 of a segment. With startsOnPath it is divided
    // by the length, so a segment 4 units long advances by 0.01 and long and short segments are
    // crossed at the same speed.
    const float step = moveSpeed * Time::delta();
    if (!startsOnPath) return step;
    // A segment without length is crossed in one frame.
    const float length = moveToBezier->segmentLength(bezierToIndex - 1);
    return length > 0 ? step / length : 1;
}

bool Action_MoveByBezierCurve::step(Node& target) {
    if (!moveToBezier) return false;
    if (moveToBezier->anchorCount() < 2) return true;  // no segment to follow
    constexpr float turnRate = 5;
    const int segment = bezierToIndex - 1;
    normalDistance += advance();
    const Vec3 from = target.position();
    const Vec3 to = moveToBezier->point(segment, normalDistance);
    // Equal points give no direction to look in, so both the turn and the move are left out.
    if (to != from) {
        if (useFollowRot)
            target.setRotation(slerp(target.rotation(), Quat::lookRotation(to - from), Time::delta() * turnRate));
        target.setPosition(to);
        curMoveDIstance += Time::delta() * moveToBezier->segmentLength(segment);
    }
    // An exact comparison again: it needs point() to return the anchor itself when the parameter
    // has reached or passed 1.
    if (to != moveToBezier->anchorPosition(bezierToIndex)) return false;
    if (bezierToIndex < moveToBezier->anchorCount() - 1) {
        // What went beyond 1 is dropped, so the next segment starts exactly at its first anchor.
        normalDistance = 0;
        ++bezierToIndex;
        return false;
    }
    // On the last segment the position alone does not decide, since a curve can touch its end
    // point early. The parameter must have reached 1 as well.
    if (normalDistance < 1) return false;
    normalDistance = 0;
    return true;
}

void Action_MoveByBezierCurve::finish(Node& target) {
    if (moveToBezier && moveToBezier->anchorCount() > 0)
        target.setPosition(moveToBezier->anchorPosition(moveToBezier->anchorCount() - 1));
}

void Action_Teleport::OnActionStart(GameEvent&) {
    isStartAction = true;
    targetReference.applyTo(target);
}

void Action_Teleport::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying || !target) return;
    target->setPosition(teleportPosition);
    gameEvent.OnEndEvent(true);
}

// Called in each update and in a skip, so objects that load late are still found. The play area is
// optional and does not count in the result.
bool Action_TeleportToObject::resolve() {
    if (targetReference.isPresent()) target = targetReference.resolve();
    if (teleportReference.isPresent()) teleportObject = teleportReference.resolve();
    teleportVrPlayArea.applyIfLoaded(teleportPlayArea);
    return target && teleportObject;
}

void Action_TeleportToObject::OnActionUpdate(GameEvent& gameEvent) {
    if (!resolve() || !gameEvent.isPlaying) return;
    target->setPosition(teleportObject->position());
    if (!teleportPlayArea) {
        target->setRotation(teleportObject->rotation());
    } else if (const Ref<Camera> camera = Camera::main(); useRelativeCameraTransform && camera) {
        const Node& head = camera->node();
        // Shifting the play area by the opposite of the head's offset brings the head onto the
        // target's origin: a head at (0.3, 1.6, 0.2) gives (-0.3, -1.6, -0.2). The yaw is
        // corrected likewise: for a destination at 90 degrees and a head at 30, the target turns
        // to 60. Pitch and roll are set to 0.
        teleportPlayArea->setLocalPosition(-head.localPosition());
        target->setEuler({0, teleportObject->euler().y - head.localEuler().y, 0});
    } else {
        teleportPlayArea->setLocalPosition(Vec3::zero);
    }
    gameEvent.OnEndEvent(true);
}

void Action_TeleportToObject::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (resolve()) target->setPosition(teleportObject->position());
}

void Action_Rotate::OnActionUpdate(GameEvent& gameEvent) {
    // This class's resolve() is empty, so the start finds nothing through the reference. The
    // lookup happens here and stops once there is a target.
    if (!targetTrans) targetReference.applyIfLoaded(targetTrans);
    TransformAction::OnActionUpdate(gameEvent);
}

bool Action_Rotate::step(Node& target) {
    logInfo("Rotate");
    target.rotate(axis, rotateSpeed * Time::delta());
    return false;
}

bool TurnAction::CompareVector3(Vec3 a, Vec3 b) const {
    const Vec3 gap = a - b;
    // The largest gap on a single axis decides, and it must be strictly below the limit: with a
    // limit of 1, gaps of 0.5 and 0.9 pass and a gap of 1 does not.
    return std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) < CompareEndAngle;
}

bool TurnAction::orbit(Node& target, Vec3 pivot, Vec3 axis) {
    target.rotateAround(pivot, axis, rotateSpeed * Time::delta());
    // One full turn comes off angles from 360 up, so 360 is compared as 0 and 450 as 90.
    const auto reduce = [](float angle) { return angle >= 360 ? angle - 360 : angle; };
    const Vec3 stop(reduce(rotateAngleTo.x), reduce(rotateAngleTo.y), reduce(rotateAngleTo.z));
    if (!CompareVector3(target.euler(), stop)) return false;
    // The comparison already passes within CompareEndAngle, so the exact angles are written to
    // remove the rest.
    finish(target);
    return true;
}

void Action_RotateAroundObject::resolve() {
    TransformAction::resolve();
    centerReference.applyTo(centerTarget);
}

Vec3 Action_RotateTowards::ConvertAngle(Vec3 angles) {
    // Adding a turn before the remainder brings negative angles into the range from 0 to below
    // 360: -90 becomes 270, and 360 becomes 0. This holds for angles down to -360.
    const auto wrap = [](float angle) { return std::fmod(angle + 360, 360.0f); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

void Action_RotateTowards::OnActionUpdate(GameEvent& gameEvent) {
    resolve();
    TransformAction::OnActionUpdate(gameEvent);
}

bool Action_RotateTowards::step(Node& target) {
    const Quat goal = Quat::euler(rotateAngleTo).normalized();
    // At 90 degrees a second and a frame of 0.02 s the limit is 1.8 degrees. A remaining gap of
    // 1.5 is closed in this frame, so it counts as arrived. The gap has to be measured before the
    // turn.
    const float maxTurn = rotateSpeed * Time::delta();
    const Quat current = isLocal ? target.localRotation() : target.rotation();
    // A rotation has several Euler forms, so the angles of one that has arrived need not match the written ones.
    const bool arrives = angleBetween(current, goal) <= maxTurn;
    const Quat turned = rotateTowards(current, goal, maxTurn);
    if (isLocal) {
        target.setLocalRotation(turned);
    } else {
        target.setRotation(turned);
    }
    if (!arrives && !CompareVector3(ConvertAngle(turned.eulerAngles()), ConvertAngle(rotateAngleTo))) return false;
    finish(target);
    return true;
}

void Action_RotateTowards::finish(Node& target) {
    if (isLocal) {
        target.setLocalEuler(rotateAngleTo);
    } else {
        target.setEuler(rotateAngleTo);
    }
}

void Action_LookAt::resolve() {
    TransformAction::resolve();
    lookTargetReference.applyTo(lookTarget);
}

bool Action_LookAt::step(Node& target) {
    if (!lookTarget) return false;
    target.lookAt(lookTarget->position());
    return true;
}

void Action_SetParent::resolve() {
    TransformAction::resolve();
    parentReference.applyIfLoaded(parentTrans);
}

void Action_SetParent::OnActionStart(GameEvent& gameEvent) {
    TransformAction::OnActionStart(gameEvent);
    // The work is done at the start because this class's update is empty. The step reports true at
    // once, so the event ends within the same call.
    if (targetTrans && step(*targetTrans)) gameEvent.OnEndEvent(true);
}

bool Action_SetParent::step(Node& target) {
    // The parent comes first, because the local position and rotation reset below are relative to
    // it.
    target.setParent(parentTrans);
    if (resetLocalPosition) target.setLocalPosition(Vec3::zero);
    if (resetLocalRotation) target.setLocalEuler(Vec3::zero);
    return true;
}

void Action_PlayAnimation::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    targetAnimatorReference.applyIfLoaded(targetAnimator);
    if (!targetAnimator) return logError("{0} has no animator to play", gameEvent.node().name());
    switch (animationParamType) {
        case AnimationParamType::Integer: return targetAnimator->setInt(targetVariableName, targetVariableValueInt);
        case AnimationParamType::Float: return targetAnimator->setFloat(targetVariableName, targetVariableValueFloat);
        case AnimationParamType::Bool: return targetAnimator->setBool(targetVariableName, targetVariableValueBool);
        case AnimationParamType::Trigger: return targetAnimator->setTrigger(targetVariableName);
    }
}

void Action_PlayAnimation::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying || !targetAnimator) return;
    const AnimatorState state = targetAnimator->state();
    // The name is checked along with the time, since the animator may still be in an earlier state
    // that has itself played through. A normalized time of 1 means the state has run once to its
    // end.
    if (!isWatingPlayEnd || (state.isName(targetStateName) && state.normalizedTime >= 1)) gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::event_graph
