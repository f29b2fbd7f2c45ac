/*
 * Lays out surfaces from the colliders under `Walkable` components and moves agents along paths on
 * them. `surfaceFor` builds a surface for an agent's radius and height on first use and keeps it
 * until a `Walkable` is enabled or disabled. `setDestination` stores the path as a list of
 * corners; `update` walks along it and drops the corners it reaches. If the node is no longer at
 * `lastPosition_`, other code has moved it, and `update` plans anew.
 */
#include "engine/physics/navigation.h"

#include <cmath>
#include <map>

#include "engine/core/time.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/nav_surface.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

struct Ground {
    std::vector<Walkable*> parts;
    std::map<std::pair<float, float>, std::unique_ptr<NavSurface>> surfaces;  // by the agent's radius and height
};

// Made on the heap and not deleted, so that it is still there for components disabled while the
// program ends.
Ground& ground() {
    static auto* state = new Ground;
    return *state;
}

struct TriangleCollector : btTriangleCallback {
    TriangleCollector(const Solid& source, std::vector<Vec3>& target) : solid(source), corners(target) {}

    void processTriangle(btVector3* triangle, int, int) override {
        for (int i = 0; i < 3; ++i)
            corners.push_back(solid.position + solid.rotation * (fromBullet(triangle[i]) * solid.size));
    }

    const Solid& solid;
    std::vector<Vec3>& corners;
};

/// Round solids count as their boxes.
void appendTriangles(Solid solid, std::vector<Vec3>& corners) {
    if (!solid.triangles) {
        static const Shared<Mesh> cube = Mesh::primitive(Shape::Cube, Vec3(2, 2, 2));
        // The cube's corners lie at -1 and 1, so `size` acts as half the box. A capsule with 0.5
        // for both x and y becomes a box 1 wide and 2 tall.
        if (solid.kind == Solid::Kind::Capsule) solid.size.y += solid.size.x;
        for (const int index : cube->triangles())
            corners.push_back(solid.position + solid.rotation * (cube->vertices[index] * solid.size));
        return;
    }
    const btBvhTriangleMeshShape& tree = *solid.triangles->tree;
    TriangleCollector collector(solid, corners);
    tree.processAllTriangles(&collector, tree.getLocalAabbMin(), tree.getLocalAabbMax());
}

/// None if the scene has no ground.
const NavSurface* surfaceFor(const NavAgent& agent) {
    if (ground().parts.empty()) return nullptr;
    // Entries of a std::map stay in place when others are added, so the pointer returned holds
    // until `surfaces` is cleared.
    std::unique_ptr<NavSurface>& surface = ground().surfaces[{agent.radius, agent.height}];
    if (surface) return surface.get();

    std::vector<Vec3> floors, obstacles;
    for (Collider* collider : Collider::all()) {
        const Ref<Walkable> part = collider->node().getInParent<Walkable>();
        // Colliders on or below an agent are left out, or agents would be built into the surface
        // they walk on.
        if (!part || !part->isLive() || collider->isTrigger || collider->node().getInParent<NavAgent>()) continue;
        if (const Solid solid = collider->solid(); solid.isUsable())
            appendTriangles(solid, part->obstacle ? obstacles : floors);
    }
    surface = std::make_unique<NavSurface>(
        floors, obstacles, NavSurface::Agent{std::max(0.0f, agent.radius), agent.height, agent.height / 5, 45});
    return surface.get();
}

}  // namespace

void Walkable::onEnable() {
    ground().parts.push_back(this);
    ground().surfaces.clear();
}

void Walkable::onDisable() {
    std::erase(ground().parts, this);
    ground().surfaces.clear();
}

Vec3 NavAgent::feet() { return node().position() - Vec3(0, baseOffset, 0); }

void NavAgent::stand(Vec3 point) {
    node().setPosition(point + Vec3(0, baseOffset, 0));
    // Read back from the node, as rounding in its transform could otherwise look like a move by
    // other code and cause a new search.
    lastPosition_ = node().position();
}

bool NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
    lastPosition_ = node().position();
    std::optional<NavSurface::Way> way;
    if (const NavSurface* surface = surfaceFor(*this)) {
        way = surface->findWay(feet(), destination);
    } else if (std::isfinite((destination - feet()).length())) {
        way = {{Vec3(destination.x, feet().y, destination.z)}, true};
    }
    corners_ = way ? way->corners : std::vector<Vec3>();
    status_ = !way ? PathStatus::Invalid : way->complete ? PathStatus::Complete : PathStatus::Partial;
    return way.has_value();
}

void NavAgent::resetPath() {
    corners_.clear();
    velocity_ = Vec3();
}

bool NavAgent::warp(Vec3 point) {
    const NavSurface* surface = surfaceFor(*this);
    const std::optional<Vec3> place = surface ? surface->nearest(point) : point;
    if (!place) return false;
    resetPath();
    stand(*place);
    return true;
}

float NavAgent::remainingDistance() {
    float distance = 0;
    Vec3 from = feet();
    for (const Vec3& corner : corners_) distance += (corner - std::exchange(from, corner)).length();
    return distance;
}

void NavAgent::update() {
    velocity_ = Vec3();
    if (hasPath() && node().position() != lastPosition_) setDestination(destination_);
    if (!hasPath() || isStopped) return;

    // It ends a little inside the stopping distance, so that a test of "no further than" holds despite rounding.
    const float spare = remainingDistance() - stoppingDistance;
    // Near enough: it stands and keeps its path. With a stopping distance of 0 it goes on, and the
    // extra 0.001 lets it pass the last corner, which empties the path.
    if (spare <= 0 && stoppingDistance > 0) return;
    float stride = std::min(speed * Time::delta(), spare + 1e-3f);
    if (!(stride > 0)) return;

    const Vec3 start = feet();
    Vec3 place = start;
    while (hasPath()) {
        const Vec3 ahead = corners_.front() - place;
        const float length = ahead.length();
        // A stride of 0.5 with the corner 0.3 ahead uses up that corner and carries 0.2 on towards
        // the next.
        if (length > stride) {
            place += ahead * (stride / length);
            break;
        }
        stride -= length;
        place = corners_.front();
        corners_.erase(corners_.begin());
    }
    // The straight line between two corners can leave uneven ground, so the height comes from the
    // surface, while x and z stay on the path.
    if (const NavSurface* surface = hasPath() ? surfaceFor(*this) : nullptr)
        place.y = surface->nearest(place).value_or(place).y;
    stand(place);
    velocity_ = (place - start) / Time::delta();

    if (angularSpeed <= 0) return;
    const Vec3 up = updateUpAxis ? Vec3::up : node().rotation() * Vec3::up;
    // Without `updateUpAxis`, the motion along the node's own up is taken out, so that the turn
    // keeps the tilt.
    const Vec3 heading = updateUpAxis ? Vec3(velocity_.x, 0, velocity_.z) : velocity_ - up * dot(velocity_, up);
    if (heading.length() > 1e-5f) {
        node().setRotation(
            rotateTowards(node().rotation(), Quat::lookRotation(heading, up), angularSpeed * Time::delta()));
    }
}

}  // namespace vq
