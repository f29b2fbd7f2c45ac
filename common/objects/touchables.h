#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Lets a rigid body be dragged across the screen. A kinematic one is free until 50 physics steps after its release.
class ObjectDragDrop : public Component, public MouseHandler {
public:
    void onMouseDown() override;
    void onMouseDrag() override { node().setPosition(pointerInWorld() + offset); }
    void onMouseUp() override { stopCounter = 50; }
    void stopMove() { body().isKinematic = canMove; }
    void moveTimer();

private:
    void start() override { canMove = body().isKinematic; }
    void physicsStep() override { moveTimer(); }
    RigidBody& body() const { return *node().get<RigidBody>(); }
    Vec3 pointerInWorld() const;

    Vec3 screenPoint, offset;
    int stopCounter = 0;
    bool canMove = false;  // it is to be kinematic again

    VQ_EXPOSE(ObjectDragDrop, stopMove)
};

/// Broadcasts the beginning and end of touches.
class ObjectTouchEvent : public Component {
public:
    /// ("begin", x, y, 0, 0) and ("end", x, y, x, y)
    static inline Event<String, float, float, float, float> touchBegin, touchEnd;

private:
    void update() override;

    VQ_EXPOSE(ObjectTouchEvent)
};

/// Makes a collider a button that acts when it is pressed. Scene text says `app.click`, as `click` is a shorthand.
class click : public Component, public MouseHandler {
public:
    Event<> Onclick;

    void onMouseDown() override { Onclick(); }

private:
    VQ_EXPOSE(click, Onclick)
};

/// Makes a collider a button that acts when it is released.
class ObjectButtonClick : public Component, public MouseHandler {
public:
    Event<> OnClick;

    void onMouseUp() override { OnClick(); }

private:
    VQ_EXPOSE(ObjectButtonClick, OnClick)
};

/// Sends the "Player" from the gate named "1" to the second child of its sibling "MovePoint", and from "2" to the
/// first.
class GateTrigger : public Component, public TriggerHandler {
public:
    void onTriggerEnter(Ref<Collider> other) override;

private:
    void wake() override;

    List<Vec3> points;

    VQ_EXPOSE(GateTrigger)
};

/// Numbers a point of the scene.
class MovePointNum : public Component {
public:
    int Pointnum = 0;

private:
    VQ_EXPOSE(MovePointNum, Pointnum)
};

}  // namespace vq::app
