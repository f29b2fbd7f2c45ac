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
    /// The scene's current one; empty when the scene has none.
    static Ref<VRTeleporter> teleporter();
    void update() override;

    VQ_EXPOSE(VRControllerEvent, eventType, useControllerEvent, isTeleportController, SetControllerEventTypeNone,
              SetControllerEventTypeTeleport, SetControllerEventTypeAction, OnControllerEvent_Trigger_Pressed)
};

/// The hand model, tagged "Hand" unless the scene's settings say otherwise. What it touches sets its pose.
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

/// Takes a controller's input events, and passes its trigger button on to the hub. The handlers that do nothing are
/// there for the scene to bind the remaining events of a controller to.
class VRControllerListener : public Component {
public:
    Ref<VRControllerEvent> controllerEvent;

    void OnControllerEvent_Trigger_Pressed_Activated(bool isActivate) {
        controllerEvent->OnControllerEvent_Trigger_Pressed(isActivate);
    }
    void OnControllerEvent_Trigger_Pressed_DeActivated(bool isActivate) {
        controllerEvent->OnControllerEvent_Trigger_Pressed(isActivate);
    }
    void OnControllerEvent_Trigger_Pressed_Changed(bool) {}
    void OnControllerEvent_Trigger_Axis_Activated(float) {}
    void OnControllerEvent_Trigger_Axis_Changed(float) {}
    void OnControllerEvent_Trigger_Axis_DeActivaed(float) {}
    void OnControllerEvent_Grab_Pressed_Activated(bool) {}
    void OnControllerEvent_Grab_Pressed_DeActivated(bool) {}
    void OnControllerEvent_Grab_Axis_Activated(float) {}
    void OnControllerEvent_Grab_Axis_Changed(float) {}
    void OnControllerEvent_Grab_Axis_DeActivaed(float) {}

    VQ_EXPOSE(VRControllerListener, controllerEvent, OnControllerEvent_Trigger_Pressed_Activated,
              OnControllerEvent_Trigger_Pressed_DeActivated, OnControllerEvent_Trigger_Pressed_Changed,
              OnControllerEvent_Trigger_Axis_Activated, OnControllerEvent_Trigger_Axis_Changed,
              OnControllerEvent_Trigger_Axis_DeActivaed, OnControllerEvent_Grab_Pressed_Activated,
              OnControllerEvent_Grab_Pressed_DeActivated, OnControllerEvent_Grab_Axis_Activated,
              OnControllerEvent_Grab_Axis_Changed, OnControllerEvent_Grab_Axis_DeActivaed)
};

/// A hand controller for a device that has none. It holds its node `reach` ahead of the head: where the finger
/// points, in the lower right of the view while no finger is down, and where the pupil looks in a viewer. A touch is
/// the trigger button; the press follows once the node has stood a physics step at the finger, so that what it
/// reaches has taken the hand.
class TouchController : public Component {
public:
    float reach = 1;        ///< metres from the head
    Event<bool> onTrigger;  ///< true when pressed

private:
    void update() override;
    void onDisable() override;

    int touchFrames_ = 0;
    bool isPressed_ = false;

    VQ_EXPOSE(TouchController, reach, onTrigger)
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
