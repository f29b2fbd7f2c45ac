/*
 * A step changes `temperature` at once and leaves a coroutine to bring the scene to it over the
 * following frames. That value indexes the per-temperature lists and picks the runner a click
 * fires.
 */
#include "lessons/m21/m210001006/temperature.h"

namespace vq::app::m210001006 {

void m210001006_ContentManager::TemperatureUp() {
    if (temperature == Temperature::t80) return;
    temperature = static_cast<Temperature>(index() + 1);
    run(transition());
}

void m210001006_ContentManager::TemperatureDown() {
    if (temperature == Temperature::t20) return;
    temperature = static_cast<Temperature>(index() - 1);
    run(transition());
}

Routine m210001006_ContentManager::transition() {
    ContentAnimator->crossFade(Clips[index()], 1);
    InductionMat->setTexture(Inductions[index()]);
    AirParticles->crossFade(AirParticleAnim[index()], LateTime);
    // Off until the move ends, so a tap on them cannot start a second transition over this one.
    for (Ref<Collider2D> touch : cols) touch->setEnabled(false);
    while (!Mercury) co_await nextFrame();

    float time = 0;
    const Vec3 fromScale = Mercury->localScale();
    const Quat fromRotation = Dial->rotation();
    do {
        co_await nextFrame();
        time += Time::delta() / LateTime;
        // Read anew each frame, so setTemperature() during the move redirects it to the new
        // target.
        const int t = index();
        Mercury->setLocalScale(lerp(fromScale, Vec3(fromScale.x, MercuryScale[t], fromScale.z), time));
        Dial->setRotation(slerp(fromRotation, Greeds[t]->rotation(), clamp01(time)));
    } while (time < 1);

    MercuryFinishEvents();
    ShowValueText();
    if (temperature == Temperature::t80) GraphButton->show();
    for (Ref<Collider2D> touch : cols) touch->setEnabled(true);
    setAllActive(Btns, false);
}

void m210001006_manager_G::OnClick() {
    const Ref<C_Event_Runner_k> runners[] = {m_eventrunnert20, m_eventrunnert40, m_eventrunnert60, m_eventrunnert80};
    runners[static_cast<int>(m_targetm210001006Manager->temperature)]->OnClick();
}

Routine blinkAnim_m210001006::blink(float period) {
    // Tested only after the dark half, so the widget ends switched off, up to about two periods
    // after the flag clears: 1.2 s for a period of 0.6.
    while (isEnable) {
        _uiWidget->setEnabled(true);
        co_await seconds(period);
        _uiWidget->setEnabled(false);
        co_await seconds(period);
    }
}

}  // namespace vq::app::m210001006
