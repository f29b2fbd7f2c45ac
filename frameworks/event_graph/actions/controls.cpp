/*
 * Switches an interactive object or sets the controller's mode, and ends the game event within the
 * same call. The event ends even when the reference yields no component, so neither action waits
 * for its object to appear.
 */
#include "frameworks/event_graph/actions/controls.h"

namespace vq::app::event_graph {

void Action_InteractiveActionEnable::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    if (const auto target = actionReference.get<Interactive_ActionObject>()) target->SetEnable(isEnableAction);
    gameEvent.OnEndEvent(true);
}

void Action_SetControllerType::OnActionStart(GameEvent& gameEvent) {
    using Mode = VRControllerEvent::EventType;
    isStartAction = true;
    if (const auto hub = controllerReference.get<VRControllerEvent>()) {
        if (eventType == Mode::None) hub->SetControllerEventTypeNone();
        if (eventType == Mode::Teleport) hub->SetControllerEventTypeTeleport();
        if (eventType == Mode::Action) hub->SetControllerEventTypeAction();
    }
    gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::event_graph
