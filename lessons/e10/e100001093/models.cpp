/*
 * Stretches the red column, steers the magnifier's camera and carries the pupil's drags and the
 * first reading on to the next step. Models::update polls the drags during ALCOHOL_METHOD_USE and
 * picks up control_Start during ALCOHOL_THERMOMETRY; from there tweens, timers and narration
 * callbacks follow one another until changeState. The canvas uses the same moveColumn for the
 * beaker quiz.
 */
#include "lessons/e10/e100001093/models.h"

#include "lessons/e10/e100001093/ui_canvas.h"

namespace vq::app::e100001093 {

namespace {

bool hasLanded(Ref<Node> object) {
    return object->get<ObjectMouseMove>()->objState == ObjectMouseMove::Obj_State::Stop;
}

}  // namespace

void AlcoholColumn::lateUpdate() {
    // Scale and local position both count in the parent's space, so the top is converted to it
    // first: with this node at y 2 and the top at 5, the scale becomes 3.
    node().setLocalScale({1, node().parent()->toLocalPoint(top->position()).y - node().localPosition().y, 1});
}

// Each frame closes a share of the gap, ten times the frame's seconds: 0.02 s closes a fifth. The
// cap at 1 keeps a frame longer than 0.1 s from overshooting.
void ScaleLens::lateUpdate() {
    const float height = node().parent()->toLocalPoint(top->position()).y;
    // With zero 0 and step 2, a height of 4.6 lies in stretch 2 and gives 5. A height of exactly 4
    // also gives 5, the stretch above the number.
    const float middle = zero + (float(floorToInt((height - zero) / step)) + 0.5f) * step;
    Vec3 at = node().localPosition();
    // A tenth of a second behind, as the column rises by more than a stretch a second.
    at.y = placed_ && std::abs(middle - at.y) > 0.001f ? at.y + (middle - at.y) * std::min(1.0f, 10 * Time::delta())
                                                       : middle;
    // Until this is set the lens jumps straight to its stretch, so it does not sweep along the
    // scale after being enabled.
    placed_ = true;
    node().setLocalPosition(at);
}

void Models::update() {
    if (isInState(ContentStates::ALCOHOL_METHOD_USE)) watchPlacement();
    if (control_Start && isInState(ContentStates::ALCOHOL_THERMOMETRY)) {
        // Cleared at once, so that one request starts one rise and not another on every update.
        control_Start = false;
        moveColumn(0.00605f, [this] {
            // This move and the timer start together: the column rests after two seconds, and the
            // reading is pointed out two seconds later.
            moveColumn(0.006125f);
            startTimer(4, {this, &Models::showReading});
        });
    }
    if (ui().UI_Reddot_img->active()) ui().UI_Reddot_img->get<Image>()->setFillAmount(glowPulse(2));
}

// Runs on every update of the step, so the isEnter flags let each landing be handled once. The
// beaker counts only after the thermometer has landed.
void Models::watchPlacement() {
    if (!hasLanded(Obj_Alcohol_Thermometer)) return;
    if (!Obj_Alcohol_Thermometer_isEnter) onThermometerLanded();
    if (hasLanded(Obj_Beaker) && !Obj_Beaker_isEnter) onBeakerLanded();
}

void Models::onThermometerLanded() {
    Obj_Alcohol_Thermometer_isEnter = true;
    Obj_Alcohol_Glass->SetGlowAndPress(false);
    playEffect("Sound_EF_Success");
    show(ui().UI_Warning_Alchohl_1);
    hide(ui().Arrow_Alcohol);
    Obj_Alcohol_Thermometer->setLocalPosition({-2.2f, -7.49f, 30.12f});
    tell(4, [this] {
        hide(ui().UI_Warning_Alchohl_1);
        show(ui().UI_Detail_Alcohol_4);
        tell(5, [this] {
            show(Obj_Beaker, ui().Arrow_Beaker, Beaker_Collider);
            Obj_Beaker_Glass->SetButtonEnable(true);
            Obj_Beaker_Glass->RunGlow();
            hide(ui().UI_Detail_Alcohol_4);
        });
    });
}

void Models::onBeakerLanded() {
    Obj_Beaker_isEnter = true;
    Obj_Beaker_Glass->SetGlowAndPress(false);
    playEffect("Sound_EF_Success");
    Obj_Beaker->setLocalPosition({-1.69f, -6.84f, 28.53f});
    hide(ui().Arrow_Beaker);
    startTimer(1.5f, [] { show(ui().UI_Warning_Alchohl_3); });
    tell(6, [] {
        hide(ui().UI_Warning_Alchohl_3);
        changeState(ContentStates::ALCOHOL_THERMOMETRY);
    });
}

void Models::showReading() {
    show(ui().UI_Eye_img, ui().UI_Reddot_img);
    startTimer(8, [] {
        hide(ui().UI_Eye_img, ui().UI_Reddot_img);
        show(ui().UI_Detail_Alcohol_6, ui().UI_Account_1, ui().UI_Account_2);
        tell(9, [] { changeState(ContentStates::ALCOHOL_PROBLEM); });
    });
}

void Models::moveColumn(float height, Callback<> then) {
    tween::moveLocalY(Obj_Alcohol_Control, height, 2).onComplete(then);
}

void Models::clearAway() {
    // A request left standing would start the rise as soon as ALCOHOL_THERMOMETRY is entered
    // again, before its narration.
    control_Start = false;
    tween::kill(Obj_Alcohol_Control);
    hide(Obj_Alcohol_Dai, Obj_Alcohol_Thermometer, Obj_Beaker);
}

}  // namespace vq::app::e100001093
