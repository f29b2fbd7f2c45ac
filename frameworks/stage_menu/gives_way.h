#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// On a board low on the view, on a canvas that the camera carries, with a group: it fades out while the menu at the
/// feet, a world canvas, lies across it in the view, so that the pupil who looks down part of the way sees the menu
/// come up whole, not from under the board, and comes back as the menu leaves it.
class GivesWayToMenu : public Component {
public:
    Ref<UiRect> menu;

private:
    void lateUpdate() override;

    VQ_EXPOSE(GivesWayToMenu, menu)
};

}  // namespace vq::app::stage_menu
