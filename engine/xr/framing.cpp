/*
 * Measures what stands on a marker, in marker widths, and fits a camera's clip planes to the
 * marker's size.
 */
#include "engine/xr/framing.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vq {

Bounds contentBounds(Node& target, Quat upright, float markerWidth) {
    constexpr float furthest = 4;  // marker widths
    const Quat toMarker = upright * target.rotation().inverse();
    Bounds all;
    for (Ref<Renderer> renderer : target.getAllInChildren<Renderer>(Inactive::Include)) {
        const Bounds local = renderer->localBounds();
        const Vec3 low = local.min(), high = local.max();
        // Grown as a copy, so that a renderer counts wholly or not at all: with a marker 0.1 wide,
        // one corner 0.5 away is 5 widths off and leaves `all` as it was.
        Bounds widened = all;
        bool near = true;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 own(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
            const Vec3 point = toMarker * (renderer->node().toWorldPoint(own) - target.position()) / markerWidth;
            near &= point.length() < furthest;
            widened.include(point);
        }
        if (near) all = widened;
    }
    return all;
}

void fitClipPlanesTo(Camera& camera, float markerWidth) {
    // For a marker 0.1 wide, the far plane ends at 4 or beyond and the near one between 0.0005 and
    // 0.01.
    camera.farClip = std::max(camera.farClip, markerWidth * 40);
    // Too near a plane wastes the depth buffer, and surfaces flicker.
    camera.nearClip = std::clamp(camera.nearClip, markerWidth * 0.005f, markerWidth * 0.1f);
}

}  // namespace vq
