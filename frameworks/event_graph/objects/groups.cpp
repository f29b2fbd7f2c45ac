#include "frameworks/event_graph/objects/groups.h"

namespace vq::app::event_graph {

void UIGuideArrow::update() {
    if (!target) return arrowRoot->hide();
    const auto isCentral = [](float share) { return share >= 0.3f && share <= 0.7f; };
    const Vec3 seen = camera->worldToViewport(target->position());
    arrowRoot->setActive(!isCentral(seen.x) || !isCentral(seen.y));
    if (!arrowRoot->active()) return;
    const Node& eye = camera->node();
    arrowRoot->setRotation(Quat::lookRotation(eye.toWorldDirection(eye.toLocalPoint(target->position()).withZ(0))));
    arrowRoot->setLocalEuler(arrowRoot->localEuler().withZ(0));
}

static List<Ref<EventObject>> pointsLeft(const List<Ref<EventObject>>& points) {
    return points.where([](const Ref<EventObject>& point) { return !point->isExecuted; });
}

static void switchPoints(const List<Ref<EventObject>>& points, bool isShown) {
    for (const Ref<EventObject>& point : points) point->eventRoot->setActive(isShown);
}

void InteractiveEventObjectGroup::DeactivatePointAll() { switchPoints(eventGroups, false); }

void InteractiveEventObjectGroup::ActivatePointAll() { switchPoints(eventGroups, true); }

void InteractiveEventObjectGroup::ActivatePointWithoutExcuted() { switchPoints(pointsLeft(eventGroups), true); }

void InteractiveEventObjectGroup::CheckExcutedAll() {
    (pointsLeft(eventGroups).empty() ? callBackComplete : callBackNoComplete)->OnStartEvent();
}

void BalanceGroup::ActivateIsMaxOrMinus() {
    if (balanceNumber == max) return callBackComplete->OnStartEvent();
    if (balanceNumber < max && eventGroups.hasIndex(0)) eventGroups[0]->eventRoot->show();
    if (min < balanceNumber && eventGroups.hasIndex(1)) eventGroups[1]->eventRoot->show();
}

void InteractivePointGroup::OpenDialog() {
    switchPoints(eventGroups, false);
    if (guideArrow) guideArrow->SetTargetDisable();
}

void InteractivePointGroup::CloseDialog() {
    OpenDialog();
    const List<Ref<EventObject>> left = pointsLeft(eventGroups);
    if (left.empty()) return callBackComplete->OnStartEvent();
    if (!useStepByStep) switchPoints(left, true);
    if (!guideArrow) return;
    guideArrow->SetTarget(left.last()->node());
    left.last()->eventRoot->show();
}

}  // namespace vq::app::event_graph
