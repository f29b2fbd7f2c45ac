#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace vq {

/// A house's roof lies on its walls as thatch or tiles do: its eaves overhang the walls all round, and nothing of it
/// hangs down past the walls' tops where the walls are not. The walls are what the house and what lies on it have of
/// their colour; the roof, the rest above their middle, but for what lies flat on their faces, as a door does.
inline void expectTheRoofOverhangsTheWalls(Node& house, Color wallsColor) {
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
    const auto ofTheWalls = [&](const Color& color) {
        return std::abs(color.r - wallsColor.r) + std::abs(color.g - wallsColor.g) + std::abs(color.b - wallsColor.b) <
               0.01f;
    };
    const auto grow = [](Vec3& low, Vec3& high, Vec3 at) {
        low = Vec3(std::min(low.x, at.x), std::min(low.y, at.y), std::min(low.z, at.z));
        high = Vec3(std::max(high.x, at.x), std::max(high.y, at.y), std::max(high.z, at.z));
    };
    Vec3 wallsLow = Vec3::one * 1e9f, wallsHigh = -wallsLow, roofLow = wallsLow, roofHigh = wallsHigh;
    for (const auto& [at, color] : vertices)
        if (ofTheWalls(color)) grow(wallsLow, wallsHigh, at);
    ASSERT_LT(wallsLow.y, wallsHigh.y) << "no walls";
    const float middle = (wallsLow.y + wallsHigh.y) / 2;
    const auto ofTheRoof = [&](const std::pair<Vec3, Color>& vertex) {
        return !ofTheWalls(vertex.second) && vertex.first.y > middle;
    };
    for (const auto& vertex : vertices)
        if (ofTheRoof(vertex)) grow(roofLow, roofHigh, vertex.first);
    ASSERT_LT(roofLow.y, roofHigh.y) << "no roof";
    const Vec3 walls = wallsHigh - wallsLow;
    for (const float overhang : {wallsLow.x - roofLow.x, roofHigh.x - wallsHigh.x})
        EXPECT_GT(overhang, 0.05f * walls.x) << "the eaves overhang the ends";
    for (const float overhang : {wallsLow.z - roofLow.z, roofHigh.z - wallsHigh.z})
        EXPECT_GT(overhang, 0.05f * walls.z) << "the eaves overhang the front and the back";
    const float onTheFaces = 0.05f * std::min(walls.x, walls.z);
    int hanging = 0;
    for (const auto& vertex : vertices) {
        const Vec3& at = vertex.first;
        const bool beyondTheWalls = at.x < wallsLow.x - onTheFaces || at.x > wallsHigh.x + onTheFaces ||
                                    at.z < wallsLow.z - onTheFaces || at.z > wallsHigh.z + onTheFaces;
        if (ofTheRoof(vertex) && beyondTheWalls && at.y < wallsHigh.y - 0.01f * walls.y) ++hanging;
    }
    EXPECT_EQ(hanging, 0) << "of the roof's points hang down past the walls' tops";
}

}  // namespace vq
