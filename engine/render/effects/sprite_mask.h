#pragma once

#include "engine/render/effects/sprite_quad.h"
#include "engine/render/renderer.h"

namespace vq {

/// Cuts the sprites that ask for it to its picture, drawing nothing itself: where the picture's alpha is above
/// `alphaCutoff`, those with `VisibleInsideMask` show and those with `VisibleOutsideMask` do not. A picture whose
/// alpha rises across it, with a rising cut-off, wipes them in. Masks mark the same stencil, so those in one view
/// join, and it is cleared with the depth.
class SpriteMask : public Renderer {
public:
    Shared<Texture> sprite;
    Vec2 size;                 ///< Units. Zero: the sprite's pixels over its `pixelsPerUnit`.
    float alphaCutoff = 0.2f;  ///< 0 to 1; only what is above it masks, so 1 masks nothing

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }

private:
    Shared<Material> defaultMaterial() override;

    SpriteQuad quad_;

    VQ_EXPOSE(SpriteMask, sprite, size, alphaCutoff)
};

}  // namespace vq
