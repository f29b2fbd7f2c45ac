#include "frameworks/stage_menu/gaze_input.h"

namespace vq::app::stage_menu {

void CustomVizoPointerInputModule::releaseMouse(PointerEvent& event) {
    const Ref<Node> clicked = Pointer::findHandler<PointerClickHandler>(event.hit.node);
    const bool clicks = event.eligibleForClick && clicked && clicked == event.pressed;
    if (clicks && !Gyroscope::isSupported() && Input::mousePosition() != event.pressPosition) {
        event.eligibleForClick = false;                        // neither a click nor a drop
    } else if (!clicks && event.dragged && !event.dragging) {  // a drag under way is dropped by the release
        Pointer::sendUpwards<DropHandler>(event.hit.node, event);
    }
    release(event);
}

}  // namespace vq::app::stage_menu
