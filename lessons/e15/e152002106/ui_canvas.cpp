/*
 * Puts the canvas into its resting look and moves the lesson one state back when the previous
 * button is clicked.
 */
#include "lessons/e15/e152002106/ui_canvas.h"

namespace vq::app::e152002106 {

void UI_Canvas::HideStateUI() {
    hide(UI_Title, UI_Marker, UI_p08);
    show(UI_p08_Title);
    hide(UI_p08_Bottom, UI_p10);
    show(UI_p10_Title, UI_p10_Bottom);
    hide(UI_p10_Bottom_1, UI_p11, UI_p11_Bottom, UI_p12, UI_p12_Bottom, UI_p13, UI_p13_Bottom, UI_p14, UI_p14_Bottom,
         UI_p15, UI_p15_Bt, UI_TouchBlock);
    resetNA();
}

void UI_Canvas::OnClickPrev() {
    const auto machine = Main::Instance()->StateMachine();
    const ContentStates now = machine->CurrentState();
    if (now == ContentStates::MARKER) return;
    // Both go to MARKER explicitly; the subtraction below serves the remaining states and relies
    // on their enum values being consecutive.
    if (now == ContentStates::INTRO || now == ContentStates::P08) return machine->ChangeState(ContentStates::MARKER);
    machine->ChangeState(ContentStates(int(now) - 1));  // each step leads back to the one before it
}

}  // namespace vq::app::e152002106
