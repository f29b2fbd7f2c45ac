/*
 * Decides whether a graphic is drawn and hit, and paints it with its halos. Masks sit on ancestor
 * nodes, so culling and hit testing share one walk up the tree and differ only in the test they
 * pass to it. The place in painting order is a cached number, dropped on disabling and refreshed
 * through the canvas when it is missing. Painting lays down the shadow, then the outline, then the
 * subclass's own shapes, so the halos stay behind.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/scene/scene_rules.h"
#include "engine/ui/canvas.h"

namespace vq {

VQ_REQUIRE(Graphic, UiRect)

namespace {

/// Whether `test` holds for the rectangle of every mask that cuts the node.
template <class Test>
bool forAllMasks(Node& node, Test test) {
    // A mask on the node itself is not asked, since the walk looks at parents. A canvas with its
    // own sorting ends it before the masks above that canvas are reached.
    for (Ref<Node> at = &node; at->parent(); at = at->parent()) {
        if (Ref<Canvas> canvas = at->get<Canvas>(); canvas && canvas->overrideSorting) break;
        const Ref<Mask> mask = at->parent()->get<Mask>();
        if (mask && mask->enabled() && !test(mask->uiRect())) return false;
    }
    return true;
}

}  // namespace

void Graphic::onEnable() { noteEnabled(); }

void Graphic::onDisable() { depth_ = -1; }

Ref<Canvas> Graphic::canvas() { return Canvas::of(node()); }

int Graphic::depth() {
    if (!enabled()) return -1;
    for (Ref<Node> at = &node(); at; at = at->parent()) {
        const Ref<Canvas> canvas = at->get<Canvas>();
        if (!at->active() || (canvas && !canvas->enabled())) return -1;
    }
    if (Ref<Canvas> owner = canvas(); owner && depth_ < 0) owner->graphics();
    return depth_;
}

bool Graphic::culled() {
    const auto corners = uiRect().worldCorners();
    return !forAllMasks(node(), [&](UiRect& mask) {
        const Rect clip = mask.rect();
        const Mat4 toMask = mask.node().worldMatrix().inverse();
        int commonSides = 0b1111;  // the sides of the clip beyond which all corners lie
        for (Vec3 corner : corners) {
            const Vec3 at = toMask.transformPoint(corner);
            commonSides &= int(at.x <= clip.x) | int(at.x >= clip.x + clip.width) << 1 | int(at.y <= clip.y) << 2 |
                           int(at.y >= clip.y + clip.height) << 3;
        }
        // Corners with the bits 0010, 0010, 0110 and 1010 leave 0010: all lie to the right, so the
        // mask hides them. Corners beyond different sides leave 0 and count as visible, even if
        // the rectangle just misses a corner of the clip.
        return commonSides == 0;
    });
}

bool Graphic::hitTest(Vec2 screenPoint, Ref<Camera> camera) {
    const auto contains = [&](UiRect& rect) { return rect.containsScreenPoint(screenPoint, camera); };
    return contains(uiRect()) && CanvasGroup::blocksRaycastsAt(node()) && forAllMasks(node(), contains);
}

Color Graphic::shownColor() const { return color * tint; }

void Graphic::addOwnPaintInputs(PaintInputs& inputs) {
    inputs.add(color);
    inputs.add(tint);
    const Ref<UiShadow> shadow = node().get<UiShadow>();
    // The flag goes in even without a shadow, so that switching one on or off changes the inputs.
    inputs.add(shadow && shadow->enabled());
    if (shadow && shadow->enabled()) {
        inputs.add(shadow->color);
        inputs.add(shadow->distance);
        inputs.add(shadow->blur);
    }
    const Ref<UiOutline> outline = node().get<UiOutline>();
    inputs.add(outline && outline->enabled());
    if (outline && outline->enabled()) {
        inputs.add(outline->color);
        inputs.add(outline->width);
    }
}

void Graphic::paint(DrawList& list, Rect rect) {
    // Halos fade with the graphic: at alpha 0.5 a shadow of alpha 0.4 is painted with 0.2. The
    // clamp keeps an alpha above 1 from strengthening them.
    const auto faded = [alpha = std::clamp(shownColor().a, 0.0f, 1.0f)](Color halo) {
        return halo.withAlpha(halo.a * alpha);
    };
    if (Ref<UiShadow> shadow = node().get<UiShadow>(); shadow && shadow->enabled()) {
        drawHalo(list, rect, {.color = faded(shadow->color), .blur = shadow->blur, .offset = shadow->distance});
    }
    if (Ref<UiOutline> outline = node().get<UiOutline>(); outline && outline->enabled()) {
        drawHalo(list, rect, {.color = faded(outline->color), .width = outline->width});
    }
    draw(list, rect);
}

void Graphic::drawHalo(DrawList& list, Rect rect, const TextHalo& halo) {
    list.addRect(Rect(rect.x - halo.width + halo.offset.x, rect.y - halo.width + halo.offset.y,
                      rect.width + 2 * halo.width, rect.height + 2 * halo.width),
                 halo.color);
}

}  // namespace vq
