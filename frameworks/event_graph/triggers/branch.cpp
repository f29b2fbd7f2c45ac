/*
 * Runs a branch by handing the trigger's start, update and end to its condition, which ends the
 * event and starts one of two others. The time-and-count condition puts a click link on each
 * object with a wanted tag. A click goes from the link to OnClickObject, which counts it and
 * checks for success, while BranchUpdate adds up the time towards failure.
 */
#include "frameworks/event_graph/triggers/branch.h"

namespace vq::app::event_graph {

void Branch_Base::FailCondition(Trigger_Branch& branch, GameEvent& gameEvent) {
    // The event ends before the next one is started; with no FailEvent set, nothing is started
    // here.
    gameEvent.OnEndEvent(true);
    if (branch.FailEvent) branch.FailEvent->OnStartEvent();
}

void Branch_Base::SuccessCondition(Trigger_Branch& branch, GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (branch.SuccessEvent) branch.SuccessEvent->OnStartEvent();
}

void Trigger_Branch::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    if (branchCondition.condition) branchCondition.condition->BranchStart(*this, gameEvent);
}

void Trigger_Branch::OnTriggerUpdate(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerUpdate(gameEvent);
    if (isRunning(gameEvent) && branchCondition.condition) branchCondition.condition->BranchUpdate(*this, gameEvent);
}

void Trigger_Branch::OnTriggerEnd(GameEvent& gameEvent) {
    ChoiceTrigger::OnTriggerEnd(gameEvent);
    if (branchCondition.condition) branchCondition.condition->BranchEnd(*this, gameEvent);
}

void Branch_LimitTimeCountObject::BranchStart(Trigger_Branch& branch, GameEvent& gameEvent) {
    // Clears what an earlier run left, so a restart neither keeps old counts nor puts a second
    // link on an object.
    BranchEnd(branch, gameEvent);
    for (const SearchObject& search : searchObjects) {
        for (const Ref<Node>& object : findAllTagged(search.Tag)) {
            linkObjects.add(object->add<ObjectBranchLink_TriggerClick>());
            linkObjects.last()->Initialize(gameEvent, branch, this);
        }
    }
}

void Branch_LimitTimeCountObject::BranchUpdate(Trigger_Branch& branch, GameEvent& gameEvent) {
    // With limitTime 0 this holds at once (0 >= 0), so no time is counted. With 10, the frame that
    // brings the sum to 10 or more fails the branch.
    if (elapsedTime >= limitTime) return;
    elapsedTime += Time::delta();
    if (elapsedTime >= limitTime) FailCondition(branch, gameEvent);
}

void Branch_LimitTimeCountObject::BranchEnd(Trigger_Branch&, GameEvent&) {
    elapsedTime = 0;
    for (SearchObject& search : searchObjects) search.ClickCount = 0;
    for (const Ref<ObjectBranchLink_TriggerClick>& link : linkObjects) {
        if (!link) continue;
        // Disabled first, so that the link stops reporting even if its destruction takes effect
        // later.
        link->setEnabled(false);
        link->destroyComponent();
    }
    linkObjects.clear();
}

void Branch_LimitTimeCountObject::OnClickObject(Trigger_Branch& branch, GameEvent& gameEvent,
                                                const ObjectBranchLink_TriggerClick& link) {
    for (SearchObject& search : searchObjects) {
        // Clicks are counted, not objects: with Count 2, two clicks on the same object are enough.
        // Counting stops at Count.
        if (search.Tag == link.node().tag() && search.ClickCount < search.Count) ++search.ClickCount;
    }
    // Each entry must be full, and one with Count 0 is full from the start.
    if (searchObjects.all([](const SearchObject& search) { return search.ClickCount >= search.Count; })) {
        SuccessCondition(branch, gameEvent);
    }
}

void ObjectBranchLink_TriggerClick::Initialize(Ref<GameEvent> gameEvent, Ref<Trigger_Branch> branch,
                                               Ref<Branch_LimitTimeCountObject> condition) {
    ClickLink::Initialize(gameEvent);
    linkBranch = branch;
    condition_ = condition;
    cam = condition->camera;
}

void ObjectBranchLink_TriggerClick::OnClick() {
    if (linkEvent) condition_->OnClickObject(*linkBranch, *linkEvent, *this);
}

}  // namespace vq::app::event_graph
