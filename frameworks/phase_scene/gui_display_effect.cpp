/*
 * Opens and closes a target with coroutines: the text is prepared, the window effect runs with an
 * optional fade beside it, and typing starts once the window has opened. `wake` must record the
 * target's size, scale, position and text before anything is animated, since the steps work from
 * those values. Most steps start a tween and then wait out its duration, which is what puts them
 * in sequence.
 */
#include "frameworks/phase_scene/gui_display_effect.h"

#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

Routine resizeOver(Ref<UiRect> rect, Vec2 from, Vec2 to, float duration) {
    for (float time = 0; time < duration;) {
        time += Time::delta();
        rect->setSizeDelta(lerp(from, to, time / duration));
        co_await nextFrame();
    }
    // The last frame can overshoot: with 0.3 seconds and frames of 0.2 the ratio ends at 1.33.
    // This fixes the exact final size, and sets it at once for a duration of zero.
    rect->setSizeDelta(to);
}

void JGuiTextTypeWriter::wake() {
    if (_auto_start) StartTypeWriter();
}

void JGuiTextTypeWriter::StartTypeWriter() {
    // Two runs at once would both append to the same text. The story is read from the node at this
    // moment, so the full text must be in place before the call.
    typing_.stop();
    typing_ = run(PlayText(node().get<Text>()->text()));
}

Routine JGuiTextTypeWriter::PlayText(String story) {
    const Ref<Text> text = node().get<Text>();
    text->setText("");
    for (const String& character : characters(story)) {
        text->setText(text->text() + character);
        co_await seconds(_wait_time);
    }
}

void JGuiDisplayEffect::wake() {
    _init_rect = UiRect::of(*_target).rect();
    _init_scale = _target->localScale();
    _init_move = _target->localPosition();
    if (_target_text) _init_text = _target_text->text();
    if (_text_effect == eUITextEffectType::TextTyping) {
        _text_type_writer = _target_text->node().getOrAdd<JGuiTextTypeWriter>();
        _text_type_writer->_auto_start = false;
        _target_text->setText("");
    }
    _target->hide();
    if (_auto_start) Activate();
}

void JGuiDisplayEffect::Activate() {
    logInfo("JGuiDisplayEffect Activate");
    // Looked up while the target is still hidden, hence the inactive ones too. A close before any
    // `Activate` has no group and does not fade.
    _canvas_group = _target->getInParent<CanvasGroup>(Inactive::Include);
    _target->show();
    run(open());
}

Routine JGuiDisplayEffect::open() {
    init_text_effect();
    co_await animate(true);
    start_text_effect();
}

Routine JGuiDisplayEffect::close() {
    co_await animate(false);
    _target->hide();
}

void JGuiDisplayEffect::init_text_effect() {
    if (_text_effect == eUITextEffectType::None && _target_text) _target_text->setText(_init_text);
    if (_text_effect == eUITextEffectType::TextTyping) _target_text->setText("");
}

void JGuiDisplayEffect::start_text_effect() {
    if (_text_effect != eUITextEffectType::TextTyping) return;
    // The writer takes its story from the text itself, which was blank during the opening.
    _target_text->setText(_init_text);
    _text_type_writer->_wait_time = _text_type_wait;
    _text_type_writer->StartTypeWriter();
}

Routine JGuiDisplayEffect::animate(bool opening) {
    if (_fade && _canvas_group) {
        // A fade still running from an earlier open or close would fight over the alpha. The new
        // one is not awaited: with `XY` at 0.3 seconds a step, it ends halfway through the
        // window's 0.6.
        tween::kill(_canvas_group);
        _canvas_group->setAlpha(opening ? 0 : 1);
        tween::fade(_canvas_group, opening ? 1 : 0, _duration);
    }
    using enum eUIEffectType;
    if (_window_effect == Scale || _window_effect == MaskSlice) co_await scaleStep(opening);
    if (_window_effect == RectSize) co_await sizeStep(opening);
    if (_window_effect == Appear) co_await slideStep(opening);
    if (_window_effect == ImgAppear && opening) co_await showImages();
    if (_window_effect == WindowAppear) co_await (opening ? fillWindow() : emptyWindow());
}

// For a full size of 200 x 100 and the default 0.05, `X` gives (0.05, 100), `Y` gives (200, 0.05)
// and the other directions (0.05, 0.05).
Vec2 JGuiDisplayEffect::collapsed(Vec2 full) const {
    return {_direction == eUIEffectDirection::Y ? full.x : _scale_small,
            _direction == eUIEffectDirection::X ? full.y : _scale_small};
}

