/*
 * Scales a node evenly by wheel or pinch; a pinch turns the change in finger distance into steps
 * for zoom.
 */
#include "frameworks/scene_modules/zoom.h"

namespace vq::app::scene_modules {

float ScaleValue::zoom(Node& node, float steps) const {
    const float scale = node.localScale().x + steps * add;
    // The limit ahead is the one tested, so a scale beyond the other can still move back. With max
    // 5, going from 5 to 5.1 is refused.
    if ((steps < 0 && scale >= min) || (steps > 0 && scale <= max)) node.setLocalScale(Vec3::one * scale);
    return scale;
}

void ScaleValue::pinch(Node& node, float& oldTouchValue) const {
    const Touch a = Input::touch(0), b = Input::touch(1);
    const float spread = distance(a.position, b.position);
    if (a.isLifted() || b.isLifted()) {
        oldTouchValue = 0;
    } else if (b.phase == TouchPhase::Began || oldTouchValue == 0) {
        // The first frame just records the distance; measuring from 0 would make the scale jump.
        oldTouchValue = spread;
    } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
        const float scale = zoom(node, spread - oldTouchValue);
        logInfo("\nvalue : {0}\tdiff : {1}\tnewValue : {2}\tt1 : {3}\tt2 : {4}", (oldTouchValue - spread) * add, scale,
                spread, a.position, b.position);
        oldTouchValue = spread;
    }
}

}  // namespace vq::app::scene_modules
