/*
 * Fills the corner map's pins, then narrates "07" at the first showing and "18" once all isClear
 * flags are set.
 */
#include "lessons/e15/e151002102/lesson.h"

namespace vq::app::e151002102 {

void UI_Canvas_2D::wake() {
    UI_Navi_Pin_List = {Pin_East, Pin_West, Pin_South};
    RegionCanvas::wake();
}

void UI_VR_Lobby::onShownAgain() {
    // The first showing returns early, so "18" waits for a later one.
    if (!isStart) {
        narrate("07");
        isStart = true;
        return;
    }
    if (!isEnd && std::ranges::all_of(isClear, std::identity{})) {
        narrate("18");
        isEnd = true;
    }
}

}  // namespace vq::app::e151002102
