#pragma once

#include "frameworks/event_graph/actions/dialog.h"
#include "frameworks/job_activities/lobby_robot.h"

/// The guide who speaks the lesson's lines, and moves while it speaks.
namespace vq::app::c000300117 {

using event_graph::GameEvent;

/// The guide's gestures: a line queues them, and its end brings the guide back to rest.
class ZoveDialogAction : public job_activities::LobbyRobotAction {
public:
    /// The scene's guide, or none.
    static Ref<ZoveDialogAction> Instance();

private:
    static inline Ref<ZoveDialogAction> _Instance;

    VQ_EXPOSE(ZoveDialogAction)
};

/// Hands a line's "ZoveAction" to the guide before the voice starts, and rests the guide at the line's end.
class Action_Dialog : public event_graph::Action_Dialog {
public:
    void OnActionEnd(GameEvent& gameEvent) override;

protected:
    void readField(const event_graph::XMLData& data) override;

    VQ_EXPOSE(Action_Dialog)
};

}  // namespace vq::app::c000300117
