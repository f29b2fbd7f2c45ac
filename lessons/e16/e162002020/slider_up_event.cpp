/*
 * Passes a pointer release on any slider to the handlers of one shared list, called in the order
 * they were added.
 */
#include "lessons/e16/e162002020/slider_up_event.h"

#include <algorithm>

namespace vq::app {

void SliderUPEvent::Listeners::remove(const Object* owner) {
    const auto last =
        std::find_if(list_.rbegin(), list_.rend(), [owner](const auto& entry) { return entry.first == owner; });
    // The base of the next reverse iterator points at the found entry itself.
    if (last != list_.rend()) list_.erase(std::next(last).base());
}

void SliderUPEvent::Listeners::raise() const {
    // A handler may remove itself while the list is walked.
    const auto handlers = list_;
    for (const auto& [owner, handler] : handlers) handler();
}

void SliderUPEvent::onPointerUp(PointerEvent&) {
    logInfo("point up");
    OnPointerUpEvent.raise();
}

}  // namespace vq::app
