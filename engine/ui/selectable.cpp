/*
 * Turns pointer events into one look for a control and paints it on the target graphic. The
 * handlers only set flags, state() ranks them, and lateUpdate applies the winner as a tint and, on
 * an image, a swapped sprite.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/shorthand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace vq {

VQ_SHORTHAND(click, Button, onClick)

Ref<Graphic> Selectable::targetGraphic() const { return target_ ? target_ : node().get<Graphic>(); }

bool Selectable::isUsable() { return interactable && isLive() && CanvasGroup::interactableAt(node()); }

void Selectable::select() {
    if (const Ref<EventSystem> system = EventSystem::current()) system->setSelected(&node());
}

// The order is the priority: an unusable control looks disabled whatever code asked for, a look
// from code beats the pointer, and a press beats hovering.
SelectionState Selectable::state() {
    if (!isUsable()) return SelectionState::Disabled;
    if (shown_) return *shown_;
    if (pressed_) return SelectionState::Pressed;
    return hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    pressed_ = true;
    shown_.reset();
    select();
}

void Selectable::swapSprite(Graphic& graphic, bool pressed) {
    auto* image = dynamic_cast<Image*>(&graphic);
    if (!image) return;
    // A filled releasedSprite_ marks the swap as done. Without that check, the next update would
    // save the pressed picture as the one to restore.
    if (pressed && pressedSprite && !releasedSprite_) {
        releasedSprite_ = image->sprite();
        image->setSprite(pressedSprite);
    } else if (!pressed && releasedSprite_) {
        if (image->sprite() == pressedSprite) image->setSprite(releasedSprite_);
        releasedSprite_ = {};
    }
}

void Selectable::lateUpdate() {
    const Ref<Graphic> graphic = targetGraphic();
    const SelectionState look = state();
    if (graphic && (pressedSprite || releasedSprite_)) swapSprite(*graphic, look == SelectionState::Pressed);
    // The sprite swap comes before this, so it works without a tint too.
    if (transition == Transition::None) return;
    if (!graphic) return;
    switch (look) {
        case SelectionState::Normal: graphic->tint = normalColor; break;
        case SelectionState::Highlighted: graphic->tint = highlightedColor; break;
        case SelectionState::Pressed: graphic->tint = pressedColor; break;
        case SelectionState::Disabled: graphic->tint = disabledColor; break;
    }
}

void Selectable::onDisable() {
    hovered_ = pressed_ = false;
    shown_.reset();
    // Undone here because lateUpdate no longer runs to do it. The tint goes back to plain white,
    // not to normalColor.
    if (const Ref<Graphic> graphic = targetGraphic(); graphic && releasedSprite_) swapSprite(*graphic, false);
    if (const Ref<Graphic> graphic = targetGraphic(); graphic && transition != Transition::None) {
        graphic->tint = Color(1, 1, 1, 1);
    }
}

}  // namespace vq