Routine JGuiDisplayEffect::scaleStep(bool opening) {
    Vec3 from = isAxial() ? Vec3(collapsed(Vec2::one), 1) : Vec3::zero;
    Vec3 to = isAxial() ? _init_scale : Vec3::zero;
    // Taken before the swap, so closing passes through the same corner as opening. `XY` opens from
    // (0.05, 0.05) by way of (1, 0.05), width first, and closes height first.
    const Vec3 middle = _direction == eUIEffectDirection::XY ? from.withX(1) : from.withY(1);
    if (!opening) std::swap(from, to);

    _target->setLocalScale(from);
    if (hasTwoSteps()) {
        tween::scale(_target, middle, _duration).ease(_ease_type);
        co_await seconds(_duration);
    }
    tween::scale(_target, to, _duration).ease(_ease_type);
    co_await seconds(_duration);
}

Routine JGuiDisplayEffect::sizeStep(bool opening) {
    Vec2 from = isAxial() ? collapsed(_init_rect.size()) : Vec2::zero;
    Vec2 to = isAxial() ? _init_rect.size() : Vec2::zero;
    const Vec2 middle = _direction == eUIEffectDirection::XY ? Vec2(from.x, to.y) : Vec2(to.x, from.y);
    if (!opening) std::swap(from, to);

    const Ref<UiRect> rect = UiRect::of(*_target);
    // The first leg gets the old `from`, while the exchange leaves `from` at the middle for the
    // second. Opening 200 x 100 with `XY` goes (0.05, 0.05), (0.05, 100), (200, 100).
    if (hasTwoSteps()) co_await resizeOver(rect, std::exchange(from, middle), middle, _duration);
    co_await resizeOver(rect, from, to, _duration);
}

Routine JGuiDisplayEffect::slideStep(bool opening) {
    // The direction names the travel on opening: `LEFT` starts `_move_start` to the right and
    // slides left, and closing goes back there. An axial direction leaves `away` at rest, so
    // nothing moves but the wait remains.
    Vec3 away = _init_move;
    if (_direction == eUIEffectDirection::LEFT) away.x += _move_start;
    if (_direction == eUIEffectDirection::RIGHT) away.x -= _move_start;
    if (_direction == eUIEffectDirection::UP) away.y -= _move_start;
    if (_direction == eUIEffectDirection::DOWN) away.y += _move_start;

    _target->setLocalPosition(opening ? away : _init_move);
    tween::moveLocal(_target, opening ? _init_move : away, _duration).ease(_ease_type);
    co_await seconds(_duration);
}

Routine JGuiDisplayEffect::showImages() {
    for (Ref<Node> child : _target_img_root->children()) {
        tween::fill(child->get<Image>(), 1, 1);
        // The wait includes the second of filling: by default an image fills for 1 second, stays
        // full for 2 and empties for 1, before the next begins.
        co_await seconds(_WaitImgChangeTime);
        tween::fill(child->get<Image>(), 0, 1);
        co_await seconds(1);
    }
}

Routine JGuiDisplayEffect::fillStep(Ref<Image> image, float amount) {
    // An unset part takes no time, so the next one follows directly.
    if (!image) co_return;
    tween::fill(image, amount, _duration).ease(_ease_type);
    co_await seconds(_duration);
}

Routine JGuiDisplayEffect::fillWindow() {
    const List<Ref<Image>> parts = {_window_line1, _window_line2, _window_background};
    for (Ref<Image> part : parts) {
        // All are emptied first, or the later parts would show full while the first line is still
        // filling.
        if (part) part->setFillAmount(0);
    }
    JSoundManager::Instance->PlayEffect("popup_on");
    for (Ref<Image> part : parts) co_await fillStep(part, 1);
    if (_ImgEffect) co_await showImages();
}

Routine JGuiDisplayEffect::emptyWindow() {
    for (Ref<Image> part : {_window_line1, _window_line2, _window_background}) {
        if (part) part->setFillAmount(1);
    }
    JSoundManager::Instance->PlayEffect("popup_off");
    if (_ImgEffect) co_await showImages();
    // Not awaited, so the second line empties together with the background and the first line goes
    // last: two durations in all, against three for filling. Without a background, both lines
    // empty together.
    run(fillStep(_window_line2, 0));
    co_await fillStep(_window_background, 0);
    co_await fillStep(_window_line1, 0);
}

}  // namespace vq::app::phase_scene
