#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// The point under the pointer at this depth before the main camera.
Vec3 pointerInWorld(float depth);

/// Follows the pointer until it touches its target, and then stays. It expects the camera at the origin.
///
/// With `judgesAtRelease` it is a piece that is judged where it is let go: the targets sleep while it is dragged, and
/// wake at the release. The target sets `arrangement`, and the guide lines `XCollider` and `YCollider` put it on
/// their world x `snapX` or y `snapY`; it stays where it was let go. `Stop` freezes it until `ResetObj`.
///
/// With `returnsHome` it is judged so too, but each release sends it back home, and after `returnDelay` it can be
/// taken again. The target then plays the success effect, and a wrong one of `Colliders` "Sound_NA_Fail".
class ObjectMouseMove : public Component, public MouseHandler, public TriggerHandler {
public:
    enum class Obj_State { None, Stay, Move, Stop };

    float blockOffsetY = 1;      ///< the rise in each frame of `Stay`
    Ref<Collider> ColliderName;  ///< the target
    Obj_State objState = Obj_State::None;

    bool judgesAtRelease = false;
    Ref<Collider> XCollider, YCollider;
    float snapX = 0, snapY = 0;
    bool returnsHome = false;
    List<Ref<Collider>> Colliders;  ///< the wrong targets; the right one among them does not count
    float returnDelay = 0.3f;       ///< from the release until it rests at home again
    Vec3 dragSize, restSize;        ///< of its box collider while held and once home; zero keeps it
    bool arrangement = false;       ///< it reached its target

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;
    void onTriggerEnter(Ref<Collider> other) override;
    /// Puts it back home, not arranged and at rest; a piece judged at its release also shows its target again.
    void ResetObj();

private:
    void wake() override;
    void update() override;
    bool judges() const { return judgesAtRelease || returnsHome; }
    void setTargets(bool on);
    void resize(Vec3 size);

    Vec3 offset;
    Vec3 objTransform;  ///< home, in the world
    float releasedAt = 0;

    VQ_EXPOSE(ObjectMouseMove, blockOffsetY, ColliderName, judgesAtRelease, XCollider, YCollider, snapX, snapY,
              returnsHome, Colliders, returnDelay, dragSize, restSize, ResetObj)
};

/// Follows the pointer along the chosen world axes, while the lesson allows it.
class ObjectDrag : public Component {
public:
    bool IsObjectDrag = false;
    bool xFlag = false, yFlag = false;
    Event<> onDragged;  ///< in every frame of a drag

private:
    void wake() override { defaultValue = node().position(); }
    void update() override;

    Ref<Node> getTarget;
    bool isMouseDragging = false;
    Vec3 positionOfScreen;
    Vec3 defaultValue;

    VQ_EXPOSE(ObjectDrag, IsObjectDrag, xFlag, yFlag, onDragged)
};

/// Puts its object back where it started once it has drifted too far from a linked one.
class ObjectLinkToParent : public Component {
public:
    Ref<Node> Obj_LinkChild;
    bool isRestorePos = false;  ///< asks for that in the next frame
    Event<> onLinkBroken;

private:
    void wake() override;
    void update() override;

    Vec3 defaultPos;
    float defaultDistance = 0;

    VQ_EXPOSE(ObjectLinkToParent, Obj_LinkChild, onLinkBroken)
};

/// The base of the drags that tint an object cyan while they last.
class TintedDrag : public Component, public MouseHandler {
public:
    Ref<Node> Obj_Render;

    void SetDragEnable(bool isEnabled);

protected:
    void wake() override;
    void tint(Color color) { Obj_Render->get<Renderer>()->material()->setColor(color); }

    Color originColor;
    bool isDrag = false;

private:
    VQ_EXPOSE(TintedDrag, Obj_Render, SetDragEnable)
};

/// An upright drag slides the object along its parent's z axis.
class ObjectDrag_Move : public TintedDrag {
public:
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

private:
    static constexpr float pointerDepth = 10;

    Vec3 offset;
    bool isMove = false;

    VQ_EXPOSE(ObjectDrag_Move)
};

/// Only tints; the turning is left to a gesture.
class ObjectDrag_Rotate : public TintedDrag {
public:
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    VQ_EXPOSE(ObjectDrag_Rotate)
};

}  // namespace vq::app::state_lesson
