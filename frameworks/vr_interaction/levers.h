#pragma once

#include "frameworks/vr_interaction/hands.h"

namespace vq::app::vr_interaction {

/// Takes one hand at a time, and follows it while the controller's button is held.
class Lever : public HandOperated {
public:
    Ref<Node> indicatorLookAt;  ///< shown while the lever waits
    bool isEnableAction = false;
    Ref<Node> handObject;
    bool isOverHand = false;
    bool isActionPlaying = false;
    VRHand::HandType HandType = VRHand::HandType::Grab;

    /// Arms the lever for a waiting trigger.
    void SetTrigger(Callback<> OnMoveComplete);
    virtual void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction);

protected:
    bool hasHand() const { return isEnableAction && isOverHand && handObject; }
    bool isHeld() const { return hasHand() && isActionPlaying; }
    /// The hand keeps its pose.
    void complete();

    virtual void onHandTaken() {}
    virtual void followHand() = 0;

private:
    void update() override;
    void onHandTouch(Ref<VRHand> hand, Contact) override;
    void onHandLeave(Ref<VRHand> hand) override;
    void onHandButton(Ref<VRHand> hand, bool isPressed) override { OnGameEvent_Action(hand, isPressed); }

    Callback<> onMoveComplete_;

    VQ_EXPOSE(Lever, indicatorLookAt, isEnableAction, HandType)
};

/// Slides up and down with the hand, and is done when it touches a collider tagged "LeverOK" while held.
class SlidingLever : public Lever {
public:
    float MinY = 0;  ///< of the local height; neither bound is ever reached
    float MaxY = 0;
    Ref<Collider> okCollider;
    Vec3 lastHandPos;  ///< the lever's x and z with the hand's height, in the parent's space

    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

protected:
    Vec3 handAnchor() const;

private:
    void onContact(Ref<Collider> other, Contact contact) override;
    void onHandTaken() override { lastHandPos = handAnchor(); }
    void followHand() override;

    VQ_EXPOSE(SlidingLever, MinY, MaxY, okCollider)
};

/// Each press starts from where the hand then is.
class Interactive_MoveLever : public SlidingLever {
public:
    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

    VQ_EXPOSE(Interactive_MoveLever)
};

/// A press catches up with all that the hand has moved since it came, or last let go.
class Interactive_CarStartMoveLever : public SlidingLever {
public:
    Ref<Animator> pAnimator;
    Vec3 startPos;  ///< local, at waking

private:
    void wake() override { startPos = node().localPosition(); }

    VQ_EXPOSE(Interactive_CarStartMoveLever, pAnimator)
};

/// Turns about its own x axis towards the hand.
class Interactive_RotateLever : public Lever {
public:
    float minXRot = 0;  ///< degrees, 0 to 360: done at or below this
    float maxXRot = 0;  ///< it turns no further than this

    void OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) override;

private:
    void followHand() override;

    VQ_EXPOSE(Interactive_RotateLever, minXRot, maxXRot)
};

/// Points at the hand, and is never done.
class Interactive_RotateStick : public Lever {
    void followHand() override { node().lookAt(handObject->position()); }

    VQ_EXPOSE(Interactive_RotateStick)
};

}  // namespace vq::app::vr_interaction
