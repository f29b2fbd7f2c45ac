/*
 * Declares a rock viewer whose state is three numbers: place, color_index and step. The public
 * methods change them and redraw from the node lists. wake() connects the buttons and sliders to
 * their handlers, so those four references must be set before it runs.
 */
#pragma once

#include "frameworks/marker_kit/numbers/sliders.h"

namespace vq::app::m210001014 {

using namespace marker_kit;

/// Two places, volcanic and plutonic: a colour slider chooses the rock, and zoom buttons step through three views.
class Manager_m210001014 : public Component {
public:
    Ref<Node> ZoomButtons;
    Nodes VolcanicRocks, PlutonicRocks;  ///< by colour
    // Each list holds the views of one step, indexed by colour like the rocks, so one color_index
    // serves the rock and its three views.
    Nodes VolcanicZoomStep0s, PlutonicZoomStep0s, VolcanicZoomStep1s, VolcanicZoomStep2s, PlutonicZoomStep1s,
        PlutonicZoomStep2s;
    Ref<Button> ZoomMinusButton, ZoomPlusButton;
    Ref<SliderController_O> SliderControllerVolcanic, SliderControllerPlutonic;

    void GoVolcanic();
    void GoPlutonic();
    void GoToScene1();
    void ClickMinusButton();
    void ClickPlusButton();
    void OnSliderEventVolcanic(int index);
    void OnSliderEventPlutonic(int index);
    void ShowVolcanicRock();
    void ShowPlutonicRock();
    void ShowVolcanicZoom();
    void ShowPlutonicZoom();
    void HideVolcanicZooms();
    void HidePlutonicZooms();

private:
    void wake() override;
    static void showOnly(const Nodes& nodes, int index);
    const Nodes& stepViews(bool plutonic) const;

    int place = 0;  ///< 0 volcanic, 1 plutonic
    // Taken from the slider unchecked; showOnly and the hasIndex tests cope with a value outside
    // the lists.
    int color_index = 0;
    // 0 to 2; a newly chosen colour returns it to 0.
    int step = 0;

    VQ_EXPOSE(Manager_m210001014, ZoomButtons, VolcanicRocks, PlutonicRocks, VolcanicZoomStep0s, PlutonicZoomStep0s,
              VolcanicZoomStep1s, VolcanicZoomStep2s, PlutonicZoomStep1s, PlutonicZoomStep2s, ZoomMinusButton,
              ZoomPlusButton, SliderControllerVolcanic, SliderControllerPlutonic, GoVolcanic, GoPlutonic, GoToScene1,
              ClickMinusButton, ClickPlusButton, OnSliderEventVolcanic, OnSliderEventPlutonic, ShowVolcanicRock,
              ShowPlutonicRock, ShowVolcanicZoom, ShowPlutonicZoom, HideVolcanicZooms, HidePlutonicZooms)
};

}  // namespace vq::app::m210001014
