#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "tools/drive/driver.h"

namespace vq {

/// Where the ray meets the triangle a, b, c, within it or within `edge` of its edges: the distance along the ray; none
/// behind its start or beside the triangle, nor on its back unless `eitherSide`.
inline std::optional<float> meetsTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, bool eitherSide, float edge = 0) {
    const Vec3 facing = cross(b - a, c - a);
    const float toward = dot(facing, ray.direction);
    if (std::abs(toward) < 1e-9f || (!eitherSide && toward >= 0)) return {};
    const float distance = dot(facing, a - ray.origin) / toward;
    if (distance <= 0) return {};
    const Vec3 point = ray.pointAt(distance);
    const float slack = -edge * facing.length();
    if (dot(cross(b - a, point - a), facing) < slack || dot(cross(c - b, point - b), facing) < slack ||
        dot(cross(a - c, point - c), facing) < slack)
        return {};
    return distance;
}

/// Where the eye's line through the middle of a vessel's mouth first meets a face of the vessel that is drawn toward
/// it: in shares of the vessel's height below its top, 0 on the top itself, as a lid is met. An open vessel is met
/// only past its rim, on its far wall inside; nothing where the line meets none, as through an open glass's mouth and
/// out through its foot, which faces down.
inline std::optional<float> depthSeenThroughMouth(Node& vessel) {
    const Ref<MeshRenderer> renderer = vessel.get<MeshRenderer>();
    const Ref<Camera> camera = Camera::main();
    if (!renderer || !camera || !renderer->sharedMesh()) return {};
    // In the vessel's own space, where it stands upright whatever way its card lies.
    const Bounds bounds = renderer->localBounds();
    const Vec3 eye = vessel.toLocalPoint(camera->node().position());
    const Ray ray(eye, Vec3(bounds.center.x, bounds.max().y, bounds.center.z) - eye);
    const Mesh& mesh = *renderer->sharedMesh();
    std::optional<float> nearest;
    for (const List<int>& corners : mesh.subMeshes) {
        for (int i = 0; i + 2 < int(corners.size()); i += 3) {
            // Its back is not drawn; the middle of a lid may lie on a triangle's edge.
            const std::optional<float> distance =
                meetsTriangle(ray, mesh.vertices[corners[i]], mesh.vertices[corners[i + 1]],
                              mesh.vertices[corners[i + 2]], false, 1e-4f * bounds.size.length());
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    if (!nearest) return {};
    return (bounds.max().y - ray.pointAt(*nearest).y) / bounds.size.y;
}

/// The vessel `name`, a shape or a model, is seen from above and open at the top: the eye's line through its mouth goes
/// on past the rim.
inline void expectOpenAtTheTop(Driver& driver, const String& name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(driver.isVisible(name));
    const Ref<MeshRenderer> shape = driver.find(name)->get<MeshRenderer>();
    ASSERT_TRUE(shape) << "not a shape";
    // Seen from below its rim, a lid would face away from the eye and not be met.
    ASSERT_GT(driver.find(name)->toLocalPoint(Camera::main()->node().position()).y, shape->localBounds().max().y)
        << "the mouth not seen from above";
    const std::optional<float> depth = depthSeenThroughMouth(*driver.find(name));
    if (depth) EXPECT_GT(*depth, 0.02f) << "a lid across the mouth";
}

}  // namespace vq
