#pragma once

#include "frameworks/event_graph/actions/motion.h"

namespace vq::app::c000300116 {

using event_graph::GameEvent;

/// Puts an object on another. With `useRelativeRotation` the pupil's rig also takes the destination's heading, and
/// the head's own turn is taken out of it, so that the view looks along that heading.
class Action_TeleportToObject : public event_graph::Action_TeleportToObject {
public:
    bool useRelativeRotation = true;

    void OnActionUpdate(GameEvent& gameEvent) override;
    Shared<event_graph::Action_Base> Clone() const override;

    VQ_EXPOSE(Action_TeleportToObject, useRelativeRotation)
};

/// Sends a running walk along a path on from another segment: towards anchor `p2` from the one before, `normalDistance`
/// of the way along. Anchors are counted from 0.
class Action_SetMoveByBezierCurve : public event_graph::Action_Base {
public:
    Ref<GameEvent> setTarget;  ///< whose action is the walk
    int p2 = 1;
    float normalDistance = 0;

    /// Logs the walk's segment before and after. An anchor that the path lacks leaves the walk's anchor ahead as it is.
    static void SetCurve(event_graph::Action_MoveByBezierCurve& walk, int p2, float normalDistance);
    event_graph::ActionType GetActionType() const override { return event_graph::ActionType::SetMoveByBezierCurve; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_SetMoveByBezierCurve, setTarget, p2, normalDistance)
};

}  // namespace vq::app::c000300116
