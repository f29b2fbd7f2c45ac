#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace vq {

/// The flat quad of a sprite in its node's plane, read from -z: its area around the pivot, and a mesh that shows the
/// sprite's region, made again only when the region changes.
class SpriteQuad {
public:
    /// `size` in units; zero: the sprite's pixels over its `pixelsPerUnit`.
    static Rect area(const Texture& sprite, Vec2 size, bool flipX = false, bool flipY = false);
    /// Places the unit quad on `area`, mirrored as asked.
    static Mat4 place(Rect area, bool flipX = false, bool flipY = false);

    const Shared<Mesh>& mesh(const Texture& sprite);

private:
    Shared<Mesh> mesh_;
    Rect uvs_;
};

}  // namespace vq
