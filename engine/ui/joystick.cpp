/*
 * Turns a touch on the pad into a direction and moves the knob to match; release and disabling
 * return both to rest.
 */
#include "engine/ui/joystick.h"

#include <algorithm>
#include <cmath>

namespace vq {

float Joystick::angle() const { return std::atan2(direction_.x, direction_.y) * 180 / float(M_PI); }

void Joystick::onDrag(PointerEvent& event) {
    const TouchedPoints touched(event.onScreen);
    const std::optional<Vec2> point = uiRect().screenToLocal(event.position, event.pressCamera());
    const Rect pad = uiRect().rect();
    if (!point || pad.width <= 0 || pad.height <= 0) return;
    // Maps the pad to -1 to 1 on both axes.
    const Vec2 reach(2 * (point->x - pad.x) / pad.width - 1, 2 * (point->y - pad.y) / pad.height - 1);
    // Shortens only what lies beyond the rim: (3, 4) becomes (0.6, 0.8).
    push(reach / std::max(reach.length(), 1.0f));
}

void Joystick::push(Vec2 direction) {
    direction_ = direction;
    const Vec2 pad = uiRect().size();
    if (knob) knob->setAnchoredPosition(Vec2(direction.x * pad.x / 2, direction.y * pad.y / 2));
}

}  // namespace vq
