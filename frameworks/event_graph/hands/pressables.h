#pragma once

#include "frameworks/event_graph/hands/controller.h"
#include "frameworks/event_graph/triggers/waiting.h"

namespace vq::app::event_graph {

/// Reports the controller's button while a hand touches it.
class Interactive_ActionObject : public HandObject {
public:
    bool isEnableAction = false;
    Ref<Node> outlineTarget;
    VRHand::HandType handType = VRHand::HandType::Grab;
    Event<bool> actionCallBack;
    bool isActionPlaying = false;
    bool isActionHighlight = false;

    void SetEnable(bool isEnable) { isEnableAction = isEnable; }
    virtual void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction);

private:
    void wake() override { switchPart(outlineTarget, false); }
    void onHandTouch(VRHand& hand) override;
    void onHandLeave(VRHand& hand) override;

    VQ_EXPOSE(Interactive_ActionObject, isEnableAction, outlineTarget, handType, SetEnable)
};

class Trigger_WaitActionObject : public SignalTrigger {
public:
    SceneReference waitingActionReferenceTarget;
    Ref<Interactive_ActionObject> waitingActionTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitActionObject; }
    void unsubscribe() override {
        if (waitingActionTarget) waitingActionTarget->actionCallBack.removeAll(this);
    }

private:
    void subscribe() override;
    const char* complaint() const override { return waitingActionTarget ? nullptr : noGrabObject; }

    VQ_EXPOSE(Trigger_WaitActionObject, waitingActionReferenceTarget, waitingActionTarget)
};

class Trigger_WaitButtonObject;

/// A push button with lights, a sound and a ring that marks it while it waits.
class Interactive_ButtonObject : public HandObject {
public:
    SceneReference IndicatorTorus;
    bool isEnableButton = false;
    Ref<Node> SwitchOnLight;
    Ref<Node> SwitchOverLight;
    Shared<AudioClip> audioClip;
    VRHand::HandType HandType = VRHand::HandType::Click;
    float offTime = 0;  ///< seconds for which the first press lights it; 0 for good

    void SetTrigger(Ref<Trigger_WaitButtonObject> _linkEvent);
    void GrabExecute(bool isGrab);
    /// Lets go of the trigger's wait, and of the hands' buttons, unless it serves another wait by now.
    void forget(const Trigger_WaitButtonObject& trigger);

private:
    void update() override;
    void onHandTouch(VRHand& hand) override;
    void onHandLeave(VRHand& hand) override;
    void OnCallBackGrab(Ref<VRHand> hand, bool isGrab);
    void light(bool isOn, bool isOver);

    Ref<Trigger_WaitButtonObject> linkEvent;
    bool isSwitch = false;
    bool isHighlight = false;
    float _offTime = 0;

    VQ_EXPOSE(Interactive_ButtonObject, IndicatorTorus, isEnableButton, SwitchOnLight, SwitchOverLight, audioClip,
              HandType, offTime, GrabExecute)
};

/// Waits until a button is pressed and released.
class Trigger_WaitButtonObject : public TaskTrigger {
public:
    SceneReference waitingButtonReferenceTarget;
    Ref<Interactive_ButtonObject> waitingButtonTarget;

    void OnButtonComplete() { waitingButtonTarget->isEnableButton = isTriggerPlaying = false; }
    TriggerType GetTriggerType() const override { return TriggerType::WaitButtonObject; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void SkipTrigger(GameEvent& gameEvent) override;
    void unsubscribe() override {
        if (waitingButtonTarget) waitingButtonTarget->forget(*this);
    }

    VQ_EXPOSE(Trigger_WaitButtonObject, waitingButtonReferenceTarget, waitingButtonTarget)
};

}  // namespace vq::app::event_graph
