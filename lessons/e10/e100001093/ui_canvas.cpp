/*
 * Drives the lesson's clicks: naming the parts, choosing the eye and matching each beaker to its
 * reading. wake builds the tables parts_ and beakers_ and hangs the handlers on their buttons; the
 * states then switch groups of buttons on and off, and the handlers record progress in the tables'
 * flags. A beaker goes from measure through the column's two moves to its answer, and from there
 * to acceptAnswer or rejectAnswer. Buttons are switched off before every wait, so that a second
 * click cannot start a second chain of callbacks.
 */
#include "lessons/e10/e100001093/ui_canvas.h"

#include "lessons/e10/e100001093/models.h"

namespace vq::app::e100001093 {

namespace {

/// The column's height in the room's air.
constexpr float restingHeight = 0.005998f;

}  // namespace

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    // Both tables must be filled before InitMenuButton, which loops over them to add the handlers.
    parts_ = {{Btn_Part_Name1, Name_Account1}, {Btn_Part_Name2, Name_Account2}, {Btn_Part_Name3, Name_Account3}};
    // Each row gives the delay, the height of the first move and the final height. With two
    // seconds a move, the first beaker takes four seconds and the second, with its delay, five.
    beakers_ = {{Btn_Beaker_1, Btn_Beaker_Answer1, 0, 0.00761f, 0.007739f},
                {Btn_Beaker_2, Btn_Beaker_Answer2, 1, 0.006592f, 0.006651f}};
    InitMenuButton();
}

void UI_Canvas::update() {
    thermometerArrow_.keepSliding(Arrow_Alcohol);
    beakerArrow_.keepSliding(Arrow_Beaker);
}

void UI_Canvas::InitMenuButton() {
    for (int index = 0; index < parts_.size(); ++index) {
        parts_[index].button->onClick.add([this, index] {
            // Set before Check_Name_Click, so that the click on the last name counts itself.
            parts_[index].isClicked = true;
            playClick();
            Check_Name_Click();
            show(parts_[index].account);
        });
    }
    for (const Ref<Button> eye : eyes()) eye->onClick.add([this, eye] { chooseEye(eye); });
    for (int index = 0; index < beakers_.size(); ++index) {
        beakers_[index].button->onClick.add([this, index] { measure(index); });
        beakers_[index].answer->onClick.add([this, index] {
            hide(models().Obj_Beaker);
            disable(Btn_Beaker_Answer1, Btn_Beaker_Answer2);
            // The answer is right if its own beaker has been measured: after measuring beaker 1,
            // answer 1 is accepted and answer 2, whose flag is still false, is rejected.
            beakers_[index].isMeasured ? acceptAnswer(index) : rejectAnswer(index);
        });
    }
    Btn_ReStart->onClick.add([this] { restartFrom(ContentStates::ALCOHOL_PROBLEM); });
    Btn_First->onClick.add([this] { restartFrom(ContentStates::ALCOHOL_SETUP); });
}

void UI_Canvas::restartFrom(ContentStates state) {
    playClick();
    changeState(state);
    hide(ReStartMenu);
}

void UI_Canvas::OnClickPrev() {
    // There the tracker would stop with nothing left to start it again.
    if (isInState(ContentStates::MARKER)) return;
    models().isStartMission = false;
    ImageTrackControl::Instance()->StopTacking();
    SetDefaultButton(false);

    // Whatever the step's waits would have moved on or taken away.
    Timer::Instance()->Stop();
    models().clearAway();
    hide(UI_Menu_Alcohol_2, UI_Detail_Alcohol_4, UI_Detail_Alcohol_5, UI_Detail_Alcohol_6, UI_Account_1, UI_Account_2,
         UI_Warning_Alchohl_1, UI_Excellent_Img);
    // The Exit of ALCOHOL_PROBLEM hides the eyes but does not stop their glow, which otherwise
    // ends only with a choice.
    glowEyes(false);
    for (const Ref<Button> eye : eyes()) hide(eye->node().child(1));
    for (const Beaker& beaker : beakers_) hide(beaker.answer->node().child(1), beaker.answer->node().child(2));

    // Comes last, after the timers have been stopped and the instruments cleared.
    changeState(ContentStates::MARKER);
}

void UI_Canvas::Btn_Menu_Interactable(bool on) {
    for (const Part& part : parts_) part.button->interactable = on;
}

