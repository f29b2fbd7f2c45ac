#pragma once

#include <algorithm>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq {

/// How far from the point the farthest corner of the renderer's shape lies, in the world.
inline float reachOf(const MeshRenderer& shape, Vec3 from) {
    const Shared<Mesh> mesh = Mesh::primitive(shape.shape(), shape.size());
    float farthest = 0;
    for (const Vec3 corner : mesh->vertices)
        farthest = std::max(farthest, (shape.node().toWorldPoint(corner) - from).length());
    return farthest;
}

/// Of each land below `lands` on the round `globe`: by how much of the globe's radius it rises out of it. A land that
/// lies on the globe's face as a patch rises by a little; one that is sunk into it, by nothing or less.
inline List<std::pair<String, float>> risesOfLands(Driver& driver, const Target& globe, const Target& lands) {
    const Ref<MeshRenderer> ball = driver.get<MeshRenderer>(globe);
    const Vec3 middle = ball->node().position();
    const float radius = reachOf(*ball, middle);
    List<std::pair<String, float>> rises;
    for (const Ref<MeshRenderer>& land : driver.find(lands)->getAllInChildren<MeshRenderer>()) {
        if (land == ball) continue;
        rises.add({land->node().path(), reachOf(*land, middle) / radius - 1});
    }
    return rises;
}

}  // namespace vq
