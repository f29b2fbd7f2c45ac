#pragma once

#include "engine/engine.h"

namespace vq::app::event_graph {

/// A region in which the teleporter may land.
class TeleportArea : public Component {
public:
    bool canTeleport = false;
    bool usePlayerPoint = false;
    Ref<Node> playerPoint;  ///< where the player lands, wherever the aim is

    void SetCanTeleport(bool can) { canTeleport = can; }

    VQ_EXPOSE(TeleportArea, canTeleport, usePlayerPoint, playerPoint, SetCanTeleport)
};

}  // namespace vq::app::event_graph
