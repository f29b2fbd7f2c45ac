/*
 * Shows and hides groups of event objects by whether they have been executed, and starts an event
 * when a group is finished. The groups keep no progress of their own apart from the balance
 * counter: they read isExecuted from the points on each call. The point group also hands its next
 * point to the guide arrow, which updates itself every frame.
 */
#include "frameworks/event_graph/objects/groups.h"

namespace vq::app::event_graph {

void UIGuideArrow::update() {
    if (!target) return arrowRoot->hide();
    const auto isCentral = [](float share) { return share >= 0.3f && share <= 0.7f; };
    const Vec3 seen = camera->worldToViewport(target->position());
    // Hidden only if both shares are central: (0.3, 0.7) hides the arrow, (0.5, 0.8) shows it.
    arrowRoot->setActive(!isCentral(seen.x) || !isCentral(seen.y));
    if (!arrowRoot->active()) return;
    const Node& eye = camera->node();
    // Removing the depth in the camera's space leaves a direction across the view.
    arrowRoot->setRotation(Quat::lookRotation(eye.toWorldDirection(eye.toLocalPoint(target->position()).withZ(0))));
    arrowRoot->setLocalEuler(arrowRoot->localEuler().withZ(0));
}

/// A point that the scene left unset counts as done, and is never shown.
static List<Ref<EventObject>> pointsLeft(const List<Ref<EventObject>>& points) {
    return points.where([](const Ref<EventObject>& point) { return point && !point->isExecuted; });
}

static void switchPoint(const Ref<EventObject>& point, bool isShown) {
    if (point && point->eventRoot) point->eventRoot->setActive(isShown);
}

static void switchPoints(const List<Ref<EventObject>>& points, bool isShown) {
    for (const Ref<EventObject>& point : points) switchPoint(point, isShown);
}

static void startIfSet(const Ref<GameEvent>& event) {
    if (event) event->OnStartEvent();
}

void InteractiveEventObjectGroup::DeactivatePointAll() { switchPoints(eventGroups, false); }

void InteractiveEventObjectGroup::ActivatePointAll() { switchPoints(eventGroups, true); }

void InteractiveEventObjectGroup::ActivatePointWithoutExcuted() { switchPoints(pointsLeft(eventGroups), true); }

void InteractiveEventObjectGroup::CheckExcutedAll() {
    // An empty group counts as complete.
    startIfSet(pointsLeft(eventGroups).empty() ? callBackComplete : callBackNoComplete);
}

void BalanceGroup::ActivateIsMaxOrMinus() {
    // Points are only shown here, so hide them first. With min 0 and max 2, a balance of 0 shows
    // the first point, 1 shows both, and 2 starts the event and shows neither.
    if (balanceNumber == max) return startIfSet(callBackComplete);
    if (balanceNumber < max && eventGroups.hasIndex(0)) switchPoint(eventGroups[0], true);
    if (min < balanceNumber && eventGroups.hasIndex(1)) switchPoint(eventGroups[1], true);
}

void InteractivePointGroup::OpenDialog() {
    switchPoints(eventGroups, false);
    if (guideArrow) guideArrow->SetTargetDisable();
}

void InteractivePointGroup::CloseDialog() {
    // Clears all points and the arrow's target, so executed points stay hidden.
    OpenDialog();
    const List<Ref<EventObject>> left = pointsLeft(eventGroups);
    if (left.empty()) return startIfSet(callBackComplete);
    if (!useStepByStep) switchPoints(left, true);
    if (!guideArrow) return;
    // Of three points with the last executed, the arrow leads to the second. last() relies on the
    // return above for an empty list.
    guideArrow->SetTarget(left.last()->node());
    switchPoint(left.last(), true);
}

}  // namespace vq::app::event_graph
