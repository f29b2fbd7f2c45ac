/*
 * Declares two actions that find their object through a scene reference and act once, when their
 * event starts.
 */
#pragma once

#include "frameworks/event_graph/hands/pressables.h"

namespace vq::app::event_graph {

// Passes isEnableAction to the referenced Interactive_ActionObject; left at its default, the
// action disables it.
class Action_InteractiveActionEnable : public Action_Base {
public:
    SceneReference actionReference;
    bool isEnableAction = false;

    ActionType GetActionType() const override { return ActionType::InteractiveActionEnable; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_InteractiveActionEnable, actionReference, isEnableAction)
};

// Sets the referenced VRControllerEvent to the mode in eventType, which is None unless the scene
// sets another.
class Action_SetControllerType : public Action_Base {
public:
    SceneReference controllerReference;
    VRControllerEvent::EventType eventType = VRControllerEvent::EventType::None;

    ActionType GetActionType() const override { return ActionType::SetControllerType; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_SetControllerType, controllerReference, eventType)
};

}  // namespace vq::app::event_graph
