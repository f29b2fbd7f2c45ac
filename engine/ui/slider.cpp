/*
 * Keeps a value within a range and maps it to and from a place on a track. Pointer handlers turn
 * screen points into fractions, set() clamps and stores the value, and lateUpdate lays out the
 * fill and the handle from it. Drawing and touch share oriented() and handleShare(), so they must
 * stay inverse to each other.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

void spanAnchors(UiRect& rect, Axis axis, float from, float to) {
    Vec2 low = rect.anchorMin();
    Vec2 high = rect.anchorMax();
    if (low[axis] == from && high[axis] == to) return;
    low[axis] = from;
    high[axis] = to;
    rect.setAnchorMin(low);
    rect.setAnchorMax(high);
}

}  // namespace

void Slider::setMinValue(float value) {
    min_ = value;
    // Before waking, the value first asked for is tried again: 50 is stored as 1 under the default
    // range, and becomes 50 once the maximum is 100.
    setValue(hasWoken_ ? value_ : asked_);
}

void Slider::setMaxValue(float value) {
    max_ = value;
    setValue(hasWoken_ ? value_ : asked_);
}

void Slider::set(float value, bool notify) {
    if (std::isnan(value)) return;
    asked_ = value;
    // Rounding comes before clamping, so a fractional limit can still be the result: 2.6 with a
    // maximum of 2.5 gives 2.5.
    value = std::max(min_, std::min(wholeNumbers ? std::round(value) : value, max_));
    if (value == value_) return;
    value_ = value;
    if (notify) onValueChanged.raise(value);
}

float Slider::oriented(float fraction) const {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom ? 1 - fraction
                                                                                                : fraction;
}

void Slider::lateUpdate() {
    Selectable::lateUpdate();
    placeParts();
}

void Slider::placeParts() {
    const float at = oriented(normalizedValue());
    // oriented(0) is the end where the fill begins: from right to left, 0.3 fills from 0.7 to 1.
    if (fillRect) spanAnchors(*fillRect, axis(), std::min(at, oriented(0)), std::max(at, oriented(0)));
    const float from = at * (1 - handleShare());
    if (handleRect) spanAnchors(*handleRect, axis(), from, from + handleShare());
}

std::optional<float> Slider::fractionAt(const PointerEvent& event) {
    const Ref<UiRect> part = handleRect ? handleRect : fillRect;
    UiRect& track = part && part->node().parent() ? UiRect::of(*part->node().parent()) : uiRect();
    const TouchedPoints touched(event.onScreen);
    const std::optional<Vec2> point = track.screenToLocal(event.position, event.pressCamera());
    const Rect area = track.rect();
    const float length = axis() == AxisX ? area.width : area.height;
    const float travel = length * (1 - handleShare());
    if (!point || travel <= 0) return {};
    const float along = axis() == AxisX ? point->x - area.x : point->y - area.y;
    // Reverses placeParts: on a track of 100 with a share of 0.2, a point at 50 gives (50 - 10) /
    // 80 = 0.5. The result may lie outside 0 to 1; set() clamps the value.
    return oriented((along - length * handleShare() / 2) / travel);
}

void Slider::onPointerDown(PointerEvent& event) {
    if (!accepts(event)) return;
    Selectable::onPointerDown(event);
    const TouchedPoints touched(event.onScreen);
    const bool onHandle = handleRect && handleRect->containsScreenPoint(event.position, event.pressCamera());
    // Remembering the offset keeps the handle from jumping under the finger: gripped at 0.55 with
    // the value at 0.5, it is 0.05. A press beside the handle moves the value there at once.
    grip_ = onHandle ? fractionAt(event).value_or(0) - normalizedValue() : 0;
    if (!onHandle) onDrag(event);
}

void Slider::onDrag(PointerEvent& event) {
    if (!accepts(event)) return;
    if (const std::optional<float> fraction = fractionAt(event)) setNormalizedValue(*fraction - grip_);
}

void Slider::onPointerUp(PointerEvent& event) {
    Selectable::onPointerUp(event);
    grip_ = 0;
    if (accepts(event)) onRelease.raise();
}

}  // namespace vq
