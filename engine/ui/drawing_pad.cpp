/*
 * Paints pointer strokes into a texture that belongs to the pad. Waking makes that texture, hands
 * it to the images that show it and keeps its first pixels, which clear writes back. A press or
 * drag is turned into picture pixels by pixelAt, and line then joins the point before to the new
 * one, so a fast finger leaves no gaps.
 */
#include "engine/ui/drawing_pad.h"

#include <algorithm>
#include <cmath>

namespace vq {

void DrawingPad::wake() {
    const Ref<RawImage> image = node().get<RawImage>();
    if (image && image->texture) {
        picture_ = make<Texture>(image->texture->pixels());
    } else {
        const Vec2 size = uiRect().rect().size();
        const float longer = std::max({size.x, size.y, 1.0f});
        const int side = std::clamp(resolution, 1, 4096);
        // The longer side gets the whole resolution and the other keeps the pad's proportions: a
        // 400 by 200 pad at 512 makes 512 by 256 pixels. An empty pad still gets one pixel.
        picture_ = make<Texture>(std::max(1, int(side * size.x / longer)), std::max(1, int(side * size.y / longer)));
    }
    if (image) image->texture = picture_;
    for (const Ref<RawImage>& copy : alsoShownOn) {
        if (copy) copy->texture = picture_;
    }
    blank_ = picture_->pixels();
}

void DrawingPad::onDisable() {
    over_.clear();
    canDraw = false;
}

void DrawingPad::clear() {
    if (picture_) picture_->edit() = blank_;
}

void DrawingPad::onPointerEnter(PointerEvent& event) {
    if (!over_.contains(event.id)) over_.add(event.id);
    canDraw = true;
}

void DrawingPad::onPointerExit(PointerEvent& event) {
    over_.remove(event.id);
    canDraw = !over_.empty();
}

void DrawingPad::onPointerDown(PointerEvent& event) {
    if (const std::optional<Vec2> at = pixelAt(event)) {
        last_ = *at;
        line(*at, *at);
    }
}

void DrawingPad::onDrag(PointerEvent& event) {
    const std::optional<Vec2> at = pixelAt(event);
    // Off the pad last_ stays as it was, so a finger that comes back is joined to the point where
    // it was last on the picture.
    if (!at) return;
    line(last_, *at);
    last_ = *at;
}

std::optional<Vec2> DrawingPad::pixelAt(const PointerEvent& event) {
    const TouchedPoints touched(event.onScreen);
    const std::optional<Vec2> point = uiRect().screenToLocal(event.position, event.pressCamera());
    const Rect area = uiRect().rect();
    if (!point || !picture_ || area.width <= 0 || area.height <= 0) return std::nullopt;
    Vec2 share((point->x - area.x) / area.width, (point->y - area.y) / area.height);
    if (share.x < 0 || share.x > 1 || share.y < 0 || share.y > 1) return std::nullopt;
    if (const Ref<RawImage> image = node().get<RawImage>()) {
        // The image may show just a part of its texture. With uvRect x 0.5 and width 0.5, the
        // middle of the pad is 0.75 of the way across the picture.
        share = Vec2(image->uvRect.x + share.x * image->uvRect.width, image->uvRect.y + share.y * image->uvRect.height);
    }
    return Vec2(share.x * float(picture_->width()), share.y * float(picture_->height()));
}

void DrawingPad::line(Vec2 from, Vec2 to) {
    Bitmap& target = picture_->edit();
    const float radius = std::max(lineWidth / 2, 0.5f);
    const int left = int(std::floor(std::min(from.x, to.x) - radius)),
              right = int(std::ceil(std::max(from.x, to.x) + radius));
    const int bottom = int(std::floor(std::min(from.y, to.y) - radius)),
              top = int(std::ceil(std::max(from.y, to.y) + radius));
    const Vec2 way = to - from;
    const float length = dot(way, way);
    for (int y = std::max(bottom, 0); y < std::min(top + 1, target.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right + 1, target.width()); ++x) {
            const Vec2 pixel(float(x) + 0.5f, float(y) + 0.5f);
            // The nearest point of the segment, from 0 at its start to 1 at its end. A tap has
            // length 0 and would divide by zero, so it stays at 0 and paints a round dot.
            const float along = length > 0 ? std::clamp(dot(pixel - from, way) / length, 0.0f, 1.0f) : 0;
            const float off = (pixel - (from + way * along)).length();
            // The edge fades over one pixel: at radius 5 a pixel 4.5 away is fully covered, one at
            // 5 half, and one at 5.5 not at all.
            const float cover = std::clamp(radius + 0.5f - off, 0.0f, 1.0f);
            if (cover > 0) target.blendPixel(x, y, Color(ink.r, ink.g, ink.b, ink.a * cover));
        }
    }
}

}  // namespace vq
