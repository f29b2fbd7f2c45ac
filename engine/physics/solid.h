#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/rotation.h"

namespace vq {

/// A triangle mesh prepared for queries, in its own space. Defined beside the physics library.
struct Triangles;
/// Leaves out triangles with a bad index or a corner that is not finite. Empty if none remains.
std::shared_ptr<Triangles> makeTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices);

/// A collider's shape as it stands in the world at one moment.
struct Solid {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 position;
    Quat rotation;
    /// Box: half extents. Sphere: the radius in x. Capsule, along y: the radius in x and half the distance between the
    /// caps' centres in y. Hull and mesh: the scale.
    Vec3 size;
    std::shared_ptr<Triangles> triangles;

    /// False if a number is not finite or there is nothing to hit. The queries below need a usable solid.
    bool isUsable() const;
    Bounds bounds() const;
};

struct SolidHit {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    int triangle = -1;  ///< of a mesh
};

/// Where a ray with a unit direction enters the solid. One that starts inside does not; a mesh is hit from its front.
std::optional<SolidHit> castRay(const Solid& solid, const Vec3& origin, const Vec3& direction, float maxDistance);
/// Where a convex solid, moved along a unit direction, first touches the obstacle.
std::optional<SolidHit> sweep(const Solid& mover, const Vec3& direction, float maxDistance, const Solid& obstacle);
/// The shortest move that takes `a` out of `b`, if they overlap.
std::optional<Vec3> penetration(const Solid& a, const Solid& b);

}  // namespace vq
