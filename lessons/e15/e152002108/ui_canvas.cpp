#include "lessons/e15/e152002108/ui_canvas.h"

namespace vq::app::e152002108 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMenuButton();
}

void UI_Canvas::redo() {
    models().Wrestling_Puzzle->hide();
    models().Reset_Arrangement();
}

void UI_Canvas::InitMenuButton() {
    onClickWithEffect(Btn_Wrestling_Start, [] { changeState(ContentStates::WRESTLING_SHOW_IMAGE); });
    onClickWithEffect(Btn_Explanation_Start, [this] {
        showStep(models().Wrestling_03_Arrow, models().Wrestling_03_Collider, true);
        Btn_Explanation_Start->node().hide();
    });
    onClickWithEffect(Btn_Arrangement, [this] {
        models().Wrestling_Puzzle->show();
        hide(Btn_Arrangement, Btn_ReArrangement);
        show(Btn_ReArrangement_1, Btn_Next);
    });
    onClickWithEffect(Btn_ReArrangement, [this] {
        redo();
        hide(Btn_ReArrangement, Btn_ReArrangement_1, Btn_Arrangement);
    });
    onClickWithEffect(Btn_ReArrangement_1, [this] {
        redo();
        hidePuzzleButtons();
    });
    onClickWithEffect(Btn_Next, [] { changeState(ContentStates::WRESTLING_REPLAY); });
}

}  // namespace vq::app::e152002108
