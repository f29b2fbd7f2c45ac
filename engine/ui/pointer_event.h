#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vq {

class Raycaster;

/// What a pointer is over. It tests false if that is nothing.
struct PointerHit {
    Ref<Node> node;
    Ref<Raycaster> raycaster;
    float distance = 0;
    int index = 0;  ///< how many hits were found before it
    int depth = 0;  ///< painting order within its canvas
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec3 worldPosition;
    Vec3 worldNormal;
    Vec2 screenPosition;

    explicit operator bool() const { return bool(node); }
    /// Empty for an overlay canvas.
    Ref<Camera> camera() const;
};

enum class PointerButton { Left, Right, Middle };

/// The state of one finger, mouse button or gaze. Anyone may make, fill or extend one. Points are screen pixels from
/// the bottom left.
struct PointerEvent {
    static constexpr int mouseId = -1;  ///< the right button is -2, the middle one -3; fingers count from 0

    PointerEvent() = default;
    explicit PointerEvent(Vec2 at) : position(at) {}
    PointerEvent(const PointerEvent&) = default;
    PointerEvent& operator=(const PointerEvent&) = default;
    virtual ~PointerEvent() = default;

    int id = mouseId;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// A finger or the mouse touching the screen, as the input modules track them: in the viewer `position` lies in
    /// one eye's half and meets what that eye shows there. Otherwise, as for a gaze, it is a point of the picture seen
    /// from between the eyes.
    bool onScreen = false;
    Vec2 delta;  ///< since the last frame
    Vec2 scroll;
    Vec2 pressPosition;
    PointerHit hit;
    PointerHit pressHit;

    Ref<Node> entered;
    List<Ref<Node>> hovered;  ///< `entered` and its ancestors
    Ref<Node> pressed;        ///< the node that handles the press
    Ref<Node> lastPressed;
    Ref<Node> rawPressed;  ///< the node that was hit
    Ref<Node> dragged;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;
    int clickCount = 0;
    float clickTime = 0;  ///< unscaled seconds

    bool isMoving() const { return delta.x != 0 || delta.y != 0; }
    /// Whether it lands on the camera's picture: in the viewer a touch's in the half of an eye that the camera draws
    /// to, within its viewport there.
    bool landsOn(const Camera& camera) const;
    /// The ray along which it meets what the camera shows: in the viewer a touch's from the eye under it, any other
    /// from between the eyes.
    Ray rayThrough(const Camera& camera) const;
    Ref<Camera> enterCamera() const { return hit.camera(); }
    Ref<Camera> pressCamera() const { return pressHit.camera(); }
};

// A component takes an event by deriving publicly from its handler.
#define VQ_POINTER_HANDLER(Name)                                                            \
    class Name##Handler {                                                                   \
    public:                                                                                 \
        virtual void on##Name(PointerEvent& event) = 0;                                     \
        static void deliver(Name##Handler& to, PointerEvent& event) { to.on##Name(event); } \
                                                                                            \
    protected:                                                                              \
        ~Name##Handler() = default;                                                         \
    };

VQ_POINTER_HANDLER(PointerEnter)
VQ_POINTER_HANDLER(PointerExit)
VQ_POINTER_HANDLER(PointerHover)  // every frame that a gaze rests on it
VQ_POINTER_HANDLER(PointerDown)
VQ_POINTER_HANDLER(PointerUp)
VQ_POINTER_HANDLER(PointerClick)
VQ_POINTER_HANDLER(PrepareDrag)  // at the press, whether or not a drag follows
VQ_POINTER_HANDLER(BeginDrag)
VQ_POINTER_HANDLER(Drag)  // without this one, the other drag handlers hear nothing
VQ_POINTER_HANDLER(EndDrag)
VQ_POINTER_HANDLER(Drop)
VQ_POINTER_HANDLER(Scroll)
VQ_POINTER_HANDLER(Select)
VQ_POINTER_HANDLER(Deselect)
VQ_POINTER_HANDLER(UpdateSelected)

#undef VQ_POINTER_HANDLER

/// Delivers events to the enabled components of active nodes: `Pointer::send<PointerClickHandler>(node, event)`.
/// An empty node is allowed everywhere.
struct Pointer {
    template <class Handler>
    static bool handles(Ref<Node> node) {
        if (!node) return false;
        // Asked of every node that a touch passes, and of every node in a scene by the driver: the class test
        // remembers its answers, and no list is made.
        for (const Component* component : node->componentPointers()) {
            if (Ref<const Component>(component) && component->isLive() &&
                detail::passesClassTest(*component, &detail::isInstance<Handler>))
                return true;
        }
        return false;
    }

    /// The nearest node, on or above this one, that handles the event.
    template <class Handler>
    static Ref<Node> findHandler(Ref<Node> node) {
        while (node && !handles<Handler>(node)) node = node->parent();
        return node;
    }

    /// To this node alone. True if somebody took it.
    template <class Handler>
    static bool send(Ref<Node> node, PointerEvent& event) {
        // The selected node is sent an update at every frame, and seldom handles it: the remembered class tests
        // answer that without a list of its components or a cast of each.
        if (!handles<Handler>(node)) return false;
        bool taken = false;
        for (Ref<Component> component : node->getAll<Component>()) {
            if (Handler* handler = as<Handler>(component)) {
                taken = true;
                guarded(component.pointer(), [&] { Handler::deliver(*handler, event); });
            }
        }
        return taken;
    }

    /// To the nearest node that handles it, which is returned.
    template <class Handler>
    static Ref<Node> sendUpwards(Ref<Node> node, PointerEvent& event) {
        const Ref<Node> target = findHandler<Handler>(node);
        send<Handler>(target, event);
        return target;
    }

    static Ref<Node> commonRoot(Ref<Node> a, Ref<Node> b);
    /// Whether `node` is `root` or lies below it.
    static bool isWithin(Ref<Node> node, Ref<Node> root);

private:
    template <class Handler>
    static Handler* as(Ref<Component> component) {
        return component && component->isLive() ? dynamic_cast<Handler*>(&*component) : nullptr;
    }
};

}  // namespace vq
