#include "frameworks/event_graph/objects/groups.h"

namespace vq::app::event_graph {

namespace {

using EventPoints = List<Ref<EventObject>>;

void switchPointRoots(const EventPoints& points, bool isShown) {
    for (const Ref<EventObject>& point : points) point->eventRoot->setActive(isShown);
}

EventPoints pointsLeftOf(const EventPoints& points) {
    return points.where([](const Ref<EventObject>& point) { return !point->isExecuted; });
}

}  // namespace

void InteractiveEventObjectGroup::DeactivatePointAll() { switchPointRoots(eventGroups, false); }

void InteractiveEventObjectGroup::ActivatePointAll() { switchPointRoots(eventGroups, true); }

void InteractiveEventObjectGroup::ActivatePointWithoutExcuted() { switchPointRoots(pointsLeftOf(eventGroups), true); }

void InteractiveEventObjectGroup::CheckExcutedAll() {
    const Ref<GameEvent> outcome = pointsLeftOf(eventGroups).empty() ? callBackComplete : callBackNoComplete;
    outcome->OnStartEvent();
}

void BalanceGroup::setNumber(int number) {
    balanceNumber = number;
    balanceText->setText(std::to_string(number));
}

void BalanceGroup::ActivateIsMaxOrMinus() {
    if (balanceNumber == max) return callBackComplete->OnStartEvent();
    if (balanceNumber < max) showPoint(0);
    if (min < balanceNumber) showPoint(1);
}

void BalanceGroup::showPoint(int index) {
    if (eventGroups.hasIndex(index)) eventGroups[index]->eventRoot->show();
}

void InteractivePointGroup::OpenDialog() {
    switchPointRoots(eventGroups, false);
    pointArrowAt(nullptr);
}

void InteractivePointGroup::CloseDialog() {
    switchPointRoots(eventGroups, false);
    const EventPoints left = pointsLeftOf(eventGroups);
    if (left.empty()) {
        pointArrowAt(nullptr);
        return callBackComplete->OnStartEvent();
    }
    pointArrowAt(&left.last()->node());
    if (!useStepByStep) {
        switchPointRoots(left, true);
    } else if (guideArrow) {
        left.last()->eventRoot->show();
    }
}

void InteractivePointGroup::pointArrowAt(Ref<Node> target) {
    if (!guideArrow) return;
    if (target) {
        guideArrow->send("SetTarget", toValue(target));
    } else {
        guideArrow->send("SetTargetDisable");
    }
}

}  // namespace vq::app::event_graph
