/*
 * Moves a pointer from node to node: ancestors common to the old and new target stay hovered, the
 * others get exits, and then enters run from the target upwards.
 */
#include "engine/ui/event_executor.h"

#include <utility>

namespace vq {

void EventExecutor::moveTo(PointerEvent& event, Ref<Node> target) {
    if (target && target == event.entered) return;
    const Ref<Node> shared = Pointer::commonRoot(event.entered, target);
    for (Ref<Node> node : std::exchange(event.hovered, {})) {
        if (Pointer::isWithin(shared, node)) {
            event.hovered.add(node);
        } else {
            send<PointerExitHandler>(node, event);
        }
    }
    // Changed between the two rounds, so exit handlers still see the old target.
    event.entered = target;
    List<Ref<Node>> path;  // gathered first: a handler may move or destroy nodes
    for (Ref<Node> node = target; node && node != shared; node = node->parent()) path.add(node);
    for (Ref<Node> node : path) {
        event.hovered.add(node);
        send<PointerEnterHandler>(node, event);
    }
}

}  // namespace vq
