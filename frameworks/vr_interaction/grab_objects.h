#pragma once

#include "frameworks/vr_interaction/hands.h"

namespace vq::app::vr_interaction {

/// Something to pick up. Let go, it returns to its place, unless a task has placed it elsewhere.
class Interactive_GrabObject : public HandOperated {
public:
    using Interactive_CallBack_Grab = Callback<bool>;

    Event<bool> grabCallBack;  ///< raised only by `SendGrabCallBack`
    Ref<Node> grabTarget;      ///< the child that moves with the hand
    Ref<Node> outlineTarget;   ///< optional; shown while touched or held
    Ref<Node> indicator;       ///< optional; hidden while held
    bool isGrabHand = false;
    bool isGrabHighlight = false;
    Vec3 grabTargetPos;  ///< the target's home, local
    Vec3 grabTargetRot;
    bool isStaticMove = false;  ///< placed for good
    bool isGrabEnable = false;
    Ref<AudioSource> audioSource;  ///< optional
    Shared<AudioClip> grabAudioClip;
    Shared<AudioClip> grabIdleClip;  ///< repeats while held
    Shared<AudioClip> staticClip;    ///< for the task that places it
    VRHand::HandType handType = VRHand::HandType::Grab;
    Ref<Node> rotateTarget;  ///< optional; turns while held
    float rotateSpeed = 0;   ///< degrees a second

    void OnGameEvent_Grab(Ref<VRHand> linkHand, bool isGrab);
    void SendGrabCallBack(bool isGrab) { grabCallBack(isGrab); }

protected:
    void wake() override;
    void update() override;
    virtual void GrabObject(Ref<VRHand> linkHand);
    virtual void UnGrabObject(Ref<VRHand> linkHand);
    void setHighlight(bool isOn);

private:
    void onHandTouch(Ref<VRHand> hand, Contact contact) override;
    void onHandLeave(Ref<VRHand> hand) override;
    void onHandButton(Ref<VRHand> hand, bool isPressed) override { OnGameEvent_Grab(hand, isPressed); }

    VQ_EXPOSE(Interactive_GrabObject, grabTarget, outlineTarget, indicator, isStaticMove, isGrabEnable, audioSource,
              grabAudioClip, grabIdleClip, staticClip, handType, rotateTarget, rotateSpeed, SendGrabCallBack)
};

/// Let go, it flies on with the hand's velocity. Its `grabTarget` has a rigid body and a collider.
class Interactive_GrabObjectRigidbody : public Interactive_GrabObject {
public:
    Callback<> linkTrigger;  ///< the waiting trigger's `OnMoveComplete`, called at the throw

    void SetTrigger(Callback<> OnMoveComplete) { linkTrigger = OnMoveComplete; }

protected:
    /// It neither sounds nor turns while held.
    void update() override {}
    void UnGrabObject(Ref<VRHand> linkHand) override;

    VQ_EXPOSE(Interactive_GrabObjectRigidbody)
};

}  // namespace vq::app::vr_interaction
