/*
 * Generates rolling ground on a unit square and draws it with one submesh and one material for
 * each height band. The mesh is rebuilt only when the number of bands changes, while the layers'
 * values are written to the materials at each draw, so replaced layers show at once.
 */
#include "engine/render/effects/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace vq {
namespace {

Shared<Mesh> rollingGround(int bands) {
    constexpr int cells = 48, row = cells + 1;
    auto mesh = make<Mesh>();
    for (int i = 0; i < row * row; ++i) {
        const float x = float(i % row) / cells, z = float(i / row) / cells;
        const float hills = 0.55f + 0.3f * std::sin(x * 11 + 1) * std::cos(z * 9) + 0.15f * std::sin(x * 19 - z * 23);
        // `hills` stays between 0.1 and 1, and the factor 16x(1-x)z(1-z) is 1 in the middle and 0
        // along the edges, so heights keep within 0 to 1 and the border is level.
        mesh->vertices.add({x, hills * 16 * x * (1 - x) * z * (1 - z), z});
        mesh->uvs.add({x, z});
    }
    mesh->subMeshes.resize(bands);
    for (int cell = 0; cell < cells * cells; ++cell) {
        const int first = cell / cells * row + cell % cells;
        // A cell belongs to the band of its first corner: with 3 bands, height 0.7 gives 2.1, so
        // band 2. The clamp keeps a height of 1 in the last band.
        const int band = std::clamp(static_cast<int>(mesh->vertices[first].y * bands), 0, bands - 1);
        for (const int corner : {0, row, row + 1, 0, row + 1, 1}) mesh->subMeshes[band].add(first + corner);
    }
    mesh->recalculateNormals();
    return mesh;
}

}  // namespace

Shared<Mesh> Terrain::groundMesh() {
    if (!ground_) {
        ground_ = rollingGround(1);
        // Here `size` goes into the vertices themselves, whereas `draw` leaves its mesh at unit
        // size and scales by matrix.
        for (Vec3& vertex : ground_->vertices) vertex = vertex * size;
    }
    return ground_;
}

void Terrain::draw(DrawQueue& queue) {
    const int bands = std::max(static_cast<int>(layers.size()), 1);
    if (surfaces_.size() != bands) {
        mesh_ = rollingGround(bands);
        surfaces_.clear();
        for (int band = 0; band < bands; ++band) surfaces_.add(make<Material>());
    }
    for (int band = 0; band < bands; ++band) {
        const TerrainLayer layer = layers.empty() ? TerrainLayer() : layers[band];
        // The lower limit keeps the divisions below from dividing by zero.
        const Vec2 tile{std::max(layer.tileSize.x, 1e-3f), std::max(layer.tileSize.y, 1e-3f)};
        Material& surface = *surfaces_[band];
        surface.setFloat("_Glossiness", 0);
        surface.setColor(layer.diffuse ? Color(1, 1, 1, 1) : color);
        surface.setTexture(layer.diffuse);
        // The uvs run from 0 to 1 over the whole ground, so the scale is the number of repeats:
        // 100 units with tiles of 15 give about 6.7.
        surface.setTextureScale({size.x / tile.x, size.z / tile.y});
        surface.setTextureOffset({layer.tileOffset.x / tile.x, layer.tileOffset.y / tile.y});
        DrawItem& item = queue.add(mesh_, surfaces_[band], node().worldMatrix() * Mat4::compose({}, {}, size), band);
        item.castShadows = castShadows;
        item.receiveShadows = receiveShadows;
    }
}

}  // namespace vq
