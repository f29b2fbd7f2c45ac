/*
 * Drives a rock viewer from slider and button events. Picking a colour in either place sends step
 * back to 0 and redraws both the rock and its zoom view, while the plus and minus buttons change
 * only the zoom view. The two buttons are shared, so place decides which rock type they act on;
 * GoVolcanic and GoPlutonic set it on entry.
 */
#include "lessons/m21/m210001014/rocks.h"

namespace vq::app::m210001014 {

void Manager_m210001014::wake() {
    ZoomMinusButton->onClick.add({this, &Manager_m210001014::ClickMinusButton});
    ZoomPlusButton->onClick.add({this, &Manager_m210001014::ClickPlusButton});
    SliderControllerVolcanic->OnEvent.add({this, &Manager_m210001014::OnSliderEventVolcanic});
    SliderControllerPlutonic->OnEvent.add({this, &Manager_m210001014::OnSliderEventPlutonic});
}

// An index outside the list matches no node, so all of them are hidden.
void Manager_m210001014::showOnly(const Nodes& nodes, int index) {
    for (int i = 0; i < nodes.size(); ++i) setActiveIfSet(nodes[i], i == index);
}

const Nodes& Manager_m210001014::stepViews(bool plutonic) const {
    // Static because the function returns a reference, which must outlive the call.
    static const Nodes none;
    if (step == 0) return plutonic ? PlutonicZoomStep0s : VolcanicZoomStep0s;
    if (step == 1) return plutonic ? PlutonicZoomStep1s : VolcanicZoomStep1s;
    if (step == 2) return plutonic ? PlutonicZoomStep2s : VolcanicZoomStep2s;
    return none;
}

void Manager_m210001014::GoVolcanic() {
    place = 0;
    color_index = 0;
    step = 0;
    ZoomButtons->show();
    ShowVolcanicRock();
    ShowVolcanicZoom();
}

void Manager_m210001014::GoPlutonic() {
    place = 1;
    color_index = 0;
    ZoomButtons->show();
    // Also sets step to 0, so a step left over from the volcanic place does not carry over.
    ShowPlutonicRock();
    ShowPlutonicZoom();
}

void Manager_m210001014::ShowVolcanicRock() {
    step = 0;
    ShowVolcanicZoom();
    showOnly(VolcanicRocks, color_index);
}

void Manager_m210001014::ShowPlutonicRock() {
    step = 0;
    ShowPlutonicZoom();
    showOnly(PlutonicRocks, color_index);
}

void Manager_m210001014::ShowVolcanicZoom() {
    // The view on screen may belong to another step or colour, so all three lists are cleared
    // before one view is shown.
    HideVolcanicZooms();
    const Nodes& views = stepViews(false);
    if (views.hasIndex(color_index)) setActiveIfSet(views[color_index], true);
}

void Manager_m210001014::ShowPlutonicZoom() {
    HidePlutonicZooms();
    const Nodes& views = stepViews(true);
    if (views.hasIndex(color_index)) setActiveIfSet(views[color_index], true);
}

void Manager_m210001014::HideVolcanicZooms() {
    for (const Nodes* views : {&VolcanicZoomStep0s, &VolcanicZoomStep1s, &VolcanicZoomStep2s})
        setAllActive(*views, false);
}

void Manager_m210001014::HidePlutonicZooms() {
    for (const Nodes* views : {&PlutonicZoomStep0s, &PlutonicZoomStep1s, &PlutonicZoomStep2s})
        setAllActive(*views, false);
}

void Manager_m210001014::ClickMinusButton() {
    // Together with the check in ClickPlusButton this keeps step within 0 to 2. With step 2 and
    // colour 1 in the volcanic place, one click shows VolcanicZoomStep1s[1].
    if (step == 0) return;
    --step;
    place == 1 ? ShowPlutonicZoom() : ShowVolcanicZoom();
}

void Manager_m210001014::ClickPlusButton() {
    if (step == 2) return;
    ++step;
    place == 1 ? ShowPlutonicZoom() : ShowVolcanicZoom();
}

void Manager_m210001014::OnSliderEventVolcanic(int index) {
    color_index = index;
    ShowVolcanicRock();
}

void Manager_m210001014::OnSliderEventPlutonic(int index) {
    color_index = index;
    ShowPlutonicRock();
}

void Manager_m210001014::GoToScene1() {
    setAllActive(VolcanicRocks, false);
    setAllActive(PlutonicRocks, false);
    HideVolcanicZooms();
    HidePlutonicZooms();
    ZoomButtons->hide();
}

}  // namespace vq::app::m210001014
