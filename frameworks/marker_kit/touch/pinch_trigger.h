#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Fires an "up" action once when two fingers spread wider than they landed, and a "down" action once when they close
/// in again, anywhere on the screen. It moves nothing itself. The landing spread stays the reference for the whole
/// pinch, and the last action fired is kept from one pinch to the next.
class PinchTrigger : public Component {
public:
    Vec3 prevPos01, prevPos02;  ///< where the two fingers landed, in pixels
    Vec3 currPos01, currPos02;  ///< where they are during a pinch
    bool isPrev01 = false, isPrev02 = false;
    bool isScaleUp = false;  ///< the last action fired was "up"

    /// Compares the spread now with the landing spread, and fires what has changed.
    void Scaler();

protected:
    virtual void scaleUp() = 0;
    virtual void scaleDown() = 0;

private:
    void update() override;
    void endPinch();

    VQ_EXPOSE(PinchTrigger, isScaleUp)
};

/// The pinch trigger that sets one animator trigger for each direction.
class AnimatorPinchTrigger : public PinchTrigger {
public:
    Ref<Animator> anim;
    String upTrigger, downTrigger;

protected:
    void scaleUp() override { anim->setTrigger(upTrigger); }
    void scaleDown() override { anim->setTrigger(downTrigger); }

    VQ_EXPOSE(AnimatorPinchTrigger, anim, upTrigger, downTrigger)
};

}  // namespace vq::app::marker_kit
