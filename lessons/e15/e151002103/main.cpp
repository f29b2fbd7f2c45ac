/*
 * Sets up a map of eight places with their clips and corner pins, and shows the guide only while
 * no pin is chosen.
 */
#include "lessons/e15/e151002103/lesson.h"

namespace vq::app::e151002103 {

void UI_Canvas_2D::wake() {
    UI_Navi_Pin_List = {Pin_0, Pin_1, Pin_2, Pin_3, Pin_4, Pin_5, Pin_6, Pin_7};
    RegionCanvas::wake();
}

UI_VR_Lobby::UI_VR_Lobby() {
    // The order must match the corner pins: a place's index is its selectIndex, so "sumjin", at
    // index 4, goes with Pin_4.
    regions = {
        {"hantan", {-0.32f, -0.63f, 15}, "e151002103_hantangang.mp4"},
        {"han", {-2.12f, -2.02f, 15}, "e151002103_hangang.mp4"},
        {"seohae", {-4.14f, -8.8f, 12}, "e151002103_seohae.mp4"},
        {"kimjae", {-2.68f, -6.8f, 13}, "e151002103_kimjae.mp4"},
        {"sumjin", {1.47f, -8.91f, 12}, "e151002103_sumjingang.mp4"},
        {"hanryo", {1.36f, -9.22f, 12}, "e151002103_hanryo.mp4"},
        {"ulsan", {3.63f, -0.37f, 13}, "e151002103_ulsan.mp4"},
        {"sunam", {2.45f, -2.04f, 13}, "e151002103_sunam.mp4"},
    };
    preparesDuringFlight = true;
}

void UI_VR_Lobby::update() {
    if (guide) guide->setActive(selectIndex == -1);
}

}  // namespace vq::app::e151002103
