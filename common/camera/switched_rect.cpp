/*
 * Applies the alternative layout when `holds()` turns true and gives the saved one back when it
 * turns false.
 */
#include "common/camera/switched_rect.h"

namespace vq::app {

void SwitchedRect::update() {
    const bool now = holds();
    // `own_` is also the flag that the layout is applied, so work is done only on a change and the
    // saved values are never overwritten by switched ones.
    if (now == own_.has_value()) return;
    UiRect& rect = UiRect::of(node());
    const Ref<Text> text = node().get<Text>();
    const bool moves = !keepsOwnOffsetForZero || offset != Vec2();
    if (now) {
        own_ = Own{rect.offset(),       Vec2(rect.ownLength(AxisX), rect.ownLength(AxisY)),
                   rect.pivot(),        rect.fit(),
                   node().localScale(), text ? text->fontSize() : 0};
        if (moves) rect.setOffset(offset);
        if (size != Vec2()) rect.setSize(size);
        if (pivot != Vec2()) rect.setPivot(pivot);
        if (scale > 0) node().setLocalScale(Vec3(scale, scale, own_->scale.z));
        if (fontSize > 0 && text) text->setFontSize(fontSize);
    } else {
        // The same settings choose what is given back, so they must not change while the state
        // holds.
        if (moves) rect.setOffset(own_->offset);
        if (size != Vec2()) {
            rect.setSize(own_->size);
            rect.setFit(own_->fit);
        }
        if (pivot != Vec2()) rect.setPivot(own_->pivot);
        if (scale > 0) node().setLocalScale(own_->scale);
        if (fontSize > 0 && text) text->setFontSize(own_->fontSize);
        own_.reset();
    }
}

}  // namespace vq::app
