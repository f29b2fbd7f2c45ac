#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m210001018 {

using marker_kit::Nodes;

/// Moves a flat layer in depth by its scroll bar.
class Slider_Position_Controller_m210001018 : public Component {
public:
    Ref<Scrollbar> ui_slider;
    Ref<Node> earth_alph_plan_2d_objdect;
    Ref<Node> startPosition;         ///< the layer itself
    float sliderMultifValue = 0.2f;  ///< depth at the bar's end
    float posZvalue = 0;

    void GetStartPoint();
    void SetStartPoint();
    void ChageZposition();

private:
    void start() override { GetStartPoint(); }
    void update() override { ChageZposition(); }

    Vec3 startLocalPosition;  // where the layer started, in its parent

    VQ_EXPOSE(Slider_Position_Controller_m210001018, ui_slider, earth_alph_plan_2d_objdect, sliderMultifValue,
              GetStartPoint, SetStartPoint, ChageZposition)
};

/// Shows one slide button at a time, and puts every slider back.
class Slider_Button_Enable_Manager_m210001018 : public Component {
public:
    Nodes slide_btn_array;
    List<Ref<Slider_Position_Controller_m210001018>> slider_array;

    void EnableSlideBtn(int index);
    void ResetSliderValue();

private:
    void onDisable() override { ResetSliderValue(); }

    VQ_EXPOSE(Slider_Button_Enable_Manager_m210001018, slide_btn_array, slider_array, EnableSlideBtn, ResetSliderValue)
};

}  // namespace vq::app::m210001018