void UI_Canvas::Check_Name_Click() {
    if (!parts_.all([](const Part& part) { return part.isClicked; })) return;
    playEffect("Sound_EF_Success");
    // Keeps further clicks from starting the timer again, which would change the state twice.
    Btn_Menu_Interactable(false);
    // The last name's account stays on view for these three seconds; ReSet_Btn_Menu1 hides it on
    // the step's Exit.
    startTimer(3, [] { changeState(ContentStates::ALCOHOL_METHOD_USE); });
}

void UI_Canvas::ReSet_Btn_Menu1() {
    for (Part& part : parts_) {
        hide(part.account);
        part.isClicked = false;
    }
}

void UI_Canvas::glowEyes(bool on) {
    for (const Ref<Button> eye : eyes()) {
        const Ref<ImgPoint> glow = eye->node().get<ImgPoint>();
        on ? glow->RunGlow() : glow->StopGlow();
    }
}

void UI_Canvas::chooseEye(Ref<Button> eye) {
    const Ref<Node> mark = eye->node().child(1);
    playClick();
    show(mark);
    Eye_Btn_Interactable(false);
    glowEyes(false);
    // A wrong eye keeps its mark during narration 14, and then all three may be chosen again. Only
    // the second leads on.
    if (eye != Btn_Eye2) {
        return tell(14, [this, mark] {
            Eye_Btn_Interactable(true);
            hide(mark);
            glowEyes(true);
        });
    }
    show(UI_Excellent_Img);
    tell(13, [this, mark] {
        hide(mark, UI_Excellent_Img);
        Eye_Btn_Interactable(true);
        changeState(ContentStates::BEAKER_PROBLEM);
    });
}

void UI_Canvas::Beaker_Btn_Interactable(bool on) {
    for (const Beaker& beaker : beakers_) beaker.button->interactable = beaker.answer->interactable = on;
}

void UI_Canvas::Beaker_Click_ReSet() {
    for (Beaker& beaker : beakers_) beaker.isMeasured = beaker.isAnswered = false;
}

void UI_Canvas::measure(int index) {
    playClick();
    Beaker_Btn_Interactable(false);
    show(models().Obj_Beaker);
    hide(beakers_[index].button);

    // Runs when the column has come to rest. An answer already given stays off, so for the last
    // beaker only the right answer can be clicked.
    const auto offerAnswers = [this, index] {
        beakers_[index].isMeasured = true;
        for (const Beaker& beaker : beakers_) beaker.answer->interactable = !beaker.isAnswered;
    };
    // Holds copies of the row and of offerAnswers, because the inner callback runs after this
    // function has returned. The flags are still set in beakers_ itself, through the index.
    const auto rise = [beaker = beakers_[index], offerAnswers] {
        models().moveColumn(beaker.nearHeight, [=] { models().moveColumn(beaker.finalHeight, offerAnswers); });
    };
    beakers_[index].delay > 0 ? startTimer(beakers_[index].delay, rise) : rise();
}

void UI_Canvas::acceptAnswer(int index) {
    playEffect("Sound_EF_Success");
    show(beakers_[index].answer->node().child(1));
    // Has to be set before the check below, and stays set until the step's Exit.
    beakers_[index].isAnswered = true;
    startTimer(0.5f, [this, index] {
        hide(beakers_[index].answer->node().child(1), beakers_[index].button);
        // 1 - index turns 0 into 1 and 1 into 0, so this holds for exactly two beakers.
        const Beaker& other = beakers_[1 - index];
        // With both answered the column stays at its last reading. Otherwise it sinks for two
        // seconds before the other beaker can be clicked, so each measurement starts from rest.
        if (other.isAnswered) return;
        models().moveColumn(restingHeight, [next = other.button] {
            show(next);
            enable(next);
        });
    });
    if (!beakers_[1 - index].isAnswered) return;
    show(UI_Excellent_Img);
    tell(16, [this] {
        hide(UI_Excellent_Img, UI_Alchohl_ZoomImg);
        show(ReStartMenu);
    });
}

void UI_Canvas::rejectAnswer(int index) {
    const Ref<Node> mark = beakers_[index].answer->node().child(2);
    playEffect("Sound_EF_Fail");
    show(mark);
    startTimer(0.5f, [this, mark] {
        hide(mark);
        // If beaker 1 kept its flag and beaker 2 were measured next, both answers would be
        // accepted.
        for (Beaker& beaker : beakers_) beaker.isMeasured = false;
        tell(17);
        models().moveColumn(restingHeight, [this] {
            // Both beakers can come back, since a wrong answer is possible only while neither has
            // been answered.
            show(Btn_Beaker_1, Btn_Beaker_2);
            enable(Btn_Beaker_1, Btn_Beaker_2);
        });
    });
}

}  // namespace vq::app::e100001093
