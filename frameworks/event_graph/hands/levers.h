#pragma once

#include "frameworks/event_graph/hands/controller.h"
#include "frameworks/event_graph/objects/event_object.h"
#include "frameworks/event_graph/triggers/waiting.h"

namespace vq::app::event_graph {

/// The base of what follows a hand while the button is held.
class Lever : public HandObject {
public:
    Ref<IndicatorLookAt> indicatorLookAt;
    bool isEnableAction = false;
    VRHand::HandType HandType = VRHand::HandType::Grab;

    void SetTrigger(Ref<TaskTrigger> trigger);
    virtual void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction);
    /// Lets go of the trigger's wait, and of the hands' buttons, unless it serves another wait by now.
    void forget(const TaskTrigger& trigger);

protected:
    virtual void follow(Vec3 handPosition) = 0;
    void onHandTouch(VRHand& hand) override;
    bool isHeld() const { return isEnableAction && handObject && isActionPlaying; }
    void complete();

    Ref<Node> handObject;
    bool isActionPlaying = false;

private:
    void update() override {
        if (isHeld()) follow(handObject->position());
    }
    void onHandLeave(VRHand& hand) override;

    Ref<TaskTrigger> waiting_;

    VQ_EXPOSE(Lever, indicatorLookAt, isEnableAction, HandType)
};

/// Slides up and down between two local heights, until it meets a collider tagged "LeverOK". It follows the hand from
/// where that was when it last moved the lever.
class Interactive_CarStartMoveLever : public Lever {
public:
    float MinY = 0;
    float MaxY = 0;

    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

protected:
    void anchor() { lastHandHeight_ = heightOf(handObject->position()); }

private:
    void follow(Vec3 handPosition) override;
    void onHandTouch(VRHand& hand) override;
    void onTriggerStay(Ref<Collider> other) override;
    /// In its parent's space, or the world's for a lever at the root.
    float heightOf(Vec3 point) const {
        const Ref<Node> parent = node().parent();
        return parent ? parent->toLocalPoint(point).y : point.y;
    }

    float lastHandHeight_ = 0;

    VQ_EXPOSE(Interactive_CarStartMoveLever, MinY, MaxY)
};

/// The same, but it follows from where the hand is at each press.
class Interactive_MoveLever : public Interactive_CarStartMoveLever {
public:
    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

    VQ_EXPOSE(Interactive_MoveLever)
};

/// Turns about its x axis towards the hand.
class Interactive_RotateLever : public Lever {
public:
    float minXRot = 0;  ///< degrees at which it is done
    float maxXRot = 0;  ///< its upper limit

    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

private:
    void follow(Vec3 handPosition) override;

    VQ_EXPOSE(Interactive_RotateLever, minXRot, maxXRot)
};

/// Points at the hand, and completes nothing.
class Interactive_RotateStick : public Lever {
    void follow(Vec3 handPosition) override { node().lookAt(handPosition); }

    VQ_EXPOSE(Interactive_RotateStick)
};

/// The base of the waits for a lever to reach its goal.
class LeverTrigger : public TaskTrigger {
public:
    SceneReference waitingLeverReferenceTarget;
    Ref<Lever> waitingLeverTarget;

    void OnTriggerStart(GameEvent& gameEvent) override;
    void unsubscribe() override {
        if (waitingLeverTarget) waitingLeverTarget->forget(*this);
    }

private:
    const char* complaint() const override {
        return waitingLeverTarget ? nullptr : " Trigger Wating Lever Object Event 가 설정되지 않았습니다.";
    }

    VQ_EXPOSE(LeverTrigger, waitingLeverReferenceTarget, waitingLeverTarget)
};

class Trigger_WaitMoveLever : public LeverTrigger {
    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveLeverObject; }

    VQ_EXPOSE(Trigger_WaitMoveLever)
};

class Trigger_WaitRotateLever : public LeverTrigger {
    TriggerType GetTriggerType() const override { return TriggerType::WaitRotateLeverObject; }

    VQ_EXPOSE(Trigger_WaitRotateLever)
};

}  // namespace vq::app::event_graph
