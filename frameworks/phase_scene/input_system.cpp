/*
 * Polls the pointer once a frame and turns it into named events sent through JEventHandler. The
 * public positions and the movement are updated before the drag event goes out, so a handler can
 * read them from Instance.
 */
#include "frameworks/phase_scene/input_system.h"

#include "frameworks/phase_scene/event_handler.h"

namespace vq::app::phase_scene {

bool JInputSystem::IsPointerOverUIObject(Vec2 point) {
    return EventSystem::current() && !EventSystem::current()->raycastAll(point).empty();
}

void JInputSystem::update() {
    _touchPosition = Input::mousePosition();
    const bool isPressed = Input::mouseDown() || Input::mouseHeld() || Input::mouseUp();
    // Skips the whole frame, so a release over the interface raises neither click nor up.
    if (isPressed && IsPointerOverUIObject(_touchPosition)) return;

    if (Input::mouseDown()) {
        _pretouchPosition = _touchDownPosition = _touchPosition;
        JEventHandler::ExecuteEvent("OnEvent_TouchDown");
    }
    _touchMovement = Vec2::zero;
    if (Input::mouseHeld()) {
        _touchMovement = _touchPosition - _pretouchPosition;
        _pretouchPosition = _touchPosition;
        if (_touchMovement.length() > 0) JEventHandler::ExecuteEvent("OnEvent_TouchDrag");
    }
    if (Input::mouseUp()) {
        // A click needs the exact pixel of the press: down at (100, 200) and up at (101, 200)
        // raises "OnEvent_TouchUp".
        JEventHandler::ExecuteEvent(_touchPosition == _touchDownPosition ? "OnEvent_TouchClick" : "OnEvent_TouchUp");
    }
}

}  // namespace vq::app::phase_scene
