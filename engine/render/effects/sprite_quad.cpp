/*
 * Works out where a sprite's quad lies around its pivot, the matrix that puts a unit quad there,
 * and a cached mesh whose uvs cover the sprite's region.
 */
#include "engine/render/effects/sprite_quad.h"

namespace vq {

Rect SpriteQuad::area(const Texture& sprite, Vec2 size, bool flipX, bool flipY) {
    const Rect pixels = sprite.rect();
    const Vec2 extent = size.x > 0 && size.y > 0 ? size : Vec2(pixels.width, pixels.height) / sprite.pixelsPerUnit;
    // Flipping mirrors the pivot as well: at 0.25 with a width of 1, the area runs from -0.25 to
    // 0.75, and flipped from -0.75 to 0.25.
    const Vec2 pivot{flipX ? 1 - sprite.pivot.x : sprite.pivot.x, flipY ? 1 - sprite.pivot.y : sprite.pivot.y};
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Mat4 SpriteQuad::place(Rect area, bool flipX, bool flipY) {
    // A negative scale mirrors the quad about its own centre, so it still fills the same area.
    return Mat4::compose({area.x + area.width / 2, area.y + area.height / 2, 0}, Quat(),
                         {flipX ? -area.width : area.width, flipY ? -area.height : area.height, 1});
}

const Shared<Mesh>& SpriteQuad::mesh(const Texture& sprite) {
    if (const Rect uvs = sprite.uvRect(); !mesh_ || uvs != uvs_) {
        uvs_ = uvs;
        mesh_ = Mesh::primitive(Shape::Quad);
        for (Vec2& uv : mesh_->uvs) uv = {uvs.x + uv.x * uvs.width, uvs.y + uv.y * uvs.height};
    }
    return mesh_;
}

}  // namespace vq
