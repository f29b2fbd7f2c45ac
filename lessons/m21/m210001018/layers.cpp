/*
 * The bar's value sets a layer's local depth on every update, leaving x and y alone. A reset
 * returns to the position read when the component started.
 */
#include "lessons/m21/m210001018/layers.h"

namespace vq::app::m210001018 {

void Slider_Position_Controller_m210001018::GetStartPoint() {
    startPosition = earth_alph_plan_2d_objdect;
    startLocalPosition = earth_alph_plan_2d_objdect->localPosition();
}

void Slider_Position_Controller_m210001018::ChageZposition() {
    // With the default factor 0.2, a bar at 0.5 gives depth 0.1.
    posZvalue = ui_slider->value() * sliderMultifValue;
    const Vec3 at = earth_alph_plan_2d_objdect->localPosition();
    earth_alph_plan_2d_objdect->setLocalPosition(Vec3(at.x, at.y, posZvalue));
}

void Slider_Position_Controller_m210001018::SetStartPoint() {
    // The bar goes back too, or the next update would pull the layer out again.
    ui_slider->setValue(0);
    // Back where it started in its parent, wherever that parent stands.
    earth_alph_plan_2d_objdect->setLocalPosition(startLocalPosition);
}

void Slider_Button_Enable_Manager_m210001018::EnableSlideBtn(int index) {
    for (int i = 0; i < slide_btn_array.size(); ++i) {
        // An index outside the list, such as -1, hides every button.
        if (slide_btn_array[i]) slide_btn_array[i]->setActive(i == index);
    }
}

void Slider_Button_Enable_Manager_m210001018::ResetSliderValue() {
    for (Ref<Slider_Position_Controller_m210001018> slider : slider_array) {
        if (slider) slider->SetStartPoint();
    }
}

}  // namespace vq::app::m210001018
