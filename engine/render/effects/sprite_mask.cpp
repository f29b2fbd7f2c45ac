/*
 * Marks the stencil in the shape of a sprite's picture, writing neither colour nor depth, so that
 * sprites drawn later can test against it. The quad comes from `SpriteQuad`, as for a visible
 * sprite.
 */
#include "engine/render/effects/sprite_mask.h"

#include "engine/render/effects/billboard.h"

namespace vq {
namespace {

// Before the blended things it cuts, and after all that is solid.
[[maybe_unused]] const bool maskShader = Shader::define("Sprites/Mask", R"glsl(
    #pragma unlit fog=off cull=off stencil=mark colorwrite=off zwrite=off queue=2999
    uniform float _AlphaCutoff = 0.2;
    void surface(inout Surface s) {
        if (mainTexture(s.uv).a <= _AlphaCutoff) discard;
    })glsl");

}  // namespace

Bounds SpriteMask::localBounds() { return sprite ? flatBounds(SpriteQuad::area(*sprite, size), false) : Bounds(); }

Shared<Material> SpriteMask::defaultMaterial() { return make<Material>("Sprites/Mask"); }

void SpriteMask::draw(DrawQueue& queue) {
    if (!sprite) return;
    // The cut-off belongs to this mask alone, so it goes into the renderer's own material. The
    // shader discards alpha equal to the cut-off too, which is why 1 masks nothing.
    const Shared<Material> own = material();
    own->setFloat("_AlphaCutoff", std::clamp(alphaCutoff, 0.0f, 1.0f));
    const Mat4 place = SpriteQuad::place(SpriteQuad::area(*sprite, size));
    DrawItem& item = queue.add(quad_.mesh(*sprite), own, node().worldMatrix() * place);
    item.texture = sprite;
    item.sortingOrder = sortingRank();
}

}  // namespace vq
