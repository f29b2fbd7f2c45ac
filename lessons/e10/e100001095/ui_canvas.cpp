/*
 * Fills and shows the lesson's text panels and lights the current time of day, for the states and
 * Models to call.
 */
#include "lessons/e10/e100001095/ui_canvas.h"

namespace vq::app::e100001095 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    // The readings start empty, whatever text the scene holds for them.
    clearReadings();
}

void UI_Canvas::instruct(const String& text) {
    Txt_Des_Mission->setText(text);
    show(UI_Des_Mission);
}

void UI_Canvas::warn(const String& text) {
    Txt_Warnning->setText(text);
    show(UI_Warnning);
}

void UI_Canvas::clearReadings() {
    Txt_Godo->setText("");
    Txt_Cm->setText("");
}

void UI_Canvas::highlightTime(int index) {
    for (int time = 0; time < Img_Quiz_Step.size(); ++time) Img_Quiz_Step[time]->child(0)->setActive(time == index);
}

}  // namespace vq::app::e100001095
