#pragma once

#include "engine/physics/collider.h"

namespace vq {

class Collider2D;

/// For components on a collider's node, or on its rigid body's. Called on the physics step while either of two
/// overlapping colliders is a trigger; neither needs a body. Switching a collider off ends an overlap without an exit.
class TriggerHandler {
public:
    virtual void onTriggerEnter(Ref<Collider>) {}
    virtual void onTriggerStay(Ref<Collider>) {}
    virtual void onTriggerExit(Ref<Collider>) {}

protected:
    ~TriggerHandler() = default;
};

/// The same for 2D colliders.
class TriggerHandler2D {
public:
    virtual void onTriggerEnter2D(Ref<Collider2D>) {}
    virtual void onTriggerStay2D(Ref<Collider2D>) {}
    virtual void onTriggerExit2D(Ref<Collider2D>) {}

protected:
    ~TriggerHandler2D() = default;
};

/// The other party of a contact.
struct Collision {
    Ref<Collider> collider;
    Ref<Node> node;         ///< that of its rigid body if it has one, else the collider's
    Vec3 point;             ///< the first point of contact
    Vec3 normal;            ///< away from the other
    Vec3 relativeVelocity;  ///< the other's less one's own, before they met
};

/// For components on a collider's node, or on its rigid body's. One of the two must be a body that is not kinematic.
class CollisionHandler {
public:
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

protected:
    ~CollisionHandler() = default;
};

/// The other party of a 2D contact.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Node> node;         ///< that of its rigid body if it has one, else the collider's
    Vec2 point;             ///< the first point of contact
    Vec2 normal;            ///< away from the other
    Vec2 relativeVelocity;  ///< the other's less one's own, before they met
};

/// The same for 2D colliders. One of the two must be a body that is neither kinematic nor a trigger.
class CollisionHandler2D {
public:
    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}

protected:
    ~CollisionHandler2D() = default;
};

/// For components on the node of a 3D or 2D collider. These follow the mouse, and so the first finger while it stands
/// in for the mouse. They are apart from the UI's events, and UI does not block them.
class MouseHandler {
public:
    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}
    virtual void onMouseDown() {}
    /// In every later frame of the press, moving or not.
    virtual void onMouseDrag() {}
    /// Wherever the release is.
    virtual void onMouseUp() {}
    /// Before `onMouseUp`, if the release is on the pressed collider.
    virtual void onMouseClick() {}

    /// How many exist. While there is none, no ray is cast.
    static int mouseHandlerCount() { return mouseHandlers_; }

protected:
    MouseHandler() { ++mouseHandlers_; }
    MouseHandler(const MouseHandler&) = delete;
    ~MouseHandler() { --mouseHandlers_; }

private:
    static inline int mouseHandlers_ = 0;
};

/// The node whose collider gets the mouse messages for a screen point; may be empty.
Ref<Node> nodeUnderMouse(Vec2 screenPoint);

}  // namespace vq
