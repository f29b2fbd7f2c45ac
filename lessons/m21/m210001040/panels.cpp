/*
 * Poses panels from the positions and scales recorded at wake, so changes never add up between
 * touches. Each touch is compared with prvIndex to choose between enlarging and resetting.
 */
#include "lessons/m21/m210001040/panels.h"

namespace vq::app::m210001040 {

void TransformChanger_m210001040::SetTransform() {
    POPUP_POTION_START = List<Vec3>();
    POPUP_SCALE_START = List<Vec3>();
    for (Ref<Node> panel : POPUP_TRANSFOMR) {
        POPUP_POTION_START.add(panel->localPosition());
        POPUP_SCALE_START.add(panel->localScale());
    }
}

void TransformChanger_m210001040::ChangeScale(int index) {
    if (index == prvIndex) {
        ResetTransform();
        // 10 stands for no panel, so the next touch on this one enlarges it again.
        prvIndex = 10;
        return;
    }
    for (int i = 0; i < POPUP_TRANSFOMR.size(); ++i)
        POPUP_TRANSFOMR[i]->setLocalScale(i == index ? Vec3(changeScale, changeScale, changeScale)
                                                     : POPUP_SCALE_START[i]);
    if (isFour()) ChangePosition(index);
    prvIndex = index;
}

void TransformChanger_m210001040::ChangePosition(int index) {
    // Sends the former partner home first: going from panel 1 to 2, panel 0 returns before 3
    // moves.
    for (int i = 0; i < POPUP_TRANSFOMR.size(); ++i) POPUP_TRANSFOMR[i]->setLocalPosition(POPUP_POTION_START[i]);
    changeIndex = GetZPosChangeIndex(index);
    xPos = GetXpos(changeIndex);
    POPUP_TRANSFOMR[changeIndex]->setLocalPosition(Vec3(xPos, POPUP_POTION_START[changeIndex].y, changeZPos));
}

int TransformChanger_m210001040::GetZPosChangeIndex(int index) {
    switch (index) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        default: return 0;
    }
}

// Outer partners go to a fixed x on their own side; inner ones keep their starting x.
float TransformChanger_m210001040::GetXpos(int partner) const {
    if (partner == 3) return changeXpos;
    if (partner == 0) return -changeXpos;
    return POPUP_POTION_START[partner].x;
}

// Leaves prvIndex alone, so after a switch-off the first touch on the panel last enlarged only
// resets.
void TransformChanger_m210001040::ResetTransform() {
    for (int i = 0; i < POPUP_TRANSFOMR.size() && i < POPUP_SCALE_START.size(); ++i) {
        POPUP_TRANSFOMR[i]->setLocalScale(POPUP_SCALE_START[i]);
        POPUP_TRANSFOMR[i]->setLocalPosition(POPUP_POTION_START[i]);
    }
}

}  // namespace vq::app::m210001040
