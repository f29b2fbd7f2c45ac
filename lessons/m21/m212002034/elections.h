#pragma once

#include "frameworks/event_task/tour_game_manager.h"

namespace vq::app::m212002034 {

/// The vote at the polling station in seven scenes: the way in, the station, the identity check, the ballot handed
/// over, the stamp, the ballot box and the end.
using event_task::EventList;

class DovelGameManager : public event_task::DovelTourGameManager {
public:
    DovelGameManager();

    void InitData() override;

private:
    /// Rig to the point, the page, the environment and the ambience, behind a fade-in.
    void addOpening(EventList& list, int scene, const String& point);
    void addClosing(EventList& list) { list.add(task(GetFadeOut(1.5f))); }

    VQ_EXPOSE(DovelGameManager)
};

}  // namespace vq::app::m212002034
