#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace vq {

/// The places that an agent of one size can walk on, and the ways between them.
class NavSurface {
public:
    struct Agent {
        float radius, height, climb, slope;
    };
    struct Way {
        std::vector<Vec3> corners;  ///< without the start
        bool complete = false;      ///< false: it ends as near the goal as one can get
    };

    /// Three corners a triangle. One walks on the gentle `ground` triangles, and around the `obstacles`.
    NavSurface(const std::vector<Vec3>& ground, const std::vector<Vec3>& obstacles, const Agent& agent);
    ~NavSurface();

    std::optional<Vec3> nearest(const Vec3& point) const;
    std::optional<Way> findWay(const Vec3& from, const Vec3& to) const;

private:
    unsigned locate(const Vec3& point, Vec3& onSurface) const;

    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
    float agentHeight_ = 0;
    float span_ = 0;
};

}  // namespace vq
