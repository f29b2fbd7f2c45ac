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

}  // namespace vq::app::c000300116
