#pragma once

#include "engine/render/renderer.h"

namespace vq {

/// A picture tiled over a terrain. Only `diffuse` is drawn.
struct TerrainLayer {
    Shared<Texture> diffuse;
    Vec2 tileSize{15, 15};  ///< Units.
    Vec2 tileOffset;
    Shared<Texture> normalMap, mask;
    String name;

    VQ_EXPOSE(TerrainLayer, diffuse, tileSize, tileOffset, normalMap, mask, name)
};

/// Rolling ground from its node's position to `size`, level along its edges so that tiles join.
class Terrain : public Renderer {
public:
    Vec3 size{100, 10, 100};
    /// The first covers the low ground; further ones share the heights above it. May be replaced at any time.
    List<TerrainLayer> layers;
    Color color{0.5f, 0.72f, 0.38f, 1};  ///< Where there is no layer.

    /// The ground in the node's space, for a mesh collider.
    Shared<Mesh> groundMesh();

    Bounds localBounds() override { return Bounds(size / 2, size); }
    void draw(DrawQueue& queue) override;
    bool drawsOnlyWhatItHolds() const override { return true; }

private:
    Shared<Mesh> mesh_;  // one unit each way
    Shared<Mesh> ground_;
    List<Shared<Material>> surfaces_;

    VQ_EXPOSE(Terrain, size, layers, color)
};

}  // namespace vq
