#include "engine/ui/selectable.h"

#include "engine/scene/shorthand.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace vq {

VQ_SHORTHAND(click, Button, onClick)

Ref<Graphic> Selectable::targetGraphic() const { return target_ ? target_ : node().get<Graphic>(); }

bool Selectable::isUsable() { return interactable && isLive() && CanvasGroup::interactableAt(node()); }

void Selectable::select() {
    if (const Ref<EventSystem> system = EventSystem::current()) system->setSelected(&node());
}

void Selectable::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    pressed_ = true;
    select();
}

void Selectable::lateUpdate() {
    if (transition == Transition::None) return;
    const Ref<Graphic> graphic = targetGraphic();
    if (!graphic) return;
    if (!isUsable()) {
        graphic->tint = disabledColor;
    } else if (pressed_) {
        graphic->tint = pressedColor;
    } else {
        graphic->tint = hovered_ ? highlightedColor : normalColor;
    }
}

void Selectable::onDisable() {
    hovered_ = pressed_ = false;
    if (const Ref<Graphic> graphic = targetGraphic(); graphic && transition != Transition::None) {
        graphic->tint = Color(1, 1, 1, 1);
    }
}

}  // namespace vq
