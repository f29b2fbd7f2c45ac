/*
 * Builds a walkable mesh from triangles with Recast and answers nearest-point and path queries on
 * it with Detour. The constructor does all the building: triangles become a voxel field, then
 * regions, contours, polygons and at last a Detour mesh. If a step fails, it returns early and
 * leaves `query_` empty; `locate` checks for that, so both public queries then give no result.
 */
#include "engine/physics/nav_surface.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vq {
namespace {

constexpr int maxCellsAcross = 512;
constexpr int maxWayLength = 512;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The corners come three to a triangle, so the indices just count up. Triangles start as
// RC_NULL_AREA, which is not walkable; a slope of 0 skips the marking and so makes them all
// obstacles.
void rasterize(rcContext& context, rcHeightfield& field, const std::vector<Vec3>& corners, float slope, int climb) {
    if (corners.empty()) return;
    const int count = static_cast<int>(corners.size());
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(count / 3, RC_NULL_AREA);
    if (slope > 0)
        rcMarkWalkableTriangles(&context, slope, &corners[0].x, count, indices.data(), count / 3, areas.data());
    rcRasterizeTriangles(&context, &corners[0].x, areas.data(), count / 3, field, climb);
}

}  // namespace

NavSurface::NavSurface(const std::vector<Vec3>& ground, const std::vector<Vec3>& obstacles, const Agent& agent)
    : agentHeight_(std::max(agent.height, 0.01f)) {
    if (ground.empty()) return;
    float low[3], high[3];
    rcCalcBounds(&ground[0].x, static_cast<int>(ground.size()), low, high);
    // Leaves headroom above the highest ground; what lies outside this box is clipped away in
    // rasterizing.
    high[1] += agentHeight_;
    span_ = rcVdist(low, high);
    if (!std::isfinite(span_)) return;

    // Keeps the grid to about 512 cells across, and no finer than a third of the radius. For a
    // radius of 0.5, a span of 20 gives cells of 0.167 and a span of 200 gives 0.39.
    const float cell = std::max(span_ / maxCellsAcross, agent.radius / 3);
    const float cellHeight = std::max(agentHeight_ / 40, (high[1] - low[1]) / 4000);
    const int height = std::max(3, static_cast<int>(std::ceil(agentHeight_ / cellHeight)));
    // At least one cell's width, since a slope of 45 degrees rises that much from one cell to the
    // next. With an agent 2 high and cells 0.05 high, a climb of 0.4 becomes 8.
    const int climb = static_cast<int>(std::clamp(std::max(agent.climb, cell) / cellHeight, 1.0f, 4000.0f));
    int width = 0, depth = 0;
    rcCalcGridSize(low, high, cell, &width, &depth);

    rcContext context(false);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (width < 1 || depth < 1 || !rcCreateHeightfield(&context, *field, width, depth, low, high, cell, cellHeight))
        return;
    rasterize(context, *field, ground, agent.slope, climb);
    rasterize(context, *field, obstacles, 0, climb);
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const bool built = rcBuildCompactHeightfield(&context, height, climb, *field, *open) &&
                       rcErodeWalkableArea(&context, static_cast<int>(std::ceil(agent.radius / cell)), *open) &&
                       rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, 8, 400) &&
                       rcBuildContours(&context, *open, 1.3f, 0, *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * cell, cellHeight, *detail);
    if (!built || polygons->npolys == 0) return;
    // The default dtQueryFilter passes only polygons with a flag set, so with flags of 0 no query
    // would find them.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams source{};
    source.verts = polygons->verts;
    source.vertCount = polygons->nverts;
    source.polys = polygons->polys;
    source.polyAreas = polygons->areas;
    source.polyFlags = polygons->flags;
    source.polyCount = polygons->npolys;
    source.nvp = polygons->nvp;
    source.detailMeshes = detail->meshes;
    source.detailVerts = detail->verts;
    source.detailVertsCount = detail->nverts;
    source.detailTris = detail->tris;
    source.detailTriCount = detail->ntris;
    source.walkableHeight = agentHeight_;
    source.walkableRadius = agent.radius;
    source.walkableClimb = agent.climb;
    source.cs = cell;
    source.ch = cellHeight;
    rcVcopy(source.bmin, polygons->bmin);
    rcVcopy(source.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&source, &data, &size)) return;
    mesh_ = std::make_unique<dtNavMesh>();
    // With DT_TILE_FREE_DATA the mesh owns `data` and frees it.
    if (dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) return;
    query_ = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(query_->init(mesh_.get(), 4096))) query_.reset();
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavSurface::~NavSurface() = default;

unsigned NavSurface::locate(const Vec3& point, Vec3& onSurface) const {
    if (!query_ || !std::isfinite(point.x + point.y + point.z)) return 0;
    const dtQueryFilter filter;
    // Looks nearby first; only if no polygon is within the agent's height does it reach across the
    // whole span.
    for (const float reach : {agentHeight_, span_}) {
        const float extents[] = {reach, reach, reach};
        dtPolyRef polygon = 0;
        query_->findNearestPoly(&point.x, extents, &filter, &polygon, &onSurface.x);
        if (polygon) return polygon;
    }
    return 0;
}

std::optional<Vec3> NavSurface::nearest(const Vec3& point) const {
    Vec3 result;
    if (!locate(point, result)) return {};
    return result;
}

std::optional<NavSurface::Way> NavSurface::findWay(const Vec3& from, const Vec3& to) const {
    Vec3 start, goal;
    const dtPolyRef first = locate(from, start), last = locate(to, goal);
    if (!first || !last) return {};

    const dtQueryFilter filter;
    dtPolyRef corridor[maxWayLength];
    int length = 0;
    // When the goal cannot be reached, Detour ends the corridor at the polygon nearest to it. The
    // last entry then differs from `last`, and the way is marked incomplete.
    query_->findPath(first, last, &start.x, &goal.x, &filter, corridor, &length, maxWayLength);
    if (length == 0) return {};

    Way way{std::vector<Vec3>(maxWayLength), corridor[length - 1] == last};
    int count = 0;
    query_->findStraightPath(&start.x, &goal.x, corridor, length, &way.corners[0].x, nullptr, nullptr, &count,
                             maxWayLength);
    if (count == 0) return {};
    way.corners.resize(count);
    // The first corner is the start. It stays if it is the only one, as when start and goal
    // coincide, so that the way is not empty.
    if (count > 1) way.corners.erase(way.corners.begin());
    return way;
}

}  // namespace vq
