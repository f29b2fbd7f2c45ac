/*
 * Declares the objects a hand can hold and the waits that end when one is signalled, thrown or
 * dropped in a zone. The throw and carry waits switch isGrabEnable on when they start, and their
 * OnMoveComplete settles the object. A thrown object reports to its wait through linkTrigger; a
 * carry goes through an ObjectLink_MoveGrab on the zone, which reads the object's isGrabHighlight
 * and calls the wait. SetTrigger has to run before either can report, and unsubscribe breaks the
 * connection again.
 */
#pragma once

#include "frameworks/event_graph/hands/controller.h"
#include "frameworks/event_graph/triggers/waiting.h"

namespace vq::app::event_graph {

/// A thing to pick up. Let go, it returns to its place.
class Interactive_GrabObject : public HandObject {
public:
    // Must be set, as wake() reads its pose without a test.
    Ref<Node> grabTarget;  ///< the child that moves with the hand
    Ref<Node> outlineTarget;
    // Hidden by a grab, and shown again when the object goes home or the hand leaves.
    Ref<Node> indicator;
    bool isStaticMove = false;  ///< placed for good
    // While false, touches, leaves and the button are all ignored.
    bool isGrabEnable = false;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> grabAudioClip;
    Shared<AudioClip> grabIdleClip;
    Shared<AudioClip> staticClip;
    // Must differ from None: an idle hand already has that pose, so onHandTouch would not engage
    // it.
    VRHand::HandType handType = VRHand::HandType::Grab;
    Ref<Node> rotateTarget;  ///< spins while it is held
    float rotateSpeed = 0;   ///< degrees a second
    // A grab does not raise this by itself; SendGrabCallBack does, and it is exposed to the scene.
    Event<bool> grabCallBack;
    bool isGrabHand = false;
    // Tells the link that a hand is in reach at the moment of the press.
    bool isGrabHighlight = false;

    void OnGameEvent_Grab(Ref<VRHand> linkHand, bool isGrab);
    void SendGrabCallBack(bool isGrab) { grabCallBack(isGrab); }
    /// Makes it inert, with its sound.
    void settle();

protected:
    virtual void GrabObject(VRHand& linkHand);
    virtual void UnGrabObject(VRHand& linkHand);
    void highlight(bool isOn);

private:
    void wake() override;
    void update() override;
    void onHandTouch(VRHand& hand) override;
    void onHandLeave(VRHand& hand) override;

    // Taken in wake() relative to the parent of that time, and applied under this node at the
    // release, so grabTarget has to start as a direct child.
    Vec3 grabTargetPos, grabTargetRot;

    VQ_EXPOSE(Interactive_GrabObject, grabTarget, outlineTarget, indicator, isStaticMove, isGrabEnable, audioSource,
              grabAudioClip, grabIdleClip, staticClip, handType, rotateTarget, rotateSpeed, SendGrabCallBack)
};

/// A thing to throw.
class Interactive_GrabObjectRigidbody : public Interactive_GrabObject {
public:
    void SetTrigger(Ref<TaskTrigger> trigger) { linkTrigger = trigger; }
    /// Unless it serves another wait by now.
    void forget(const TaskTrigger& trigger) {
        if (linkTrigger.pointer() == &trigger) linkTrigger = {};
    }

private:
    // Leaves out the base's idle sound and spin.
    void update() override {}
    void UnGrabObject(VRHand& linkHand) override;

    Ref<TaskTrigger> linkTrigger;

    VQ_EXPOSE(Interactive_GrabObjectRigidbody)
};

/// Waits for the object's `SendGrabCallBack`.
class Trigger_WaitGrabObject : public SignalTrigger {
public:
    SceneReference waitingGrabReferenceTarget;
    Ref<Interactive_GrabObject> waitingGrabTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitGrabObject; }
    void SkipTrigger(GameEvent& gameEvent) override;
    void unsubscribe() override {
        if (waitingGrabTarget) waitingGrabTarget->grabCallBack.removeAll(this);
    }

private:
    void subscribe() override;
    const char* complaint() const override { return waitingGrabTarget ? nullptr : noGrabObject; }

