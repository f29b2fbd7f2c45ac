/*
 * Moves scroll content along its own up axis to centre a clicked item in the viewport.
 */
#include "frameworks/marker_kit/touch/scroll_items.h"

namespace vq::app::marker_kit {

void ScrollCenterOnClick::OnClick() {
    const Ref<ScrollView> view = node().getInParent<ScrollView>();
    const Ref<UiRect> item = node().get<UiRect>();
    if (!view || !view->content || !item) return;
    Node& content = view->content->node();
    const Vec3 up = content.up();
    const float along = dot(view->viewport().worldCenter() - item->worldCenter(), up);
    // Speed left from a scroll would carry the item past the middle.
    view->velocity = Vec2();
    content.setPosition(content.position() + up * along);
}

}  // namespace vq::app::marker_kit
