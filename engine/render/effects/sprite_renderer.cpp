#include "engine/render/effects/sprite_renderer.h"

#include "engine/render/effects/billboard.h"
#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(sprite, SpriteRenderer, sprite)

Rect SpriteRenderer::area() const {
    if (!sprite) return {};
    const Rect pixels = sprite->rect();
    const Vec2 extent = size.x > 0 && size.y > 0 ? size : Vec2(pixels.width, pixels.height) / sprite->pixelsPerUnit;
    const Vec2 pivot{flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y};
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Bounds SpriteRenderer::localBounds() { return flatBounds(area(), billboard); }

Shared<Material> SpriteRenderer::defaultMaterial() { return make<Material>("Sprites/Default"); }

void SpriteRenderer::draw(DrawQueue& queue) {
    if (!sprite) return;
    if (const Rect uvs = sprite->uvRect(); !quad_ || uvs != quadUvs_) {
        quadUvs_ = uvs;
        quad_ = Mesh::primitive(Shape::Quad);
        for (Vec2& uv : quad_->uvs) uv = {uvs.x + uv.x * uvs.width, uvs.y + uv.y * uvs.height};
    }
    const Rect rect = area();
    const Mat4 place = Mat4::compose({rect.x + rect.width / 2, rect.y + rect.height / 2, 0}, Quat(),
                                     {flipX ? -rect.width : rect.width, flipY ? -rect.height : rect.height, 1});
    const Mat4 toWorld = billboard ? billboardMatrix(node(), queue) : node().worldMatrix();
    DrawItem& item = queue.add(quad_, sharedMaterial(), toWorld * place);
    item.texture = sprite;
    item.tint = color;
    item.sortingOrder = sortingRank();
}

}  // namespace vq
