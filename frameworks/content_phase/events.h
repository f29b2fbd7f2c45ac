#pragma once

#include "frameworks/content_phase/content.h"

/// Event components that move, turn and follow objects, wait, and turn contacts and pushes into the kit's events.
namespace vq::app::content_phase {

/// Moves an object onto a destination in `moveTime` seconds, then raises `moveEndEvent`.
class Frax_MoveEvent : public Frax_ContentObject {
public:
    Event<> moveEndEvent;
    Ref<Node> moveTargetTransform;
    Ref<Node> targetSpotTransform;
    float moveTime = 1;  ///< seconds
    bool awakePlay = false;
    bool isRotate = false;
    /// In the bus lesson, the move is hidden behind a fade of the screen.
    bool isFade = false;

    void Func_MoveEvent() { run(Co_MoveEvent()); }
    /// Places the moved object on this one at once; the argument is not read.
    void Func_MoveEventAt(Ref<Node>) { moveTargetTransform->setPosition(node().position()); }

private:
    void wake() override;
    Routine Co_MoveEvent();
    VQ_EXPOSE(Frax_MoveEvent, moveEndEvent, moveTargetTransform, targetSpotTransform, moveTime, awakePlay, isRotate,
              isFade, Func_MoveEvent, Func_MoveEventAt)
};

/// Copies or approaches another object's position and rotation at each physics step while `isFollow`.
class Frax_ObjectFollow : public Component {
public:
    Ref<Node> myTransform;
    Ref<Node> targetTransform;
    bool awakePlay = false;
    bool isFollow = true;
    bool lerpFollow = false;
    float lerpSpeed = 5;  ///< a second
    bool followPosition = true;
    bool followRotation = false;
    bool followRotationFixX = false, followRotationFixY = false, followRotationFixZ = false;
    bool isForwardZFollow = false;
    bool axisXFixZero = false, axisYFixZero = false, axisZFixZero = false;

private:
    void physicsStep() override;

    VQ_EXPOSE(Frax_ObjectFollow, myTransform, targetTransform, awakePlay, isFollow, lerpFollow, lerpSpeed,
              followPosition, followRotation, followRotationFixX, followRotationFixY, followRotationFixZ,
              isForwardZFollow, axisXFixZero, axisYFixZero, axisZFixZero)
};

/// Turns an object on the chosen axes, speed times the frame time squared each frame.
class Frax_ObjectRotate : public Component {
public:
    Ref<Node> myTransform;
    bool rotateX = false, rotateY = false, rotateZ = false;
    float rotateXSpeed = 0, rotateYSpeed = 0, rotateZSpeed = 0;
    bool localRotate = true;
    bool awakePlay = true;

private:
    void onEnable() override { run(Co_Rotate()); }
    Routine Co_Rotate();

    VQ_EXPOSE(Frax_ObjectRotate, myTransform, rotateX, rotateY, rotateZ, rotateXSpeed, rotateYSpeed, rotateZSpeed,
              localRotate, awakePlay)
};

/// Shakes an object about where it stood when enabled, for `shakeDuration` seconds, with the device.
class Frax_ShakeEvent : public Component {
public:
    Ref<Node> targetTransform;
    float shakeDuration = 0;   ///< seconds of shake left
    float shakeAmount = 0.7f;  ///< scene units
    float decreaseFactor = 1;

    void Func_Shake() {
        shakeDuration = 0.5f;
        Device::vibrate(500);
    }

private:
    void wake() override {
        if (!targetTransform) targetTransform = &node();
    }
    void onEnable() override { originalPos = targetTransform->localPosition(); }
    void update() override;

    Vec3 originalPos;

    VQ_EXPOSE(Frax_ShakeEvent, targetTransform, shakeDuration, shakeAmount, decreaseFactor, Func_Shake)
};

/// Two transforms for the scene to look between; it does nothing of its own.
class Frax_LookAtEvent : public Component {
public:
    Ref<Node> lookAtTransform;
    Ref<Node> targetTransform;

    VQ_EXPOSE(Frax_LookAtEvent, lookAtTransform, targetTransform)
};

/// Marks the far end of an endless background.
class Frax_MovedBackground : public Component {
    VQ_EXPOSE(Frax_MovedBackground)
};

/// Moves along its own heading at each physics step and jumps back to `startPoint` when it meets a marked end.
class Frax_MoveBackgroundObject : public Component, public TriggerHandler {
public:
    Ref<Node> startPoint;
    float speed = 1;  ///< scene units a second
    /// The bicycle lesson's switch; the bus lesson's starts with each enable when `playOnAwake`.
    bool isMove = true;
    bool playOnAwake = false;

    void Func_ResetPosition(Ref<Node> _other);
    void Func_Play() { isMove = true; }
    void Func_Stop() { isMove = false; }

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Ref<Collider> other) override {
        if (other) Func_ResetPosition(&other->node());
    }
    Routine Co_Move();

    VQ_EXPOSE(Frax_MoveBackgroundObject, startPoint, speed, isMove, playOnAwake, Func_ResetPosition, Func_Play,
              Func_Stop)
};

/// Raises `timeoutEvent` `time` seconds after its start; a new start begins the wait again.
class Frax_TimerEvent : public Component {
public:
    bool awakePlay = false;
    bool isUnscaled = false;
    float time = 1;  ///< seconds
    Event<> timeoutEvent;

