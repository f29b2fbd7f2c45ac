#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// The base of the components that follow the fingers which `Use` selects.
class FingerGesture : public Component {
public:
    FingerFilter Use;

protected:
    void wake() override { Use.attach(node()); }

private:
    VQ_EXPOSE(FingerGesture, Use)
};

/// Scales its object with a pinch. The scale is always uniform and within the limits, so give both.
class TovinPinchScaleLimit : public FingerGesture {
public:
    Ref<vq::Camera> Camera;  ///< empty: the object's own or the main one
    bool Relative = false;   ///< scales about the fingers' centre
    float Dampening = -1;    ///< of the relative move; negative: at once
    float minScale = 0, maxScale = 0;
    /// A relative pinch at a scale limit moves nothing, and one that would push the object's world position out of
    /// `xmin` .. `xmax`, `ymin` .. `ymax` holds it at that edge.
    bool limitsMove = false;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool smaller = false, bigger = false;  ///< this frame's pinch

    void AddFinger(const Finger& finger) { Use.addFinger(finger); }
    void RemoveFinger(const Finger& finger) { Use.removeFinger(finger); }
    void RemoveAllFingers() { Use.removeAllFingers(); }

protected:
    virtual void TranslateUI(float pinchScale, Vec2 screenCenter);
    virtual void Translate(float pinchScale, Vec2 screenCenter);

private:
    void update() override;

    Vec3 remainingScale;  // the part of the relative move that is still to come

    VQ_EXPOSE(TovinPinchScaleLimit, Camera, Relative, Dampening, minScale, maxScale, limitsMove, xmin, xmax, ymin, ymax)
};

/// Turns its object about the world's axes, a degree for each pixel dragged.
class TovinDragRotate : public FingerGesture {
public:
    bool xFlag = false;  ///< follows sideways drags
    bool yFlag = false;  ///< follows upright drags
    /// With one flag alone, turns about the up axis only: with a sideways drag, or slowly against an upright one.
    bool turntable = false;

private:
    void update() override;

    VQ_EXPOSE(TovinDragRotate, xFlag, yFlag, turntable)
};

/// Slides its object along its parent's x or z axis with a sideways drag. Exactly one of the two flags must be set.
class TovinDragMove : public FingerGesture {
public:
    bool xFlag = false, yFlag = false, zFlag = false;
    float dragVelocity = 1000;  ///< pixels for a unit along z
    bool logsPosition = false;

private:
    void update() override;

    VQ_EXPOSE(TovinDragMove, xFlag, yFlag, zFlag, dragVelocity, logsPosition)
};

}  // namespace vq::app::state_lesson
