/*
 * Draws a sprite as a flat quad, either in its node's plane or turned to the camera, and sets the
 * stencil test when masks are to cut it. Picture, tint and order travel on the draw item, so
 * sprites can share a material.
 */
#include "engine/render/effects/sprite_renderer.h"

#include "engine/render/effects/billboard.h"
#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(sprite, SpriteRenderer, sprite)

Rect SpriteRenderer::area() const { return sprite ? SpriteQuad::area(*sprite, size, flipX, flipY) : Rect(); }

Bounds SpriteRenderer::localBounds() { return flatBounds(area(), billboard); }

Shared<Material> SpriteRenderer::defaultMaterial() { return make<Material>("Sprites/Default"); }

void SpriteRenderer::draw(DrawQueue& queue) {
    if (!sprite) return;
    const Mat4 toWorld = billboard ? billboardMatrix(node(), queue) : node().worldMatrix();
    // A masked sprite tests the stencil that the masks mark, in a material of its own; unmasked again, it stops.
    if (maskInteraction != MaskInteraction::None || masked_) {
        // `masked_` remembers the last draw, so the branch runs once more after masking ends and
        // writes 0. A sprite that was never masked does not ask for its own material here.
        masked_ = maskInteraction != MaskInteraction::None;
        material()->setFloat("_Stencil", maskInteraction == MaskInteraction::VisibleInsideMask    ? 3
                                         : maskInteraction == MaskInteraction::VisibleOutsideMask ? 2
                                                                                                  : 0);
    }
    // Both calls need the flips: `area` moves the pivot, `place` mirrors the picture.
    DrawItem& item =
        queue.add(quad_.mesh(*sprite), sharedMaterial(), toWorld * SpriteQuad::place(area(), flipX, flipY));
    item.texture = sprite;
    item.tint = color;
    item.sortingOrder = sortingRank();
}

}  // namespace vq
