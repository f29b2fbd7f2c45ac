/*
 * Connects the lesson's buttons to state changes and to the puzzle board. The handlers are
 * registered once from wake, after the base class has done its own; they act on Models and switch
 * the puzzle buttons between the stage before confirming and the stage after it.
 */
#include "lessons/e15/e152002108/ui_canvas.h"

namespace vq::app::e152002108 {

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    InitMenuButton();
}

void UI_Canvas::showFinishedPicture(bool shown) {
    // The line above the board asks for the pieces; over the finished picture it has nothing left to ask.
    models().Wrestling_Puzzle->setActive(shown);
    // The guide is looked up on every call and may be absent; the picture is switched either way.
    if (const Ref<Node> guide = models().Wrestling_BackGround->find("Puzzle_Guide")) guide->setActive(!shown);
}

void UI_Canvas::redo() {
    showFinishedPicture(false);
    models().Reset_Arrangement();
}

void UI_Canvas::InitMenuButton() {
    onClickWithEffect(Btn_Wrestling_Start, [] { changeState(ContentStates::WRESTLING_SHOW_IMAGE); });
    onClickWithEffect(Btn_Explanation_Start, [this] {
        // The touch chain starts at group 3, the same group that reveal brings in first.
        showStep(models().Wrestling_03_Arrow, models().Wrestling_03_Collider, true);
        Btn_Explanation_Start->node().hide();
    });
    onClickWithEffect(Btn_Arrangement, [this] {
        showFinishedPicture(true);
        // Confirming swaps the button pair: confirm and first redo go, second redo and next come.
        hide(Btn_Arrangement, Btn_ReArrangement);
        show(Btn_ReArrangement_1, Btn_Next);
    });
    onClickWithEffect(Btn_ReArrangement, [this] {
        redo();
        hide(Btn_ReArrangement, Btn_ReArrangement_1, Btn_Arrangement);
    });
    onClickWithEffect(Btn_ReArrangement_1, [this] {
        redo();
        // Redo after confirming also takes away the next button, so the puzzle cannot be left
        // through it while the pieces are being placed again.
        hidePuzzleButtons();
    });
    onClickWithEffect(Btn_Next, [] { changeState(ContentStates::WRESTLING_REPLAY); });
}

}  // namespace vq::app::e152002108
