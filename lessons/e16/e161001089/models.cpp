/*
 * Arranges the models and the default button for the lesson's current state. LoadModel first hides
 * the listed models, then shows those the state needs, so the result depends little on the state
 * before. It reads the state from the state machine, which must already have changed. OnTacking
 * moves the lesson on to the menu.
 */
#include "lessons/e16/e161001089/ui_canvas.h"

namespace vq::app::e161001089 {

void Models::LoadModel() {
    StartMarker->hide();
    Table->show();
    hide(Stage_1, Stage_2_white, Stage_2_black, Stage_3, Stage_4, Stage_5, WaterPaticle, WaterBeaker,
         Stage_2_black_spoon, Stage_2_white_spoon, Stage_3_Paticle, Stage_3_Beaker, Stage_4_Paticle1, Stage_4_Paticle2,
         Stage_4_Paticle3, Stage_4_InPaticle1, Stage_4_InPaticle2, Stage_4_InPaticle3, Stage_5_Fire1, Stage_5_Fire2,
         Stage_5_Fire3, Stage_5_Paper, Stage_5_Beaker);
    // Hiding a model does not undo a move, so the cap's place is set here for every state.
    Stage_5_Cap->setLocalPosition(Vec3(0.3f, 0.93f, -4.06f));

    const ContentStates state = Main::Instance()->StateMachine()->CurrentState();
    switch (state) {
        case ContentStates::INTRO: break;
        case ContentStates::MARKER: Table->hide(); break;
        case ContentStates::MENU:
        case ContentStates::STEP2: Stage_3->show(); break;
        case ContentStates::STEP1: Stage_1->show(); break;
        case ContentStates::STEP3: Stage_4->show(); break;
        case ContentStates::CHARACTER_MENU:
            Stage_5->show();
            // The hide list above leaves out Stage_5_Hyang, so it stays as it was unless a case
            // sets it.
            Stage_5_Hyang->hide();
            break;
        case ContentStates::CHARACTER1:
            Stage_5->show();
            hide(Stage_5_Hyang, Table);
            Stage_5_Paper->show();
            // This also clears the paper's listener, so RunPaper has to come after LoadModel.
            Stage_5_Paper->get<Paper>()->InitPaper();
            break;
        case ContentStates::CHARACTER2: show(Stage_5, Stage_5_Hyang); break;
        case ContentStates::CHARACTER3:
            Stage_5->show();
            Stage_5_Beaker_Paticle->hide();
            break;
    }
    if (state == ContentStates::INTRO || state == ContentStates::MARKER) {
        ui().HideDefaultButton();
    } else {
        ui().ShowDefaultButton();
    }
}

void Models::OnTacking() {
    logInfo("*** [ Models ] OnTacking : ");
    changeState(ContentStates::MENU);
}

}  // namespace vq::app::e161001089
