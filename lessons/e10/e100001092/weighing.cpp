/*
 * Runs the work with the scale: turning the cap to zero it, the demonstration with 30g, and the
 * weighing of the three weights. For a weighing, hangWeight loads the scale and chooseReading
 * unloads it, then judges the answer by the hangs flag. The waits of two seconds match the length
 * of the tweens in Models::stretch, so input returns when the scale is at rest. A correct reading
 * retires its weight, and the last one leads to Step_End.
 */
#include "lessons/e10/e100001092/models.h"
#include "lessons/e10/e100001092/ui_canvas.h"

namespace vq::app::e100001092 {

namespace {

// Switches off the picture only. The node stays active, which BtnExampleOn relies on.
void showImage(Ref<Button> button, bool shown) { button->node().get<Image>()->setEnabled(shown); }

}  // namespace

// Raising the body shortens the spring, hence the opposite signs. From body z -0.00704 and spring
// scale 1.057861, a turn of 1 gives -0.00684 and 1.0088025. The turn buttons are disabled because
// a click during the tween would read half-way values as its start; the callers enable them again.
Tween UI_Canvas::turnCap(float direction) {
    Node& cap = models().Obj_Spring_Cap->node();
    disable(Btn_Spring_Left, Btn_Spring_Right);
    tween::rotate(cap, {0, 0, cap.localRotation().z + 30 * direction}, 2, Turn::AddWorld);
    return models().stretch(models().Obj_SpringScale_Body->localPosition().z + 0.0002f * direction,
                            models().Obj_SpringScale_Spring->localScale().z - 0.0490585f * direction);
}

void UI_Canvas::turnLeft() {
    playClick();
    turnCap(1).onComplete([this] {
        // Has to precede the check, which disables both buttons again when the pointer has reached
        // zero.
        enable(Btn_Spring_Left, Btn_Spring_Right);
        models().Check_Body_Position();
    });
}

void UI_Canvas::turnRight() {
    constexpr double lowestBodyZ = -0.01057363;
    playClick();
    disable(Btn_Spring_Right);
    // Tested before the turn, so the last one may end past the limit: from -0.0105 it still runs,
    // to -0.0107. At the limit Right stays disabled until a left turn has finished.
    if (models().Obj_SpringScale_Body->localPosition().z <= lowestBodyZ) return;
    turnCap(-1);
    startTimer(2, [this] { enable(Btn_Spring_Right, Btn_Spring_Left); });
}

void UI_Canvas::demonstrate() {
    playClick();
    show(models().Obj_Chu30g);
    disable(Btn_3_1_Chu30g);
    showImage(Btn_3_1_Chu30g, false);
    show(UI_MenuZoomImg);
    // Uses the body position of the 30g entry in masses_, with a spring scale of its own.
    models().stretch(-0.00724f, 1.190592f);
    startTimer(2, [this] {
        hide(UI_Detail_Spring_3_2);
        show(UI_Detail_Spring_3_3, UI_Warning_Spring);
        narrate("Sound_NA_Des_Spring8_2", [this] {
            hide(UI_MenuZoomImg, models().Obj_Chu30g, UI_Warning_Spring, UI_Detail_Spring_3_3);
            models().relax();
            goToStep(SpringStep::Step_Weight);
        });
    });
}

void UI_Canvas::hangWeight(int index) {
    Mass& mass = masses_[index];
    showImage(mass.weightButton, false);
    playClick();
    // Compares addresses, so exactly one entry is left hanging, whichever was hung before.
    for (Mass& each : masses_) each.hangs = &each == &mass;
    BtnExampleOff();
    show(mass.weight);
    models().stretch(mass.bodyZ, mass.springScale);
    // No other weight can be hung until the reading has been accepted or rejected.
    Set_Btn_Spring_Chu_Interactable(false);
    startTimer(2, [this] {
        for (const Mass& each : masses_) each.readingButton->node().get<ImgPoint>()->RunGlow();
        BtnExampleOn();
    });
}

void UI_Canvas::chooseReading(int index) {
    playClick();
    BtnExampleOff();
    models().Spirng_Chu_SetActive(false);
    models().relax();
    for (const Mass& each : masses_) each.readingButton->node().get<ImgPoint>()->StopGlow();
    // Judged once the scale has relaxed. The weight is already hidden by then, so the hangs flag
    // has to tell which one it was.
    startTimer(2, [this, index] { masses_[index].hangs ? acceptReading(index) : rejectReading(index); });
}

void UI_Canvas::acceptReading(int index) {
    const Ref<Node> rightMark = masses_[index].readingButton->node().child(1);
    show(rightMark);
    playEffect("Sound_EF_Success");
    startTimer(1, [this, index, rightMark] {
        Mass& mass = masses_[index];
        mass.isRead = true;
        // Hiding the weight button takes this weight out of later rounds, as BtnExampleOn skips
        // it.
        hide(rightMark, mass.weightButton);
        showImage(mass.readingButton, false);
        Set_Btn_Spring_Chu_Interactable(true);
        if (!masses_.all([](const Mass& each) { return each.isRead; })) return narrate("Sound_NA_Des_Spring13");

        show(UI_Excellent_Img);
        springStep = SpringStep::Step_End;
        narrate("Sound_NA_Des_Spring7");
        // Step_End adds a wait of two seconds itself, so endMission comes about four seconds after
        // the praise appears.
        startTimer(2, [this] { Set_MissionSpringStep(springStep); });
    });
}

void UI_Canvas::rejectReading(int index) {
    const Ref<Node> wrongMark = masses_[index].readingButton->node().child(0);
    show(wrongMark);
    playEffect("Sound_EF_Fail");
    narrate("Sound_NA_Des_Spring6");
    startTimer(1, [this, wrongMark] {
        hide(wrongMark);
        // Brings back the weight that was hung, not the one whose reading was chosen, so that it
        // can be tried again.
        for (const Mass& each : masses_) {
            if (each.hangs) showImage(each.weightButton, true);
        }
        Set_Btn_Spring_Chu_Interactable(true);
    });
}

void UI_Canvas::BtnExampleOn() {
    for (const Mass& mass : masses_) {
        if (mass.weightButton->node().active()) enable(mass.readingButton);
    }
}

void UI_Canvas::BtnExampleOff() {
    for (const Mass& mass : masses_) disable(mass.readingButton);
}

void UI_Canvas::Set_Btn_Spring_Chu_Interactable(bool isVisible) {
    for (const Mass& mass : masses_) mass.weightButton->interactable = isVisible;
}

}  // namespace vq::app::e100001092
