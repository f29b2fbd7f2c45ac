/*
 * Turns one number, a slider's value or a picture's fill, into a held "Push" pose and the size of
 * the force arrows. The displays read that number again each frame, so whatever moves the slider
 * needs no call to them. The stage buttons of a gauge share its slider and a pair of flags per
 * stage kept in Frax_GaugeCtrl. Choosing a stage only raises its running flag; the button's update
 * then fills the slider, waits at the maximum, empties it and clears both flags.
 */
#include "lessons/m21/m211001051/gauges.h"

namespace vq::app::m211001051 {

// With the speed at 0 the animation does not advance by itself, so the pose changes only when a
// new share is given.
void holdPush(const Ref<Animator>& animator, float share) {
    if (!animator) return;
    animator->speed = 0;
    animator->playAt("Push", share, 0);
}

void scaleArrowPair(const Ref<Node>& outPower, const Ref<Node>& elastic, Vec3 scale) {
    if (!outPower || !elastic) return;
    outPower->setLocalScale(scale);
    elastic->setLocalScale(scale);
}

void placeGauge(const Ref<Node>& gauge, const List<Ref<Node>>& gaugePosGroup, const List<Ref<Button>>& resetBtn,
                const List<Ref<Node>>& resetBtnPos, int index) {
    if (index < 0) return;
    if (gauge && index < gaugePosGroup.size() && gaugePosGroup[index]) {
        gauge->setPosition(gaugePosGroup[index]->position());
        gauge->setRotation(gaugePosGroup[index]->rotation());
    }
    // The button has its own bounds check: the gauge still moves when there is no reset button for
    // this index.
    if (index < resetBtn.size() && index < resetBtnPos.size() && resetBtn[index] && resetBtnPos[index]) {
        resetBtn[index]->node().setPosition(resetBtnPos[index]->position());
        resetBtn[index]->node().setRotation(resetBtnPos[index]->rotation());
    }
}

// Emptying wins when both flags are set. Filling is capped: 0.19 plus a value of 0.02 with a max
// of 0.2 gives 0.2.
void gaugeUpAndDown(Slider& slider, const Ref<Collider>& own, bool isStage, bool isMax, float value, float max) {
    if (isMax) {
        logInfo("isMax {0}", isMax);
        slider.setValue(slider.value() - value);
        if (slider.value() <= 0 && own) own->setEnabled(true);
        return;
    }
    if (!isStage) return;
    if (own) own->setEnabled(false);
    slider.setValue(std::min(slider.value() + value, max));
}

// The slider display.

void Frax_GaugeCtrl::Func_Gauge() {
    if (nowAnim && gauge) holdPush(nowAnim, gauge->normalizedValue());
}

// The enum's number is the index, so the array must keep the order of GAUGE_STAGE. Callers write
// through the returned reference.
bool& Frax_GaugeCtrl::running(GAUGE_STAGE stage) {
    bool* const flags[] = {&isTwenty, &isForty, &isSixty, &isEighty, &isHundred};
    return *flags[int(stage)];
}

bool& Frax_GaugeCtrl::atMax(GAUGE_STAGE stage) {
    bool* const flags[] = {&isTwentyMax, &isFortyMax, &isSixtyMax, &isEightyMax, &isHundredMax};
    return *flags[int(stage)];
}

void Frax_GaugeCtrl::update() {
    if (!nowAnim || !gauge) return;
    // The raw value serves as the share, which fits a slider from 0 to 1. At 0 the arrows shrink
    // on all axes; at 0.6 they are (1, 0.6, 1).
    const float v = gauge->value();
    // The arrows grow in length only.
    const Vec3 length = v == 0 ? Vec3::zero : Vec3(1, v, 1);
    if (outPower) outPower->setLocalScale(length);
    if (elastic) elastic->setLocalScale(length);
    holdPush(nowAnim, v);
    scaleArrowPair(outPower2, elastic2, Vec3(v, v, v));
}

// The stage buttons.

void Frax_MaxGauge::Func_GaugeStage() {
    if (!gaugeCtrl) return logError("{0} has no gauge to fill", node().name());
    gaugeCtrl->running(gauge_stage) = true;
}

void Frax_MaxGauge::Func_ColCtrl(bool check) {
    if (!gaugeCtrl) return;
    for (int i = 0; i < 5 && i < gaugeCtrl->gaugeCol.size(); ++i) {
        if (gaugeCtrl->gaugeCol[i]) gaugeCtrl->gaugeCol[i]->setEnabled(check);
    }
}

void Frax_MaxGauge::Func_GaugeUpAndDown(bool isStage, bool isMax, float value, float max) {
    if (gaugeCtrl && gaugeCtrl->gauge)
        gaugeUpAndDown(*gaugeCtrl->gauge, node().get<Collider>(), isStage, isMax, value, max);
}

void Frax_MaxGauge::update() {
    if (!gaugeCtrl || !gaugeCtrl->gauge) return;
    bool& filling = gaugeCtrl->running(gauge_stage);
    bool& emptying = gaugeCtrl->atMax(gauge_stage);
    Slider& slider = *gaugeCtrl->gauge;
    const Stage& stage = stages[int(gauge_stage)];
    // This branch also runs during the hold: the slider is pushed up and capped again each frame,
    // and holding_ keeps a second wait from starting. Steps count frames, not seconds: TWENTY
    // takes about 40 frames of 0.005 to reach 0.2.
    if (filling && !emptying) {
        Func_ColCtrl(false);
        if (gauge_stage == GAUGE_STAGE::FORTY) {
            if (const Ref<Collider> own = node().get<Collider>()) own->setEnabled(false);
        }
        slider.setValue(slider.value() + stage.step);
        if (slider.value() >= stage.max) {
            slider.setValue(stage.max);
            if (!holding_) holdAtMax();
        }
    } else if (emptying) {
        slider.setValue(slider.value() - stage.step);
        if (slider.value() <= 0) {
            Func_ColCtrl(true);
            // Both flags must fall together; a running flag left up would start the fill again on
            // the next frame.
            filling = false;
            emptying = false;
        }
    }
}

void Frax_MaxGauge::holdAtMax() {
    holding_ = true;
    // The activity's waiter keeps the second when it is there; the stage keeps it itself otherwise.
    if (const Ref<m211001051_Elastic> waiter = m211001051_Elastic::Inn()) {
        return waiter->Set_Waiter(holdSeconds, {this, [this] { reachMax(); }});
    }
    corutine = run(coHold());
}

Routine Frax_MaxGauge::coHold() {
    co_await seconds(holdSeconds);
    reachMax();
}

void Frax_MaxGauge::reachMax() {
    holding_ = false;
    // Raised in the same call that clears holding_, so the next update empties instead of starting
    // another hold.
    if (gaugeCtrl) gaugeCtrl->atMax(gauge_stage) = true;
}

// The picture display.

void Frax_EyeGageEvent::Func_Gauge() {
    if (nowAnim && eyegauge) holdPush(nowAnim, eyegauge->fillAmount());
}

void Frax_EyeGageEvent::update() {
    if (!nowAnim || !eyegauge) return;
    const float f = eyegauge->fillAmount();
    if (outPower) outPower->setLocalScale(Vec3(f, f, f));
    if (elastic) elastic->setLocalScale(Vec3(f, f, f));
    holdPush(nowAnim, f);
    scaleArrowPair(outPower2, elastic2, Vec3(f, f, f));
}

// The lever.

void Frax_Lever::Func_Gauge() {
    if (nowAnim && gauge) holdPush(nowAnim, gauge->normalizedValue());
}

// Unlike the other displays, this one works without an animator; the press is posed only by
// Func_Gauge.
void Frax_Lever::update() {
    if (!gauge) return;
    const float v = gauge->normalizedValue();
    if (outPower) outPower->setLocalScale(Vec3(v, v, v));
    if (elastic) elastic->setLocalScale(Vec3(v, v, v));
    scaleArrowPair(outPower2, elastic2, Vec3(v, v, v));
    if (touchCheck) {
        if (v > 0) {
            // At 0.5 with a speed of 0.1 and a frame of 0.02 s, the lever goes to 0.43. The share
            // alone would shrink with the value and only creep towards 0; the frame time brings it
            // home.
            gauge->setNormalizedValue(v - (v * speed + Time::delta()));
        } else {
            touchCheck = false;
        }
    }
    // A press anywhere stops the spring, not just one on the lever. A release is read after the
    // step above, so the way back starts on the next frame.
    if (Input::mouseDown(0)) {
        touchCheck = false;
    } else if (Input::mouseUp(0)) {
        touchCheck = true;
    }
}

}  // namespace vq::app::m211001051
