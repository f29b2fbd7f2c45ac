/*
 * Draws a window in part by part and takes it away again, as coroutines that wait for one another.
 * `wake` finds the parts by name and stores their laid-out sizes, position and scale, which the
 * later steps use as targets. `Activate` and `Deactivate` pick a sequence by `EffectType`, and the
 * sequences are built from small steps. The steps for circles, lines and title serve both
 * directions: they read `_state` to know whether to grow or shrink, so a sequence must set it at
 * the right moment.
 */
#include "frameworks/phase_scene/window_display_effect.h"

#include "frameworks/phase_scene/gui_display_effect.h"
#include "frameworks/phase_scene/sound_manager.h"
#include "frameworks/phase_scene/util.h"

namespace vq::app::phase_scene {

void JWindowDisplayEffect::wake() {
    const auto part = [this](const String& name) { return JUtil::FindTransform(node(), name); };
    const bool isFull = EffectType == eWindowDisplayEffectType::Full;
    for (int index : {0, 1}) _circles[index] = part("Circle" + toText(index));
    // Other types than Full leave `_lines[3]`, `_lines[4]` and `_title` empty, and the steps for
    // them are skipped.
    for (int index = 0; index < (isFull ? 5 : 3); ++index) {
        _lines[index] = part("Line" + toText(index));
        if (_lines[index]) _line_init_sizes[index] = UiRect::of(*_lines[index]).rect().size();
    }
    if (isFull) _title = part("TitleText");
    if (_title) titlePosition_ = UiRect::of(*_title).anchoredPosition();
    _border_root = part("BorderRoot");
    _contents_root = part("Contents");
    if (_contents_root) contentsScale_ = _contents_root->localScale();
    Reset();
}

void JWindowDisplayEffect::onEnable() {
    if (AutoStart) Activate();
}

void JWindowDisplayEffect::Reset() {
    // A half-played sequence has to stop first, or it would go on showing parts and changing
    // `_state` after the reset.
    stopAllRoutines();
    for (Ref<Node> part : {ClickPopup, _circles[0], _circles[1], _lines[0], _lines[1], _lines[2], _lines[3], _lines[4],
                           _title, _border_root, _contents_root}) {
        if (part) part->hide();
    }
    if (_contents_root) _contents_root->setLocalScale(contentsScale_);
    _state = eState::Deactivated;
}

void JWindowDisplayEffect::Activate() {
    node().show();
    // The node is shown first because routines need it active; under an inactive parent nothing
    // starts. A window already coming in or open is not restarted.
    if (!node().activeInHierarchy() || IsActivating() || IsActivated()) return;
    Reset();
    _state = eState::Activating;
    run(EffectType == eWindowDisplayEffectType::Popup ? popUp() : drawIn());
}

void JWindowDisplayEffect::Deactivate(bool delay, bool smooth) {
    if (!_contents_root || IsDeactivated() || IsDeactivating()) return;
    if (IsActivated() && smooth) {
        run(EffectType == eWindowDisplayEffectType::Popup ? popDown(delay) : drawOut(delay));
    } else {
        // Closed while still coming in, or without `smooth`, the window vanishes at once and
        // `delay` plays no part.
        Reset();
        node().hide();
    }
}

Routine JWindowDisplayEffect::drawIn() {
    co_await seconds(Delay);
    co_await circleStep(0, 3);
    co_await lineStep(0);
    co_await lineStep(1);
    co_await circleStep(1, 1);
    co_await lineStep(2);
    co_await titleStep();
    // Both lines take `Speed` seconds, so waiting for the second covers the first.
    if (_lines[3]) {
        run(lineStep(3));
        co_await lineStep(4);
    }
    co_await scaleStep(_border_root);
    co_await contentsStep();
    // Set last, since the steps above grow their parts only while the state is Activating.
    _state = eState::Activated;
}

Routine JWindowDisplayEffect::drawOut(bool delay) {
    // Set before the first step, so that the shared steps shrink their parts.
    _state = eState::Deactivating;
    if (delay) co_await seconds(Delay);
    co_await scaleStep(_border_root);
    if (_lines[4]) {
        run(lineStep(4));
        run(lineStep(3));
    }
    run(titleStep());
    co_await lineStep(2);
    co_await circleStep(1, 1);
    co_await lineStep(1);
    co_await lineStep(0);
    co_await circleStep(0, 3);
    _state = eState::Deactivated;
    node().hide();
}

Routine JWindowDisplayEffect::popUp() {
    co_await seconds(Delay);
    show(_border_root, _contents_root);
    // Set before the loop, which runs until the routine is stopped.
    _state = eState::Activated;
    while (true) {
        // Offsets the stored scale, not the current one, so the wobble never drifts: a scale of 1
        // swings between 0.97 and 1.03.
        _contents_root->setLocalScale(contentsScale_ + Vec3::one * 0.03f * std::sin(10 * Time::now()));
        co_await nextFrame();
    }
}

Routine JWindowDisplayEffect::popDown(bool delay) {
    if (delay) co_await seconds(Delay);
    node().hide();
}

Routine JWindowDisplayEffect::circleStep(int index, int pulses) {
    if (!_circles[index]) co_return;
    for (int pulse = 0; pulse < pulses; ++pulse) {
        if (IsActivating()) JSoundManager::Instance->PlayEffect("Drop", 0.5f);
        co_await scaleStep(_circles[index]);
    }
}

Routine JWindowDisplayEffect::scaleStep(Ref<Node> part) {
    part->show();
    // Restarting from zero makes repeated pulses visible: three pulses grow the circle three
    // times.
    if (IsActivating()) part->setLocalScale(Vec3::zero);
    tween::scale(part, IsActivating() ? 1.0f : 0.0f, Speed);
    co_await seconds(Speed);
}

Routine JWindowDisplayEffect::lineStep(int index) {
    if (!_lines[index]) co_return;
    _lines[index]->show();
    Vec2 to = _line_init_sizes[index];
    // Only the width changes: a 200 by 4 line grows from 0 by 4, and the swap reverses that on the
    // way out.
    Vec2 from(0, to.y);
    if (!IsActivating()) std::swap(from, to);
    co_await resizeOver(UiRect::of(*_lines[index]), from, to, Speed);
}

Routine JWindowDisplayEffect::titleStep() {
    if (!_title) co_return;
    _title->show();
    const Ref<Graphic> graphic = _title->getInChildren<Graphic>();
    // A title placed at y 50 rises from 40 while fading in, and sinks back to 40 while fading out.
    const float lowered = titlePosition_.y - 10;
    if (IsActivating()) {
        UiRect::of(*_title).setAnchoredPosition({titlePosition_.x, lowered});
        graphic->setAlpha(0);
    }
    tween::fade(graphic, IsActivating() ? 1 : 0, Speed);
    tween::moveAnchoredY(_title, IsActivating() ? titlePosition_.y : lowered, Speed);
    co_await seconds(Speed);
}

Routine JWindowDisplayEffect::contentsStep() {
    _contents_root->show();
    JSoundManager::Instance->PlayEffect("Swish 2", 0.5f);
    // Without an image the contents appear at once, but the step still lasts `Speed` seconds.
    if (const Ref<Image> image = _contents_root->get<Image>()) {
        image->setFillAmount(0);
        tween::fill(image, 1, Speed);
    }
    co_await seconds(Speed);
}

void Test_WindowDisplayEffect::update() {
    if (Input::keyDown(Key::F1)) HudEffect->Activate();
    if (Input::keyDown(Key::F2)) HudEffect->Deactivate();
}

}  // namespace vq::app::phase_scene
