/*
 * Clears the lesson's widgets between states and works out where the back button leads from the
 * current state.
 */
#include "lessons/e15/e152002105/ui_canvas.h"

namespace vq::app::e152002105 {

// A widget left out of this fixed list keeps the visibility it had, so a new panel needs an entry
// here.
void UI_Canvas::HideStateUI() {
    hide(UI_Title, UI_Marker, UI_Step1, UI_Game_Intro, UI_Game_Intro_Bt, UI_Step2, UI_Step2_Bt, UI_Anim,
         UI_Anim_BtBackGround, UI_Anim_Bt_Brush, UI_Anim_Bt_PlaneKnife, UI_Gama, UI_Gama_Gaze, UI_Gama_GazeGuide_1,
         UI_Gama_GazeGuide_2, UI_Gama_Bt, UI_Gama_Popup, UI_Gama_Popup_Uyak_1, UI_Gama_Popup_Uyak_2, UI_Gama_TouchBlock,
         UI_Result, UI_Result_Bt);
    resetNA();
}

void UI_Canvas::OnClickPrev() {
    const auto machine = Main::Instance()->StateMachine();
    switch (machine->CurrentState()) {
        case ContentStates::MARKER: break;
        case ContentStates::GAME_INTRO:
        // Back does not retrace every step: ANIM jumps to MARKER, while RESULT goes to GAMA and
        // GAMA to ANIM.
        case ContentStates::STEP1:
        case ContentStates::ANIM: machine->ChangeState(ContentStates::MARKER); break;
        case ContentStates::GAMA: machine->ChangeState(ContentStates::ANIM); break;
        case ContentStates::RESULT: machine->ChangeState(ContentStates::GAMA); break;
        case ContentStates::INTRO:
        case ContentStates::STEP2: machine->ChangeState(ContentStates::STEP1); break;
    }
}

}  // namespace vq::app::e152002105
