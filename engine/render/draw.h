#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace vq {

class Renderer;

/// Immediate drawing. Inside a camera's hooks and command lists it paints into the camera's picture, or into a target
/// made active there; elsewhere into `RenderTexture::active()`, and nowhere if there is none.
/// A `pass` of -1 means all of the shader's passes. An empty material draws plain colours.
struct Draw {
    /// Copies `source` over all of `destination`; a material gets it as "_MainTex". Empty `destination`: the current
    /// target. The two may be the same.
    static void blit(Shared<Texture> source, Shared<RenderTexture> destination, Shared<Material> material = {},
                     int pass = -1);
    static void clear(Color color, bool depth = true);

    /// In the world, as the drawing camera sees it.
    static void mesh(Shared<Mesh> mesh, const Mat4& toWorld, Shared<Material> material, int subMesh = 0, int pass = -1);
    /// The renderer's meshes with another material. A `subMesh` of -1 means all.
    static void renderer(Renderer& renderer, Shared<Material> material, int subMesh = -1, int pass = -1);
    /// Lines a pixel wide, in the world: two points each.
    static void lines(std::span<const Vec3> points, Color color, Shared<Material> material = {});
    /// Quads in the world: four points each, in order round it.
    static void quads(std::span<const Vec3> points, Color color, Shared<Material> material = {});

    /// Flat shapes, in the target's pixels.
    static void shapes(const DrawList& list);
};

}  // namespace vq
