#include "common/camera/tall_canvas_rect.h"

namespace vq::app {

void TallCanvasRect::update() {
    const Ref<Canvas> canvas = Canvas::of(node());
    if (!canvas) return;
    const bool tall = UiRect::of(canvas->root().node()).height() >= height;
    if (tall == low_.has_value()) return;
    UiRect& rect = UiRect::of(node());
    const Ref<Text> text = node().get<Text>();
    if (tall) {
        low_ = Own{rect.offset(),       Vec2(rect.ownLength(AxisX), rect.ownLength(AxisY)),
                   rect.pivot(),        rect.fit(),
                   node().localScale(), text ? text->fontSize() : 0};
        if (offset != Vec2()) rect.setOffset(offset);
        if (size != Vec2()) rect.setSize(size);
        if (pivot != Vec2()) rect.setPivot(pivot);
        if (scale > 0) node().setLocalScale(Vec3(scale, scale, low_->scale.z));
        if (fontSize > 0 && text) text->setFontSize(fontSize);
    } else {
        if (offset != Vec2()) rect.setOffset(low_->offset);
        if (size != Vec2()) {
            rect.setSize(low_->size);
            rect.setFit(low_->fit);
        }
        if (pivot != Vec2()) rect.setPivot(low_->pivot);
        if (scale > 0) node().setLocalScale(low_->scale);
        if (fontSize > 0 && text) text->setFontSize(low_->fontSize);
        low_.reset();
    }
}

}  // namespace vq::app
