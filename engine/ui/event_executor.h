#pragma once

#include <type_traits>

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"

namespace vq {

/// Delivers events as `Pointer` does, and announces the main ones to its listeners. For gaze input modules.
class EventExecutor {
public:
    using Announcement = Event<Ref<Node>, Shared<PointerEvent>>;
    Announcement onEnter, onExit, onDown, onUp, onClick, onScroll;

    template <class Handler>
    bool send(Ref<Node> node, PointerEvent& event) {
        const bool taken = Pointer::send<Handler>(node, event);
        announce<Handler>(node, event);
        return taken;
    }

    template <class Handler>
    Ref<Node> sendUpwards(Ref<Node> node, PointerEvent& event) {
        const Ref<Node> target = Pointer::sendUpwards<Handler>(node, event);
        announce<Handler>(node, event);
        return target;
    }

    /// Sends the exits and enters that take the pointer to `target`, which may be empty.
    void moveTo(PointerEvent& event, Ref<Node> target);

private:
    template <class Handler>
    void announce(Ref<Node> node, const PointerEvent& event) {
        Announcement* listeners = nullptr;
        if (std::is_same_v<Handler, PointerEnterHandler>) listeners = &onEnter;
        if (std::is_same_v<Handler, PointerExitHandler>) listeners = &onExit;
        if (std::is_same_v<Handler, PointerDownHandler>) listeners = &onDown;
        if (std::is_same_v<Handler, PointerUpHandler>) listeners = &onUp;
        if (std::is_same_v<Handler, PointerClickHandler>) listeners = &onClick;
        if (std::is_same_v<Handler, ScrollHandler>) listeners = &onScroll;
        if (listeners && node) listeners->raise(node, make<PointerEvent>(event));
    }
};

}  // namespace vq
