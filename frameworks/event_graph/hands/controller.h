#pragma once

#include "frameworks/event_graph/services/player.h"

namespace vq::app::event_graph {

class VRHand;

/// The hub of a hand controller: its trigger button aims teleports, or works what the hand touches.
class VRControllerEvent : public Component {
public:
    enum class EventType { None, Teleport, Action };

    Event<Ref<VRHand>, bool> GrabCallBackEvent;  ///< with whether the button is down
    EventType eventType = EventType::None;
    Ref<VRHand> linkHand;
    bool useControllerEvent = false;  ///< with the next one: the arc shows all through the teleport mode
    bool isTeleportController = false;

    void SetControllerEventTypeNone();
    void SetControllerEventTypeTeleport() { eventType = EventType::Teleport; }
    void SetControllerEventTypeAction();
    void OnControllerEvent_Trigger_Pressed(bool isPressed);

private:
    static VRTeleporter& teleporter() { return *VantrySetting::Instance()->curVRTeleport; }
    void update() override;

    VQ_EXPOSE(VRControllerEvent, eventType, useControllerEvent, isTeleportController, SetControllerEventTypeNone,
              SetControllerEventTypeTeleport, SetControllerEventTypeAction, OnControllerEvent_Trigger_Pressed)
};

/// The hand model, tagged "Hand". What it touches sets its pose.
class VRHand : public Component {
public:
    enum class HandType { None, Click, Grab };

    Ref<Animator> pAnimator;  ///< gets "ActionType" and "Action"
    Ref<VRControllerEvent> controllerEvent;
    Ref<Node> grabPoint;
    HandType handType = HandType::None;
    bool handAction = false;

    /// Empty for a collider that is no hand's.
    static Ref<VRHand> of(Ref<Collider> collider);
    Vec3 GetVelocity() const { return velocity; }
    /// Takes a pose, and has the button reported to the handler until its owner releases the hand.
    void engage(HandType type, const Callback<Ref<VRHand>, bool>& handler);
    void release(const Object* owner);

private:
    void onEnable() override;
    void update() override;

    Vec3 lastFramePosition;
    Vec3 velocity;

    VQ_EXPOSE(VRHand, pAnimator, controllerEvent, grabPoint)
};

/// Takes a controller's input events, and passes its trigger button on to the hub.
class VRControllerListener : public Component {
public:
    Ref<VRControllerEvent> controllerEvent;

    void OnControllerEvent_Trigger_Pressed_Activated(bool isActivate) {
        controllerEvent->OnControllerEvent_Trigger_Pressed(isActivate);
    }
    void OnControllerEvent_Trigger_Pressed_DeActivated(bool isActivate) {
        controllerEvent->OnControllerEvent_Trigger_Pressed(isActivate);
    }

    VQ_EXPOSE(VRControllerListener, controllerEvent, OnControllerEvent_Trigger_Pressed_Activated,
              OnControllerEvent_Trigger_Pressed_DeActivated)
};

/// Copies its target's pose.
class HandIKAnimator : public Component {
public:
    Ref<Node> target;

private:
    void update() override;

    VQ_EXPOSE(HandIKAnimator, target)
};

/// The base of what a hand works. It needs a trigger collider.
class HandObject : public Component, public TriggerHandler {
protected:
    /// At the entry, and in every physics step after it.
    virtual void onHandTouch(VRHand& hand) = 0;
    virtual void onHandLeave(VRHand& hand) = 0;
    void onTriggerStay(Ref<Collider> other) override;

    /// For the optional parts.
    static void switchPart(Ref<Node> part, bool isOn) {
        if (part) part->setActive(isOn);
    }

private:
    void onTriggerEnter(Ref<Collider> other) override { onTriggerStay(other); }
    void onTriggerExit(Ref<Collider> other) override;
    void onDestroy() override;
};

}  // namespace vq::app::event_graph
