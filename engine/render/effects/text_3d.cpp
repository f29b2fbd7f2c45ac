/*
 * Lays text out at a fixed layout size and scales the result to the node's units, for drawing as
 * well as for measuring. Drawing and the area methods all go through `layout`, which keeps its
 * last result until an input changes. An optional plate and outline are drawn behind the letters.
 */
#include "engine/render/effects/text_3d.h"

#include "engine/render/effects/billboard.h"
#include "engine/render/text/typeface.h"
#include "engine/scene/shorthand.h"

namespace vq {
namespace {

constexpr float layoutSize = 32;  // what a <size> tag is measured against

}  // namespace

VQ_SHORTHAND(text3d, Text3D, text)

const TextLayout& Text3D::layout() {
    const Font* typeface = font.pointer();
    // The wrapping width in layout units: a `width` of 2 at `size` 0.5 becomes 128. A size of 0
    // would divide by zero, so it gives 0.
    const float room = size > 0 ? width * layoutSize / size : 0;
    // The font counts only by the faces that it gives, plain and bold, as tags may switch between them.
    LaidOut made{text,
                 {typeface ? typeface->face(false) : Typefaces::family("", false),
                  typeface ? typeface->face(true) : Typefaces::family("", true)},
                 color,
                 align,
                 bold,
                 room};
    // The key holds the inputs of the layout, so a new input that affects it must join `LaidOut`,
    // or the old words stay. `size` and `width` count only through `room`.
    if (!laidOut_ || laidOut_->first != made) {
        const TextStyle style{.font = typeface, .size = layoutSize, .color = color, .align = align, .bold = bold};
        // `align` modulo 3 is the column. With a room of 128 the rect starts at 0, -64 or -128,
        // which puts the node's origin at the left, middle or right of the text.
        TextLayout words(text, style, Rect(-room * (static_cast<int>(align) % 3) / 2, 0, room, 0));
        laidOut_.emplace(std::move(made), std::move(words));
    }
    return laidOut_->second;
}

Rect Text3D::area(const TextLayout& layout, bool withPlate) const {
    // A visible plate adds 17.6 layout units at each side and 8 above and below.
    const Vec2 extent = layout.size(), margin = withPlate && plate.a > 0 ? Vec2(0.55f, 0.25f) * layoutSize : Vec2();
    const float left = -extent.x * (static_cast<int>(align) % 3) / 2, top = layout.lines().front().top;
    // y points up and lines run downward, so the rect's lower edge is the first line's top less
    // the height.
    return {left - margin.x, top - extent.y - margin.y, extent.x + 2 * margin.x, extent.y + 2 * margin.y};
}

Bounds Text3D::localBounds() {
    const Rect rect = area(layout());
    const float scale = size / layoutSize;
    return flatBounds({rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale}, billboard);
}

Rect Text3D::localArea() {
    const Rect rect = area(layout());
    const float scale = size / layoutSize;
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

Rect Text3D::localWordsArea() {
    const Rect rect = area(layout(), false);
    const float scale = size / layoutSize;
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

Rect Text3D::screenArea(const Camera& camera) {
    const Rect rect = area(layout());
    // No draw queue is at hand here, so a billboard's matrix is built from the rotation of the
    // given camera.
    const Mat4 toWorld = (billboard ? Mat4::compose(node().position(), camera.node().rotation(), node().worldScale())
                                    : node().worldMatrix()) *
                         Mat4::compose({}, {}, Vec3::one * (size / layoutSize));
    std::vector<Vec3> corners;
    // The corners go round the rect in order, so that they form the outline of a polygon.
    for (const Vec2 corner :
         {rect.min(), Vec2(rect.x + rect.width, rect.y), rect.max(), Vec2(rect.x, rect.y + rect.height)})
        corners.push_back(toWorld.transformPoint(Vec3(corner.x, corner.y, 0)));
    corners = camera.screenPolygon(corners);
    // This must come before `corners[0]` is read; with no polygon on the screen the area is empty.
    if (corners.empty()) return {};
    Vec2 low = corners[0].xy(), high = low;
    for (const Vec3 at : corners) {
        low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    return Rect::between(low, high);
}

Shared<Material> Text3D::defaultMaterial() { return make<Material>("Sprites/Default"); }

void Text3D::draw(DrawQueue& queue) {
    if (text.empty()) return;
    const TextLayout& words = layout();
    // The list is kept between draws, so the previous marks must go first.
    list_.clear();
    list_.setMaterial(sharedMaterial());
    // Its marks in the record of the screen are its own: of its letters, the part that shows, without the soft edge
    // that their quads keep round them, as for a text on a canvas.
    list_.setOwner(this);
    // Order matters: plate, then halo, then letters, each over the one before. Sizes are in layout
    // units, so the radius is 16 and the halo 2.56 wide, and they scale with the text.
    if (plate.a > 0) list_.addRoundedRect({.rect = area(words), .radius = layoutSize * 0.5f, .color = plate});
    if (outline.a > 0) words.drawHalo(list_, {.color = outline, .width = layoutSize * 0.08f});
    words.draw(list_);
    const Mat4 toWorld = billboard ? billboardMatrix(node(), queue) : node().worldMatrix();
    queue.add(list_, toWorld * Mat4::compose({}, {}, Vec3::one * (size / layoutSize)), sortingRank());
}

}  // namespace vq