    void Func_TimerEvent();
    void Func_StopTimerEvent() { coTimerEvent.stop(); }

private:
    void wake() override {
        if (awakePlay) Func_TimerEvent();
    }
    Routine Co_TimerEvent();

    RoutineHandle coTimerEvent;

    VQ_EXPOSE(Frax_TimerEvent, awakePlay, isUnscaled, time, timeoutEvent, Func_TimerEvent, Func_StopTimerEvent)
};

/// Turns the contacts of its object into events, each for any object or for one.
class Frax_ColliderEvent : public Component, public TriggerHandler, public CollisionHandler {
public:
    enum class COLLIDER_EVENT_TYPE {
        CollisionEnter,
        CollisionExit,
        CollisionStay,
        TriggerEnter,
        TriggerExit,
        TriggerStay
    };
    struct ColliderEvnet {
        COLLIDER_EVENT_TYPE eventType = COLLIDER_EVENT_TYPE::TriggerEnter;
        bool anyObjectColl = false;
        Ref<Node> collTarget;
        Event<> collEvent;

        VQ_EXPOSE(ColliderEvnet, eventType, anyObjectColl, collTarget, collEvent)
    };

    List<ColliderEvnet> colliderEvnetList;

    void Func_ColliderEvent(COLLIDER_EVENT_TYPE eventType, Ref<Node> other);

private:
    void onTriggerEnter(Ref<Collider> other) override { byCollider(COLLIDER_EVENT_TYPE::TriggerEnter, other); }
    void onTriggerStay(Ref<Collider> other) override { byCollider(COLLIDER_EVENT_TYPE::TriggerStay, other); }
    void onTriggerExit(Ref<Collider> other) override { byCollider(COLLIDER_EVENT_TYPE::TriggerExit, other); }
    void onCollisionEnter(const Collision& hit) override {
        Func_ColliderEvent(COLLIDER_EVENT_TYPE::CollisionEnter, hit.node);
    }
    void onCollisionStay(const Collision& hit) override {
        Func_ColliderEvent(COLLIDER_EVENT_TYPE::CollisionStay, hit.node);
    }
    void onCollisionExit(const Collision& hit) override {
        Func_ColliderEvent(COLLIDER_EVENT_TYPE::CollisionExit, hit.node);
    }
    void byCollider(COLLIDER_EVENT_TYPE type, const Ref<Collider>& other) {
        Func_ColliderEvent(type, other ? Ref<Node>(&other->node()) : Ref<Node>());
    }

    VQ_EXPOSE(Frax_ColliderEvent, colliderEvnetList)
};

/// Adds a pointer entry of one kind to its object's event relay when it wakes, raising `triggerEvent`.
class Frax_InputEvent : public Frax_ContentObject {
public:
    enum class EventTriggerType {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        Drag,
        Drop,
        Scroll,
        Select,
        Deselect,
        BeginDrag,
        EndDrag
    };
    struct InputEvent {
        EventTriggerType eventTriggerType = EventTriggerType::PointerClick;
        Event<> triggerEvent;

        VQ_EXPOSE(InputEvent, eventTriggerType, triggerEvent)
    };

    InputEvent inputEvent;

private:
    void wake() override;
    void relay(Shared<PointerEvent>) { inputEvent.triggerEvent(); }

    VQ_EXPOSE(Frax_InputEvent, inputEvent)
};

/// Raises `dragEvent` and `dropEvent`; while dragged it may follow the pointer, and go back where the drag began.
class Frax_DragDropObject : public Component {
public:
    Event<> dragEvent;
    Event<> dropEvent;
    bool isDragMove = false;
    bool isDropStartPoint = false;
    Vec3 startPoint;

    void Event_OnDrag();
    void Event_OnDrop();

private:
    Routine Co_DragObject();

    RoutineHandle coDragObject;

    VQ_EXPOSE(Frax_DragDropObject, dragEvent, dropEvent, isDragMove, isDropStartPoint, startPoint, Event_OnDrag,
              Event_OnDrop)
};

/// Pushes rigid bodies away from a centre.
class Frax_PhysicsEvent : public Component {
public:
    Ref<Node> rigidbodyExplosionTransform;
    float explosionForce = 10;
    float explosionRadius = 5;  ///< scene units
    Ref<RigidBody> targetRigidbody;
    /// The bus lesson pushes these too.
    List<Ref<RigidBody>> targetRigidbodyList;

    void Func_Init();
    void Fucn_Explosion();

private:
    void wake() override { Func_Init(); }

    VQ_EXPOSE(Frax_PhysicsEvent, rigidbodyExplosionTransform, explosionForce, explosionRadius, targetRigidbody,
              targetRigidbodyList, Fucn_Explosion)
};

/// Raises `bellListenEvent` when a bell rings closer than `bellListenDistance`.
class Frax_BellListener : public Component {
public:
    Event<> bellListenEvent;
    float bellListenDistance = 10;  ///< scene units

    void Func_BellListen() { bellListenEvent(); }
    void Func_CheckBellListen(Vec3 _position) {
        if (distance(node().position(), _position) < bellListenDistance) bellListenEvent();
    }

    VQ_EXPOSE(Frax_BellListener, bellListenEvent, bellListenDistance, Func_BellListen, Func_CheckBellListen)
};

}  // namespace vq::app::content_phase
