/*
 * Wires the lesson's buttons at wake-up and shows its texts and result panels. The plate buttons
 * drive a chain within a single state, from click to slide, pause and narration, while the back
 * button and two of the three result panels change the state.
 */
#include "lessons/e13/e131001081/ui_canvas.h"

namespace vq::app::e131001081 {

namespace {

// `then` runs after the panel is hidden. It is called even when none was given, as for
// UI_Mission_CompassResult, and so relies on an empty Callback doing nothing.
void closeWith(Ref<Button> button, Ref<Node> panel, Callback<> then = {}) {
    button->onClick.add([panel, then] {
        playClick();
        panel->hide();
        then();
    });
}

}  // namespace

void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    // Has to run once: handlers are added to onClick, so a second call would make each click act
    // twice. The plates in `models()` must be set by now, because the handlers keep the references
    // read here.
    InitMissionButton();
}

void UI_Canvas::OnClickPrev() {
    models().ResetMagicContents();
    SetDefaultButton(false);
    changeState(ContentStates::MARKER);
}

void UI_Canvas::SetMissionDes(const String& des) {
    UI_Mission_Des->setActive(!des.empty());
    if (!des.empty()) Txt_Mission_Des->setText(des);
}

void UI_Canvas::instruct(const String& des, const String& clip, Callback<> then) {
    SetMissionDes(des);
    narrate(clip, [this, then] {
        // Cleared before `then`, so that callback can put up the next text, as the first compass
        // drag does.
        SetMissionDes("");
        then();
    });
}

void UI_Canvas::InitMissionButton() {
    const Models& parts = models();
    // The next plate's button is offered once the narration that asks for it has ended.
    wirePlate(Btn_Paper, {}, parts.Obj_Magic_Sample_Paper, [this] {
        instruct(MissionDes::MissionDes_Force2, "Sound_NA_MagnetForce_2", [this] { enable(Btn_Glass); });
    });
    wirePlate(Btn_Glass, parts.Obj_Magic_Sample_Paper, parts.Obj_Magic_Sample_Glass, [this] {
        instruct(MissionDes::MissionDes_Force3, "Sound_NA_MagnetForce_3", [this] { enable(Btn_Plastic); });
    });
    wirePlate(Btn_Plastic, parts.Obj_Magic_Sample_Glass, parts.Obj_Magic_Sample_Plastic, [this] { showForceResult(); });
    wirePlate(Btn_Iron, parts.Obj_Magic_Sample_Plastic, parts.Obj_Magic_Sample_Iron, [this] { showForceResult(); });

    closeWith(Btn_Mission_ForceResult, UI_Mission_ForceResult, [] {
        models().ResetMagicContents();
        changeState(ContentStates::MARKER);
    });
    closeWith(Btn_Mission_CompassResult_1, UI_Mission_CompassResult_1,
              [] { changeState(ContentStates::MISSION_DIRECTION); });
    closeWith(Btn_Mission_CompassResult, UI_Mission_CompassResult);
}

void UI_Canvas::wirePlate(Ref<Button> button, Ref<Node> previous, Ref<Node> plate, Callback<> next) {
    button->onClick.add([button, previous, plate, next] {
        // Comes first, so a second tap can't restart the slide. `next` follows about four seconds
        // after the click: one for the slide, three for the timer.
        disable(button);
        playClick();
        // Paper is the first plate and has no previous one.
        if (previous) previous->hide();
        plate->show();
        tween::moveLocal(plate, {0, 1.948f, 0}, 1).onComplete([plate, next] {
            playEffect("Sound_EF_Success");
            // Iron ends the force as soon as it is in place; with plastic it holds through the
            // pause, until showForceResult.
            if (plate == models().Obj_Magic_Sample_Iron) models().Obj_Magic_MagneticForce->IsMagneticForce = false;
            startTimer(3, next);
        });
    });
}

void UI_Canvas::showForceResult() {
    models().Obj_Magic_MagneticForce->IsMagneticForce = false;
    playEffect("Sound_EF_Complete");
    UI_Mission_ForceResult->show();
}

}  // namespace vq::app::e131001081
