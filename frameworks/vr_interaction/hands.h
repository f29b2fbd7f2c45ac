#pragma once

#include "engine/engine.h"

namespace vq::app::vr_interaction {

class VRHand;

/// The hub of one controller. Its mode decides whether the trigger button aims a teleport or works an object.
class VRControllerEvent : public Component {
public:
    enum class EventType { None, Teleport, Action };
    /// Gets the hub's hand, and whether the button is now down.
    using Delegate_CallBack_Grab = Callback<Ref<VRHand>, bool>;

    Event<Ref<VRHand>, bool> GrabCallBackEvent;  ///< raised in Action mode
    EventType eventType = EventType::None;
    Ref<VRHand> linkHand;             ///< set by the hand
    bool useControllerEvent = false;  ///< with `isTeleportController`: the arc shows throughout Teleport mode
    bool isTeleportController = false;

    void SetControllerEventTypeNone();
    void SetControllerEventTypeTeleport() { eventType = EventType::Teleport; }
    void SetControllerEventTypeAction();
    void OnControllerEvent_Trigger_Pressed(bool isPressed);

private:
    void update() override;

    VQ_EXPOSE(VRControllerEvent, useControllerEvent, isTeleportController, SetControllerEventTypeNone,
              SetControllerEventTypeTeleport, SetControllerEventTypeAction, OnControllerEvent_Trigger_Pressed)
};

/// The visible hand of a controller. Its collider is tagged "Hand".
class VRHand : public Component {
public:
    enum class HandType { None, Click, Grab };

    Ref<Animator> pAnimator;  ///< gets the parameters "ActionType" and "Action"
    Ref<VRControllerEvent> controllerEvent;
    Ref<Node> grabPoint;  ///< carries what the hand holds
    Vec3 lastFramePosition;
    Vec3 curFramePosition;
    Vec3 velocity;                       ///< a frame's displacement over the length of a physics step
    HandType handType = HandType::None;  ///< written, like `handAction`, by the object that has the hand
    bool handAction = false;

    Vec3 GetVelocity() const { return velocity; }

private:
    void onEnable() override;
    void update() override;

    VQ_EXPOSE(VRHand, pAnimator, controllerEvent, grabPoint)
};

/// Scenes bind a controller's input events to these. Only the trigger button's press and release mean something.
class VRControllerListener : public Component {
public:
    Ref<VRControllerEvent> controllerEvent;

    void OnControllerEvent_Trigger_Pressed_Activated(bool isActivate) { forward(isActivate); }
    void OnControllerEvent_Trigger_Pressed_DeActivated(bool isActivate) { forward(isActivate); }
    void OnControllerEvent_Trigger_Pressed_Changed(bool) {}
    void OnControllerEvent_Trigger_Axis_Activated(float) {}
    void OnControllerEvent_Trigger_Axis_Changed(float) {}
    void OnControllerEvent_Trigger_Axis_DeActivaed(float) {}
    void OnControllerEvent_Grab_Pressed_Activated(bool) {}
    void OnControllerEvent_Grab_Pressed_DeActivated(bool) {}
    void OnControllerEvent_Grab_Axis_Activated(float) {}
    void OnControllerEvent_Grab_Axis_Changed(float) {}
    void OnControllerEvent_Grab_Axis_DeActivaed(float) {}

private:
    void forward(bool isPressed) { controllerEvent->OnControllerEvent_Trigger_Pressed(isPressed); }

    VQ_EXPOSE(VRControllerListener, controllerEvent, OnControllerEvent_Trigger_Pressed_Activated,
              OnControllerEvent_Trigger_Pressed_DeActivated, OnControllerEvent_Trigger_Pressed_Changed,
              OnControllerEvent_Trigger_Axis_Activated, OnControllerEvent_Trigger_Axis_Changed,
              OnControllerEvent_Trigger_Axis_DeActivaed, OnControllerEvent_Grab_Pressed_Activated,
              OnControllerEvent_Grab_Pressed_DeActivated, OnControllerEvent_Grab_Axis_Activated,
              OnControllerEvent_Grab_Axis_Changed, OnControllerEvent_Grab_Axis_DeActivaed)
};

/// Takes its target's world pose in every frame.
class HandIKAnimator : public Component {
public:
    Ref<Node> target;

private:
    void update() override;

    VQ_EXPOSE(HandIKAnimator, target)
};

/// Something with a trigger volume that a hand works. Its subscriptions to the hubs end with it.
class HandOperated : public Component, public TriggerHandler {
public:
    void onTriggerEnter(Ref<Collider> other) override { onContact(other, Contact::Enter); }
    void onTriggerStay(Ref<Collider> other) override { onContact(other, Contact::Stay); }
    void onTriggerExit(Ref<Collider> other) override;

protected:
    enum class Contact { Enter, Stay };

    virtual void onContact(Ref<Collider> other, Contact contact);
    /// In every physics step while a hand is inside the volume.
    virtual void onHandTouch(Ref<VRHand> hand, Contact contact) = 0;
    virtual void onHandLeave(Ref<VRHand> hand) = 0;
    virtual void onHandButton(Ref<VRHand> hand, bool isPressed) = 0;

    /// Subscribes `onHandButton` to the hand's hub, once more if it already is, and poses the hand.
    void takeHand(Ref<VRHand> hand, VRHand::HandType pose);
    /// Ends one subscription, and relaxes the hand.
    void releaseHand(Ref<VRHand> hand);
    /// For the lights, outlines and indicators that a scene may leave out.
    static void showIfSet(Ref<Node> part, bool isShown);

    void onDestroy() override;

private:
    List<Ref<VRControllerEvent>> hubs_;
};

}  // namespace vq::app::vr_interaction