    VQ_EXPOSE(Trigger_WaitGrabObject, waitingGrabReferenceTarget, waitingGrabTarget)
};

/// Waits until the object is thrown.
class Trigger_WaitMoveGrabRigidbody : public TaskTrigger {
public:
    SceneReference waitingGrabReferenceTarget;
    Ref<Interactive_GrabObjectRigidbody> waitingGrabTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveGrabObjectRigidbody; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnMoveComplete() override;
    void unsubscribe() override {
        if (waitingGrabTarget) waitingGrabTarget->forget(*this);
    }

private:
    const char* complaint() const override { return waitingGrabTarget ? nullptr : noGrabObject; }

    VQ_EXPOSE(Trigger_WaitMoveGrabRigidbody, waitingGrabReferenceTarget, waitingGrabTarget)
};

// Declared ahead because the wait holds a Ref to the link and the link holds one to the wait.
class ObjectLink_MoveGrab;

/// Waits until the object is let go inside a zone, into which it then snaps.
class Trigger_WaitMoveGrabObject : public TaskTrigger {
public:
    SceneReference waitingGrabReferenceTarget;
    SceneReference waitingMoveToReferenceTarget;
    SceneReference moveToTargetHologram;  ///< shown while the object is carried
    // The hubs whose button the link hears; an entry that yields no hub is passed over.
    List<SceneReference> controllerEvent;
    Ref<Interactive_GrabObject> waitingGrabTarget;
    // The link is added to this collider's node, and the object snaps to that node's origin.
    Ref<Collider> waitingMoveToTarget;

    void OnGrabStart() { showHologram(true); }
    void OnGrabEnd() { showHologram(false); }
    void OnMoveComplete() override;
    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveGrabObject; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void SkipTrigger(GameEvent& gameEvent) override;
    void unsubscribe() override;

private:
    const char* complaint() const override { return waitingGrabTarget && waitingMoveToTarget ? nullptr : noGrabObject; }
    void showHologram(bool isShown) {
        if (const Ref<Node> hologram = moveToTargetHologram.resolve()) hologram->setActive(isShown);
    }

    // Empty until the first complete start, so unsubscribe and SkipTrigger test it.
    Ref<ObjectLink_MoveGrab> linkMoveGrab;

    VQ_EXPOSE(Trigger_WaitMoveGrabObject, waitingGrabReferenceTarget, waitingMoveToReferenceTarget,
              moveToTargetHologram, controllerEvent, waitingGrabTarget, waitingMoveToTarget)
};

/// On the zone of a carry task: watches the carried object and the controllers' buttons.
class ObjectLink_MoveGrab : public Component, public TriggerHandler {
public:
    void SetTrigger(Ref<Trigger_WaitMoveGrabObject> trigger);
    void MoveComplete();

private:
    void onTriggerEnter(Ref<Collider> other) override { noteOverlap(other, true); }
    // Counted like an entry, so an object already inside when SetTrigger clears the flag is still
    // noticed.
    void onTriggerStay(Ref<Collider> other) override { noteOverlap(other, true); }
    void onTriggerExit(Ref<Collider> other) override { noteOverlap(other, false); }
    void noteOverlap(Ref<Collider> other, bool isInside);
    void GrabCallBack(Ref<VRHand> hand, bool isGrab);

    Ref<Trigger_WaitMoveGrabObject> triggerEvent;
    Ref<Interactive_GrabObject> triggerTarget;
    bool isOverlayTarget = false;
    // The button's state at the previous call, which tells a real release from one that had no
    // press.
    bool IsPressedController = false;

    VQ_EXPOSE(ObjectLink_MoveGrab)
};

}  // namespace vq::app::event_graph
