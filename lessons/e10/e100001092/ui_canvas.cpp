/*
 * Drives the mission as a chain of steps, from the introduction through naming, placing, zeroing
 * and weighing to the restart menu. goToStep records a step and Set_MissionSpringStep runs its
 * opening actions, often after a timer or a tween. Those actions show panels and start a
 * narration, whose callback unlocks the next input or moves on. Button handlers and Models call
 * goToStep in turn when the pupil has finished a task. A restart goes through ResetCanvas before
 * it enters a step again.
 */
#include "lessons/e10/e100001092/ui_canvas.h"

#include "lessons/e10/e100001092/models.h"

namespace vq::app::e100001092 {

// The lists must be filled before InitMenuButton, which loops over them to attach the handlers.
// The Models instance must exist by now, since masses_ takes its weights from it.
void UI_Canvas::wake() {
    state_lesson::UI_Canvas::wake();
    partButtons_ = {Btn_Spring_Part1, Btn_Spring_Part2, Btn_Spring_Part3,
                    Btn_Spring_Part4, Btn_Spring_Part5, Btn_Spring_Part6};
    partPanels_ = {UI_Spring_Part1, UI_Spring_Part2, UI_Spring_Part3,
                   UI_Spring_Part4, UI_Spring_Part5, UI_Spring_Part6};
    // The pairing here is the answer key: trySlot accepts a name only in the slot of its own
    // entry.
    matches_ = {{Btn_Spring1, Btn_Part1}, {Btn_Spring2, Btn_Part2}, {Btn_Spring3, Btn_Part3}};
    // The last two values are the targets for stretch. A heavier weight pulls the body lower and
    // the spring longer: from 30g to 50g the body drops by 0.00038 and the spring scale grows from
    // 1.247314 to 1.3254538.
    masses_ = {
        {Btn_Spring_Chu_30g, Btn_Spirng_Example_30g, models().Obj_SpringScale_Chu30g, -0.00724f, 1.247314f},
        {Btn_Spring_Chu_50g, Btn_Spirng_Example_50g, models().Obj_SpringScale_Chu50g, -0.00762f, 1.3254538f},
        {Btn_Spring_Chu_70g, Btn_Spirng_Example_70g, models().Obj_SpringScale_Chu70g, -0.00799f, 1.408705f},
    };
    InitMenuButton();
}

// Must run only once. A second call would add a second handler to the buttons, and one click would
// then open a part's panel and close it again.
void UI_Canvas::InitMenuButton() {
    for (int index = 0; index < partButtons_.size(); ++index) {
        // The index is captured by value, as the loop variable is gone by the time of the click.
        partButtons_[index]->onClick.add([this, index] { Btn_Spring_OnClickEvent(partPanels_[index]); });
    }
    for (int index = 0; index < matches_.size(); ++index) {
        matches_[index].name->onClick.add([this, index] { selectName(index); });
        matches_[index].slot->onClick.add([this, index] { trySlot(index); });
    }
    Btn_Spring_Left->onClick.add({this, &UI_Canvas::turnLeft});
    Btn_Spring_Right->onClick.add({this, &UI_Canvas::turnRight});
    Btn_3_1_Chu30g->onClick.add({this, &UI_Canvas::demonstrate});
    for (int index = 0; index < masses_.size(); ++index) {
        masses_[index].weightButton->onClick.add([this, index] { hangWeight(index); });
        masses_[index].readingButton->onClick.add([this, index] { chooseReading(index); });
    }
    // Repeats the mission from placing the scale, without the parts and the naming. Btn_First
    // begins again at Step_Start.
    Btn_ReStart->onClick.add([this] { restartFrom(SpringStep::Step_Spring_Set); });
    Btn_First->onClick.add([this] { restartFrom(SpringStep::Step_Start); });
}

void UI_Canvas::goToStep(SpringStep step) {
    // Stored before the actions run, because the log in Set_MissionSpringStep prints springStep
    // and not its argument.
    springStep = step;
    Set_MissionSpringStep(step);
}

// Returns at once, while most steps finish later in a callback. Step_Name waits for the pupil to
// open the part panels, Step_Zero_Set for the cap to be turned until the pointer is up.
void UI_Canvas::Set_MissionSpringStep(SpringStep index) {
    using enum SpringStep;
    if (index > Step_None && index <= Step_End && index != Step_Spring_Set && index != Step_Weight_Set) {
        logInfo("Spring Step : {0}", springStep);
    }
    switch (index) {
        case Step_None: break;
        case Step_Start:
            show(UI_MenuSpring1, UI_MenuSpring1_1, Magnify_Spring_Img);
            narrate("Sound_NA_Des_Spring0", [this] {
                hide(UI_MenuSpring1_1);
                goToStep(Step_Name);
            });
            break;
        case Step_Name: show(Btn_Spring_Menu1); break;
        case Step_Example_Name:
            hide(Btn_Spring_Menu1);
            startTimer(0.5f, {this, &UI_Canvas::startNaming});
            break;
        case Step_Spring_Set: startTimer(2, {this, &UI_Canvas::startPlacing}); break;
        // Entered when the scale has touched the stand. The parent moves here, while
        // onTriggerEnter has already set the scale's own position within it.
        case Step_Zero_Set:
            tween::moveLocal(models().Obj_Magnification_SpringScale, {47, -21, -90.7f}, 2)
                .onComplete({this, &UI_Canvas::startZeroing});
            break;
        case Step_Weight_Set: startTimer(2, {this, &UI_Canvas::startDemonstration}); break;
        case Step_Weight: startWeighing(); break;
        case Step_End: startTimer(2, {this, &UI_Canvas::endMission}); break;
    }
}

void UI_Canvas::startNaming() {
    hide(UI_MenuSpring1);
    show(UI_Detail_Spring_2, Btn_Spring_Menu2_1);
    BtnPartReSet();
    // trySlot hides a name once it is matched, so the names have to be shown again for a repeated
    // run.
    show(Btn_Spring1, Btn_Spring2, Btn_Spring3);
    clearSlots();
    narrate("Sound_NA_Des_Spring4", [this] {
        show(Btn_Spring_Menu2);
        hide(UI_Detail_Spring_2);
    });
}

void UI_Canvas::startPlacing() {
    hide(Magnify_Spring_Img, Btn_Spring_Menu2, Btn_Spring_Menu2_1);
    show(models().Obj_Magnification_SpringScale);
    // Keeps the scale from being dragged while the narration is still explaining the task.
    models().enableColliders(false);
    show(UI_ArrowImg, UI_Detail_Spring_2_1, UI_MenuSpring2);
    narrate("Sound_NA_Des_Spring8", [this] {
        models().enableColliders(true);
        models().Btn_Marker_SpringScale->SetButtonEnable(true);
        models().Btn_Marker_SpringScale->RunGlow();
        hide(UI_Detail_Spring_2_1);
    });
}

void UI_Canvas::startZeroing() {
    hide(UI_MenuSpring2);
    models().Obj_Spring_Cap->RunGlow();
    show(UI_Detail_Spring_3);
    narrate("Sound_NA_Des_Spring9", [this] {
        models().Obj_Spring_Cap->SetButtonEnable(true);
        hide(UI_Detail_Spring_3);
    });
    // Runs before the narration's callback, so this menu is visible while the cap is still waiting
    // to be enabled.
    show(UI_MenuSpring3);
}

void UI_Canvas::startDemonstration() {
    hide(Btn_Spring_Menu3, UI_MenuSpring3);
    show(Btn_Spring_Menu3_1, UI_MenuSpring3_1, UI_Detail_Spring_3_1);
    narrate("Sound_NA_Des_Spring8_1", [this] {
        hide(UI_Detail_Spring_3_1);
        show(UI_Detail_Spring_3_2);
        enable(Btn_3_1_Chu30g);
    });
}

void UI_Canvas::startWeighing() {
    hide(Btn_Spring_Menu3_1, UI_MenuSpring3_1);
    show(UI_MenuSpring4);
    models().Obj_SpringScale_Body->setLocalPosition({0, 0, -0.00665f});
    show(Btn_Spring_Menu4, UI_Detail_Spring_6);
    narrate("Sound_NA_Des_Spring11", [this] {
        hide(UI_Detail_Spring_6);
        show(UI_Detail_Spring_7);
        // Not on the lesson's timer, whose one callback the weighing may be using by now.
        after(3.5f, [this] {
            hide(UI_Detail_Spring_7);
            show(UI_Chu_Img);
        });
    });
}

void UI_Canvas::endMission() {
    hide(UI_Excellent_Img, UI_Chu_Img, UI_MenuSpring4, UI_Detail_Spring_5, UI_Detail_Spring_6, UI_Detail_Spring_7,
         Btn_Spring_Menu4);
    // Resets the models only. The canvas keeps its state until a restart button calls restartFrom.
    models().ResetMission();
    show(ReStartMenu);
}

void UI_Canvas::restartFrom(SpringStep step) {
    playClick();
    // Must come before goToStep: Step_Start shows Magnify_Spring_Img and UI_MenuSpring1, which the
    // reset hides.
    ResetCanvas();
    goToStep(step);
    hide(ReStartMenu);
}

// Returns the canvas and the scale's body and spring to their starting values. It neither changes
// springStep nor opens a step.
void UI_Canvas::ResetCanvas() {
    UiRect::of(*Magnify_Spring_Img).setAnchoredPosition({15, 18});
    hide(Magnify_Spring_Img, UI_Warning_Spring, UI_Chu_Img, UI_ArrowImg);
    hide(UI_Detail_Spring_1, UI_Detail_Spring_2, UI_Detail_Spring_2_1, UI_Detail_Spring_3, UI_Detail_Spring_3_1,
         UI_Detail_Spring_3_2, UI_Detail_Spring_3_3, UI_Detail_Spring_4, UI_Detail_Spring_5, UI_Detail_Spring_6,
         UI_Detail_Spring_7);
    hide(UI_MenuSpring1, UI_MenuSpring1_1, UI_MenuSpring2, UI_MenuSpring3, UI_MenuZoomImg, UI_MenuSpring4);
    hide(partPanels_, Btn_Spring_Menu1, Btn_Spring_Menu2_1, Btn_Spring_Menu2, Btn_Spring_Menu3, Btn_Spring_Menu4);
    // The part buttons were left disabled when the last panel opened, and the turn buttons when
    // the pointer reached zero.
    enable(partButtons_, Btn_Spring_Left, Btn_Spring_Right);

    clearSlots();
    // Names and slots were disabled one pair at a time as they were matched. A leftover isNamed
    // would end the naming too early.
    for (Match& match : matches_) {
        enable(match.name, match.slot);
        match.isNamed = false;
    }
    BtnPartReSet();

    for (Mass& mass : masses_) {
        mass.hangs = mass.isRead = false;
        // BtnExampleOn takes an active weight button to mean that the weight is still to be read,
        // so a hidden one would keep its reading disabled.
        show(mass.weightButton);
        for (const auto button : {mass.weightButton, mass.readingButton}) button->node().get<Image>()->setEnabled(true);
    }
    Btn_3_1_Chu30g->node().get<Image>()->setEnabled(true);
    // Stays off until startDemonstration enables it after its narration.
    disable(Btn_3_1_Chu30g);

    hide(models().Obj_Magnification_SpringScale, models().Obj_Chu30g, models().Obj_Chu50g, models().Obj_Chu70g);
    models().Obj_Magnification_SpringScale->setLocalPosition(Vec3::zero);
    // Lies 0.0004 below BODY_Z, so that the pupil has to raise the pointer, at 0.0002 a turn.
    models().Obj_SpringScale_Body->setLocalPosition({0, 0, -0.00704f});
    models().Obj_SpringScale_Spring->setLocalScale({1, 1, 1.057861f});
}

}  // namespace vq::app::e100001092
