/*
 * Lets message-style calls such as OnClick, OnPress and OnDrag drive the controls through their
 * pointer handlers. The controls accept only events that are legacy touches, so ordinary pointer
 * events are turned down.
 */
#include "engine/ui/legacy_controls.h"

#include <utility>

namespace vq {

namespace {

bool isLegacy(const PointerEvent& event) { return dynamic_cast<const LegacyTouch*>(&event) != nullptr; }

/// Gaze code sends the messages too, without a pointer.
LegacyTouch messageTouch() { return LegacyInput::currentTouch ? *LegacyInput::currentTouch : LegacyTouch(); }

}  // namespace

bool LegacyButton::accepts(const PointerEvent& event) { return isLegacy(event) && isUsable(); }
bool LegacyToggle::accepts(const PointerEvent& event) { return isLegacy(event) && isUsable(); }
bool LegacySlider::accepts(const PointerEvent& event) { return isLegacy(event) && isUsable(); }

void LegacyButton::OnClick() {
    if (isUsable()) onClick.raise();
}

void LegacyButton::OnPress(bool pressed) {
    // A copy, so what the handler changes in it does not reach the current touch.
    LegacyTouch touch = messageTouch();
    pressed ? onPointerDown(touch) : onPointerUp(touch);
}

void LegacyToggle::startUp() {
    // Marked as started even when off, so a later call cannot raise the event.
    if (!std::exchange(started_, true) && isOn()) onValueChanged.raise(true);
}

void LegacyToggle::OnClick() {
    LegacyTouch touch = messageTouch();
    onPointerClick(touch);
}

void LegacySlider::OnPress(bool pressed) {
    // Unlike the button, the slider does nothing without a current touch.
    if (const Shared<LegacyTouch> touch = LegacyInput::currentTouch)
        pressed ? onPointerDown(*touch) : onPointerUp(*touch);
}

void LegacySlider::OnDrag(Vec2) {
    if (const Shared<LegacyTouch> touch = LegacyInput::currentTouch) onDrag(*touch);
}

String LegacySprite::spriteName() const { return sprite() ? sprite()->name() : String(); }

// The first match in the atlas wins; an unknown name clears the sprite.
void LegacySprite::setSpriteName(const String& name) {
    for (const Shared<Texture>& candidate : atlas) {
        if (candidate && candidate->name() == name) return setSprite(candidate);
    }
    setSprite({});
}

}  // namespace vq
