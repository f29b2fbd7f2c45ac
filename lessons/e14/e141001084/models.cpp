#include "lessons/e14/e141001084/models.h"

#include "lessons/e14/e141001084/ui_canvas.h"

namespace vq::app::e141001084 {

void Models::reset(const List<Ref<Box>>& weights) {
    for (const Ref<Box> weight : weights) weight->ResetObject();
}

void Models::RestModel() {
    hide(Wood0, Wood1, Wood2, Wood3, Book, Brick, Dumbel, Pot, Steal, Yarn, Quiz3Block1, Quiz3Block2);
    Pratice1Reset();
    Pratice2Reset();
    show(Board, SeeSaw::Instance());
    // A copy that stands on the beam lights its position every frame until it is gone: switched off now, it cannot
    // light it again before the end of the frame, after the states have put the positions out.
    for (const Ref<Node> each : Board->descendants()) {
        if (!contains(each->name(), Box::copyPrefix)) continue;
        each->hide();
        each->destroy();
    }
}

void Models::LoadModel() {
    RestModel();
    if (isInState(ContentStates::PRACTICE1)) {
        show(Wood1, Wood2, Wood3);
        for (const Ref<Box> source : {Wood1, Wood2, Wood3}) source->isCopy = true;
    } else if (isInState(ContentStates::PRACTICE2)) {
        show(Book, Brick, Dumbel, Pot);
    } else if (isInState(ContentStates::QUIZ1)) {
        show(Wood0, Wood1);
        Wood0->setLeft(1);
        Wood0->isDrag = false;
        Wood0->isCopy = Wood1->isCopy = false;
    } else if (isInState(ContentStates::QUIZ2)) {
        show(Steal, Yarn);
    } else if (isInState(ContentStates::QUIZ3)) {
        show(Quiz3Block1, Quiz3Block2);
    }
}

void Models::OnTacking() {
    ui().txt_Debug->setText("OnTacking");
    Camera::main()->node().setLocalPosition(cameraPosition);
    changeState(ContentStates::MENU);
}

}  // namespace vq::app::e141001084
