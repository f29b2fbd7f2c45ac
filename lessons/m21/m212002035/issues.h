#pragma once

#include "frameworks/event_task/tour_game_manager.h"

namespace vq::app::m212002035 {

using event_task::EventList;

/// The hub and the two places of the local issues: each view is one short list that ends with its buttons on view,
/// and the pupil's choices move between them.
class DovelGameManager : public event_task::DovelTourGameManager {
public:
    DovelGameManager();

    void InitData() override;

private:
    /// The rig to the view's point behind a fade-in, and the view's environment alone.
    void addOpening(EventList& list, int view, int environment);

    VQ_EXPOSE(DovelGameManager)
};

}  // namespace vq::app::m212002035
