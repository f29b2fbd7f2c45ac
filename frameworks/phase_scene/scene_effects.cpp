/*
 * Small components that each keep their own clock and use it to move their node, change its
 * picture, or switch particles and texts. Most restart that clock in onEnable, so showing the node
 * again replays the effect; the slide show instead carries on where it was.
 */
#include "frameworks/phase_scene/scene_effects.h"

#include "frameworks/phase_scene/timer.h"

namespace vq::app::phase_scene {

void PelzoSceneScience04_EffectWater::update() {
    runningTime += Time::delta();
    const float swing = std::sin(runningTime);
    if (Wave) {
        const Quat rotation = node().localRotation();
        node().setLocalEuler({swing * WaveValue, rotation.y, rotation.z});
    } else {
        // The absolute value keeps the node at or below PosY: with UpDownValue 0.5 it moves
        // between PosY - 0.5 and PosY.
        node().setLocalPosition(node().localPosition().withY(PosY - std::abs(swing * UpDownValue)));
    }
}

void PelzoSceneScience09_Change_Texture::update() {
    time += Time::delta();
    // The check for an empty list also protects the remainder below from a division by zero.
    if (time <= Change_time || sprite.empty()) return;
    time = 0;
    Pick_Image = (Pick_Image + 1) % sprite.size();
    node().get<Image>()->setSprite(sprite[Pick_Image]);
}

void PelzoSceneScience13_Water_Ps::onEnable() {
    _Time = 0;
    _Ps->stop();
}

void PelzoSceneScience13_Water_Ps::update() {
    if (!_Ps->node().active()) return;
    _Time += Time::delta();
    if (_Ps_StartTime < _Time && _Time < _Ps_EndTime - 0.1f) {
        _Ps->play();
    } else if (_Time > _Ps_EndTime) {
        _Ps->stop();
        // Stopping leaves living particles to finish, so the node is hidden only at a count of
        // zero; from then on the first check ends update early.
        if (_Ps->count() == 0) hide(_Ps);
    }
}

void Pelzo09Text::onEnable() {
    show(ViewText);
    for (int index = 0; index < ViewText.size() - 1; ++index) ViewText[index]->setText("0");
    for (Ref<TweenAnimation> animation : anis) {
        // The animation is ten times longer than the wait, so update pauses it about a tenth of
        // the way through.
        animation->duration = wait_time * 10;
        animation->rewind();
        animation->play();
    }
    currentTick = JTimer::GetCurrentTick();
    hide(nextText);
}

void Pelzo09Text::update() {
    if (JTimer::GetElaspedTime(currentTick) <= wait_time) return;
    hide(ViewText);
    for (Ref<TweenAnimation> animation : anis) animation->pause();
    show(nextText);
}

void LightCookieSize::onEnable() {
    // OriPos is empty until start has run; until then the node stays where it was placed.
    if (OriPos) node().setPosition(*OriPos);
    runningTime = 0;
}

void LightCookieSize::physicsStep() {
    runningTime += Time::delta();
    node().translate({0.1f * Time::delta(), 0, 0.001f * std::cos(runningTime)}, Space::World);
}

}  // namespace vq::app::phase_scene
