/*
 * Two actions that an event runs: one moves an object, and if wanted the pupil's rig, to a
 * destination, the other redirects a walk that belongs to another event. The teleport works in its
 * update and ends the event once both objects are there, while the redirect works at the start and
 * leaves its update just the ending.
 */
#include "lessons/c00/c000300116/actions.h"

#include "lessons/c00/c000300116/rig.h"

namespace vq::app::c000300116 {

void Action_TeleportToObject::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.IsPlaying()) return;
    targetReference.applyTo(target);
    teleportReference.applyTo(teleportObject);
    // Without both objects the event is not ended, so it goes on playing and the next update tries
    // again.
    if (!target || !teleportObject) return;
    target->setPosition(teleportObject->position());
    if (const Ref<GamePlayer> rig = GamePlayer::Instance(); useRelativeRotation && rig) {
        rig->node().setLocalEuler(teleportObject->localEuler());
        // Cancels the head's yaw and keeps the root's other two angles: a head turned 30 gets a
        // root at -30, which sum to 0.
        const Vec3 root = rig->CameraRoot->localEuler();
        rig->CameraRoot->setLocalEuler({root.x, -rig->CameraTrans->localEuler().y, root.z});
    }
    gameEvent.OnEndEvent(true);
}

Shared<event_graph::Action_Base> Action_TeleportToObject::Clone() const {
    const auto copy = make<Action_TeleportToObject>();
    copy->target = target;
    copy->teleportObject = teleportObject;
    return copy;
}

void Action_SetMoveByBezierCurve::SetCurve(event_graph::Action_MoveByBezierCurve& walk, int p2, float normalDistance) {
    const auto describe = [&walk](const char* head) {
        logInfo(formatText("{0} p1 : {1} p2 : {2} normalDistance : {3} BezierToIndex : {2}", head,
                           walk.bezierToIndex - 1, walk.bezierToIndex, walk.normalDistance));
    };
    describe("CurCurve");
    walk.normalDistance = normalDistance;
    const int anchors = walk.moveToBezier ? walk.moveToBezier->anchorCount() : 0;
    // The segment starts at the anchor before `p2`, so 0 is refused: a path of 3 anchors takes 1
    // or 2. Without a path the count is 0 and nothing passes, yet `normalDistance` has already
    // been set.
    if (p2 >= 1 && p2 < anchors) walk.bezierToIndex = p2;
    describe("SetCurve");
}

void Action_SetMoveByBezierCurve::OnActionStart(GameEvent& gameEvent) {
    Action_Base::OnActionStart(gameEvent);
    logInfo("OnActionStart");
    const auto walk = setTarget->action.as<event_graph::Action_MoveByBezierCurve>();
    // The throw skips only the redirect, as the update ends the event without asking whether it
    // worked.
    if (!walk) throw Fault("the action of " + setTarget->node().name() + " is no Action_MoveByBezierCurve");
    SetCurve(*walk, p2, normalDistance);
}

void Action_SetMoveByBezierCurve::OnActionUpdate(GameEvent& gameEvent) {
    if (gameEvent.IsPlaying()) gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::c000300116
