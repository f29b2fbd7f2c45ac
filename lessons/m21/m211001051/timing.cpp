/*
 * Runs the timed play: a countdown, a power meter, a ball throw and a sliding marker. Enabling the
 * meter or the marker sets it moving; its coStop then halts it, takes the result and passes it to
 * the content's Func_JumpObject, as a power from the meter or as hit or miss from the marker. The
 * marker's isAnswer follows trigger events, so coStop reads it only after physics has had a step.
 */
#include "lessons/m21/m211001051/timing.h"

#include <cmath>

namespace vq::app::m211001051 {

// The countdown.

int Frax_Timer::shownSeconds(float seconds) { return int(std::nearbyint(seconds)); }

void Frax_Timer::Func_StartTimer(Callback<> _func) {
    node().show();
    run(countdown(std::move(_func)));
}

// A limitTime of zero or less skips the loop, and func still runs after the one-second wait,
// before the node is hidden.
Routine Frax_Timer::countdown(Callback<> func) {
    time = limitTime;
    while (time > 0) {
        co_await nextPhysicsStep();
        time -= Time::physicsStep();
        // The last step can take time slightly below zero; rounding to the nearest whole second
        // still shows 0.
        if (text_Time) text_Time->setText(formatText("{0}", shownSeconds(time)));
    }
    co_await realSeconds(1);
    if (func) func();
    node().hide();
}

// The power meter.

void Frax_PowerBar::onEnable() {
    isAnswer = false;
    speed_Final = time;
    if (content) content->Func_SetWorldCanvasTransfrom();
    if (!scrollbar) return logError("{0} has no scrollbar to run", node().name());
    // The endless tween is built on the first showing only; later ones restart it.
    if (doSequence) {
        doSequence.restart();
        return;
    }
    const Ref<Scrollbar> bar = scrollbar;
    doSequence = tween::value(bar, bar->value(), 1, time,
                              [bar](float value) {
                                  if (bar) bar->setValue(value);
                              })
                     .ease(Ease::Linear)
                     .loops(Tween::forever, Loop::Yoyo)
                     .keep();
}

Routine Frax_PowerBar::coStop() {
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    sound->EffectStop();
    sound->EffectPlayOneShot("Modify_Stop_Gauge");
    speed_Final = 0;
    if (doSequence) doSequence.pause();
    co_await realSeconds(0.5f);
    // The bar was paused above, so this reads the stopped value: 0.4 gives 0.4 * 10 * 1.5 = 6, and
    // a full bar gives 15.
    const float power = (scrollbar ? scrollbar->value() : 0) * 10 * 1.5f;
    if (content) content->Func_JumpObject(power);
    node().hide();
}

// The throw of the basketball map.

void Frax_BallThrow::Func_JumpObject(float _power) {
    if (!ball || !throwPos) return logError("Basketball: no ball to throw");
    const float metres = _power * metresPerPower;
    logInfo("공 던지기: 힘 {0:F1}, {1:F1} m", _power, metres);
    Vec3 landing = throwPos->position() + throwPos->forward() * metres;
    landing.y = 0.25f;
    ball->setPosition(throwPos->position());
    ball->show();
    if (distanceText) distanceText->node().hide();
    // At the default 0.6 metres per power, power 10 lands 6 m away with a jump height of 0.5 + 1.5
    // = 2; flightTime is the same for every distance.
    tween::jump(ball, landing, 0.5f + metres * 0.25f, 1, flightTime).onComplete({this, [this, metres] {
                                                                                     if (!distanceText) return;
                                                                                     distanceText->setText(formatText(
                                                                                         "{0:F1} m", metres));
                                                                                     distanceText->node().show();
                                                                                 }});
}

// The sliding marker.

void Frax_SellectBar::onEnable() {
    if (content) content->Func_SetWorldCanvasTransfrom();
    isAnswer = false;
    if (Answer) Answer->setValue(Random::range(0.1f, 0.9f));
    // Counted before the product, so with the default values the first showing gives 3 * 1.2 * 1 =
    // 3.6 and the second 7.2.
    ++mulNum;
    speed_Final = speed * mulValue * mulNum;
}

void Frax_SellectBar::physicsStep() {
    node().setPosition(node().position() + node().right() * (dir * speed_Final * Time::physicsStep()));
}

void Frax_SellectBar::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() == "Finish") {
        dir = -dir;
    } else if (other->node().tag() == "Respawn") {
        logInfo("정답과 충돌");
        isAnswer = true;
    }
}

void Frax_SellectBar::onTriggerExit(Ref<Collider> other) {
    if (other->node().tag() != "Respawn") return;
    logInfo("정답에서 나감");
    isAnswer = false;
}

Routine Frax_SellectBar::coStop() {
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    sound->EffectStop();
    speed_Final = 0;
    // Stays 0 after a hit, so the marker keeps still until the bar is hidden; only a miss sets a
    // speed to resume.
    resumeSpeed_ = 0;
    if (collider_Answer) collider_Answer->setEnabled(true);
    // A marker that stands in the zone hears of it once the zone's collider is back.
    co_await nextFrame();
    co_await nextPhysicsStep();
    logInfo("파워정답 : {0}", isAnswer ? "True" : "False");
    if (content) content->Func_JumpObject(isAnswer);
    if (!isAnswer) {
        if (missObj) {
            if (missObjTr) missObj->node().setPosition(missObjTr->position());
            sound->EffectPlayOneShot("Miss");
            missObj->node().show();
            tween::moveLocalY(Ref<Node>(&missObj->node()), riseTo, upTime);
            tween::fade(missObj, 0, upTime);
        }
        // Off until the next stop, so the marker raises no enter event as it slides on through the
        // zone.
        if (collider_Answer) collider_Answer->setEnabled(false);
        resumeSpeed_ = speed * mulValue * mulNum;
        co_await realSeconds(upTime);
        if (missObj) {
            missObj->node().hide();
            missObj->setAlpha(1);  // red again, as the scene draws it
        }
        speed_Final = resumeSpeed_;
        co_return;
    }
    speed_Final = resumeSpeed_;
    sound->EffectPlayOneShot("Modify_Stop_Gauge");
    co_await realSeconds(upTime);
    if (powerBarObject) powerBarObject->hide();
}

}  // namespace vq::app::m211001051
