#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// Casts its material onto the meshes in front of it, along its +z, as a slide projector does, while enabled.
///
///     - Lamp: {rotation: [90, 0, 0], Projector: {fieldOfView: 40, material: {shader: Projector, texture: Stars}}}
///
/// The shader "Projector" lays the material's picture, times its colour, over what it reaches and blends it; a shader
/// of one's own reads the place on the picture from `uniform mat4 _Projector`, which maps world points to clip space.
class Projector : public Component, private Drawable {
public:
    Shared<Material> material;
    float fieldOfView = 30;  ///< degrees, top to bottom
    float aspectRatio = 1;   ///< width over height
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    bool orthographic = false;
    float orthographicSize = 1;                  ///< half the height
    LayerMask ignoreLayers = LayerMask::none();  ///< what it does not reach

    /// From world points to the projector's clip space.
    Mat4 worldToClip() const;

protected:
    void onEnable() override { startDrawing(); }
    void onDisable() override { stopDrawing(); }

private:
    void collect(DrawQueue& queue) override;

    VQ_EXPOSE(Projector, material, fieldOfView, aspectRatio, nearClipPlane, farClipPlane, orthographic,
              orthographicSize, ignoreLayers)
};

}  // namespace vq
