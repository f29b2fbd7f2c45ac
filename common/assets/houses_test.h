#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace vq {

/// A house's roof lies on its walls as thatch or tiles do: its eaves overhang the walls all round, and nothing of it
/// hangs down past the walls' tops where the walls are not. The walls are of the lightest colour of the house and of
/// what lies on it; what lies flat on their faces, as a door does, is no part of the roof.
inline void expectTheRoofOverhangsTheWalls(Node& house) {
    // Every vertex of the house and what lies on it, in the house's own space, with its colour.
    List<std::pair<Vec3, Color>> vertices;
    List<Ref<Node>> parts = house.descendants();
    parts.add(Ref<Node>(&house));
    for (const Ref<Node>& part : parts) {
        const Ref<MeshRenderer> renderer = part->get<MeshRenderer>();
        if (!renderer) continue;
        const Shared<Mesh> mesh = renderer->sharedMesh();
        // a model's size fits it in proportion into that box
        float fit = 1;
        if (part->get<SkinnedMeshRenderer>()) {
            fit = 1e9f;
            for (int axis = 0; axis < 3; ++axis)
                if (renderer->size()[axis] > 0) fit = std::min(fit, renderer->size()[axis] / mesh->bounds().size[axis]);
            if (fit == 1e9f) fit = 1;
        }
        const Mat4 place = house.worldMatrix().inverse() * part->worldMatrix() * Mat4::compose({}, {}, Vec3::one * fit);
        for (int i = 0; i < mesh->vertices.size(); ++i)
            vertices.add(
                {place.transformPoint(mesh->vertices[i]), mesh->colors.hasIndex(i) ? mesh->colors[i] : Color()});
    }
    const auto lightness = [](const Color& color) { return color.r + color.g + color.b; };
    float lightest = 0;
    for (const auto& [at, color] : vertices) lightest = std::max(lightest, lightness(color));
    const auto ofTheWalls = [&](const Color& color) { return lightness(color) > lightest - 0.01f; };
    Vec3 wallsLow = Vec3::one * 1e9f, wallsHigh = -wallsLow, roofLow = wallsLow, roofHigh = wallsHigh;
    for (const auto& [at, color] : vertices) {
        Vec3& low = ofTheWalls(color) ? wallsLow : roofLow;
        Vec3& high = ofTheWalls(color) ? wallsHigh : roofHigh;
        low = Vec3(std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z));
        high = Vec3(std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z));
    }
    ASSERT_LT(roofLow.y, roofHigh.y) << "no roof";
    const Vec3 walls = wallsHigh - wallsLow;
    for (const float overhang : {wallsLow.x - roofLow.x, roofHigh.x - wallsHigh.x})
        EXPECT_GT(overhang, 0.05f * walls.x) << "the eaves overhang the ends";
    for (const float overhang : {wallsLow.z - roofLow.z, roofHigh.z - wallsHigh.z})
        EXPECT_GT(overhang, 0.05f * walls.z) << "the eaves overhang the front and the back";
    const float onTheFaces = 0.05f * std::min(walls.x, walls.z);
    int hanging = 0;
    for (const auto& [at, color] : vertices) {
        const bool beyondTheWalls = at.x < wallsLow.x - onTheFaces || at.x > wallsHigh.x + onTheFaces ||
                                    at.z < wallsLow.z - onTheFaces || at.z > wallsHigh.z + onTheFaces;
        if (!ofTheWalls(color) && beyondTheWalls && at.y < wallsHigh.y - 0.01f * walls.y) ++hanging;
    }
    EXPECT_EQ(hanging, 0) << "of the roof's points hang down past the walls' tops";
}

}  // namespace vq
