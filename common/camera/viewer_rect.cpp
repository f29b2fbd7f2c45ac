/*
 * Trades a part's own layout for the viewer's as the split begins, and back from `screen_` as it
 * ends.
 */
#include "common/camera/viewer_rect.h"

namespace vq::app {

void ViewerRect::update() {
    const bool split = Stereo::isActive();
    if (split == screen_.has_value()) return;
    UiRect& rect = UiRect::of(node());
    const Ref<Text> text = node().get<Text>();
    if (split) {
        screen_ = Own{rect.offset(), Vec2(rect.ownLength(AxisX), rect.ownLength(AxisY)), rect.fit(),
                      node().localScale(), text ? text->fontSize() : 0};
        rect.setOffset(offset);
        if (size != Vec2()) rect.setSize(size);
        // Depth keeps its own scale: 0.8 on a node at scale one gives (0.8, 0.8, 1).
        if (scale > 0) node().setLocalScale(Vec3(scale, scale, screen_->scale.z));
        if (fontSize > 0 && text) text->setFontSize(fontSize);
    } else {
        rect.setOffset(screen_->offset);
        // A size that was not replaced is not put back, so one set meanwhile stays.
        if (size != Vec2()) {
            rect.setSize(screen_->size);
            rect.setFit(screen_->fit);
        }
        if (scale > 0) node().setLocalScale(screen_->scale);
        if (fontSize > 0 && text) text->setFontSize(screen_->fontSize);
        screen_.reset();
    }
}

}  // namespace vq::app
