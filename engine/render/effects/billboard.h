#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"

namespace vq {

/// The node's place and scale with the camera's rotation, so that what faces -z faces the viewer.
inline Mat4 billboardMatrix(Node& node, const DrawQueue& queue) {
    return Mat4::compose(node.position(), queue.camera().node().rotation(), node.worldScale());
}

/// Encloses a flat area in the plane z = 0, or all the ways it may turn as a billboard.
inline Bounds flatBounds(Rect area, bool billboard) {
    const Vec3 size{area.width, area.height, 0}, middle = Vec3(area.x, area.y, 0) + size / 2;
    if (!billboard) return Bounds(middle, size);
    return Bounds(Vec3(), Vec3::one * (2 * middle.length() + size.length()));
}

}  // namespace vq
