/*
 * Lets an event lead to one of two others, chosen by a condition that can be swapped. The trigger
 * owns the two outcomes and forwards its steps, and the condition decides when to call
 * SuccessCondition or FailCondition. Click links carry the branch and event back to the condition,
 * which keeps neither itself.
 */
#pragma once

#include "frameworks/event_graph/triggers/click.h"

namespace vq::app::event_graph {

class Trigger_Branch;
class ObjectBranchLink_TriggerClick;

/// The condition of a branch.
class Branch_Base : public Asset {
public:
    enum class BranchType { LimitTimeClickObjectCount };

    BranchType branchTypes = BranchType::LimitTimeClickObjectCount;

    /// Both end the event and start the branch's event for that outcome.
    virtual void FailCondition(Trigger_Branch& branch, GameEvent& gameEvent);
    virtual void SuccessCondition(Trigger_Branch& branch, GameEvent& gameEvent);
    virtual BranchType GetBranchType() const { return branchTypes; }
    // Trigger_Branch calls these three when it starts, on updates while its event runs, and when
    // it ends. They are empty so that a condition overrides just what it needs.
    virtual void BranchStart(Trigger_Branch&, GameEvent&) {}
    virtual void BranchUpdate(Trigger_Branch&, GameEvent&) {}
    virtual void BranchEnd(Trigger_Branch&, GameEvent&) {}

    VQ_EXPOSE(Branch_Base)
};

/// Leads to one of two events, as its condition decides.
class Trigger_Branch : public ChoiceTrigger {
public:
    struct Condition {
        // When null, the trigger skips the condition's steps and starts neither outcome.
        Shared<Branch_Base> condition;

        VQ_EXPOSE(Condition, condition)
    };

    Condition branchCondition;
    Ref<GameEvent> SuccessEvent;
    Ref<GameEvent> FailEvent;

    TriggerType GetTriggerType() const override { return TriggerType::Branch; }
    // Which event follows is known only once the condition has decided, so the trigger reports
    // that it can't be skipped.
    bool IsPossibleSkip() const override { return false; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnTriggerUpdate(GameEvent& gameEvent) override;
    void OnTriggerEnd(GameEvent& gameEvent) override;

    VQ_EXPOSE(Trigger_Branch, branchCondition, SuccessEvent, FailEvent)
};

struct SearchObject {
    String Tag;
    int Count = 0;  ///< clicks needed
    // Progress of the current run, from 0 up to Count. It is reset by BranchEnd and, unlike the
    // settings, not exposed.
    int ClickCount = 0;

    VQ_EXPOSE(SearchObject, Tag, Count)
};

/// Succeeds when enough tagged objects are clicked in time.
class Branch_LimitTimeCountObject : public Branch_Base {
public:
    // Given to each link; when null, the links use the main camera.
    Ref<Camera> camera;
    float limitTime = 0;  ///< seconds; 0 never fails
    List<SearchObject> searchObjects;

    void OnClickObject(Trigger_Branch& branch, GameEvent& gameEvent, const ObjectBranchLink_TriggerClick& link);
    void BranchStart(Trigger_Branch& branch, GameEvent& gameEvent) override;
    void BranchUpdate(Trigger_Branch& branch, GameEvent& gameEvent) override;
    void BranchEnd(Trigger_Branch& branch, GameEvent& gameEvent) override;

private:
    float elapsedTime = 0;
    // The links made by BranchStart, kept so that BranchEnd can remove them again.
    List<Ref<ObjectBranchLink_TriggerClick>> linkObjects;

    VQ_EXPOSE(Branch_LimitTimeCountObject, camera, limitTime, searchObjects)
};

// Reports clicks on one tagged object to the condition that placed it there.
class ObjectBranchLink_TriggerClick : public ClickLink {
public:
    void Initialize(Ref<GameEvent> gameEvent, Ref<Trigger_Branch> branch, Ref<Branch_LimitTimeCountObject> condition);
    void OnClick() override;

private:
    Ref<Trigger_Branch> linkBranch;
    Ref<Branch_LimitTimeCountObject> condition_;

    VQ_EXPOSE(ObjectBranchLink_TriggerClick, OnClick)
};

}  // namespace vq::app::event_graph
