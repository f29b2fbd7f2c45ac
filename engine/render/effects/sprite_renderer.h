#pragma once

#include "engine/render/effects/sprite_quad.h"
#include "engine/render/renderer.h"

namespace vq {

/// A flat, unlit picture in the scene, read from -z: `Sun: {sprite: ☀️, size: 2, billboard: true}`.
class SpriteRenderer : public Renderer {
public:
    Shared<Texture> sprite;
    Color color{1, 1, 1, 1};
    Vec2 size;  ///< Units. Zero: the sprite's pixels over its `pixelsPerUnit`.
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;  ///< Turns to face the camera.
    /// Whether a `SpriteMask` cuts it: shown only inside the masks, or only outside them.
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
    MaskInteraction maskInteraction = MaskInteraction::None;

    Bounds localBounds() override;
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }

private:
    Shared<Material> defaultMaterial() override;
    Rect area() const;

    SpriteQuad quad_;
    bool masked_ = false;

    VQ_EXPOSE(SpriteRenderer, sprite, color, size, flipX, flipY, billboard, maskInteraction)
};

}  // namespace vq
