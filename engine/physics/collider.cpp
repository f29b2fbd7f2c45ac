/*
 * Turns a collider's fields and its node's transform into a Solid in world space, which the
 * queries, the character controller and the simulation work with. `solid` notes everything the
 * shape depends on and calls `makeSolid` only when that differs from the last time; meshes are
 * turned into triangles separately and kept until the source mesh changes. Enabled colliders
 * register themselves in one shared list, from which others go through them.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/physics/steps.h"
#include "engine/render/effects/terrain.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(collider, Collider, kind)

namespace {

std::vector<Collider*>& enabledColliders() {
    // Never freed, so that a collider disabled while the program shuts down still finds the list.
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

Vec3 magnitudes(const Vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

const std::vector<Collider*>& Collider::all() { return enabledColliders(); }

void Collider::onEnable() { enabledColliders().push_back(this); }

void Collider::onDisable() {
    std::erase(enabledColliders(), this);
    forgetOverlaps(*this);
}

Bounds Collider::bounds() { return solid().bounds(); }

bool Collider::contains(Vec3 point) {
    Solid shape = solid();
    if (!shape.isUsable() || !shape.bounds().contains(point)) return false;
    // A triangle mesh is a surface without an inside, so a point is tested against its hull.
    if (shape.kind == Solid::Kind::Mesh) shape.kind = Solid::Kind::Hull;
    // The point becomes a tiny sphere, scaled to the shape so that it stays negligible for large
    // and small ones alike.
    const Solid speck{Solid::Kind::Sphere, point, Quat(), shape.bounds().size * 1e-4f, nullptr};
    return penetration(speck, shape).has_value();
}

Ref<RigidBody> Collider::body() { return node().getInParent<RigidBody>(Inactive::Include); }

Shared<Mesh> Collider::sourceMesh() {
    if (collisionMesh) return collisionMesh;
    if (const Ref<Terrain> terrain = node().get<Terrain>()) return terrain->groundMesh();
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    return renderer ? renderer->sharedMesh() : Shared<Mesh>();
}

bool Collider::prepareTriangles() {
    const Shared<Mesh> mesh = sourceMesh();
    if (mesh != prepared_) {
        // Noted before the triangles are built, so that a mesh which yields none is not tried
        // again on each call.
        prepared_ = mesh;
        triangles_ = nullptr;
        if (!mesh) return false;
        std::vector<int> indices;
        for (const List<int>& part : mesh->subMeshes) indices.insert(indices.end(), part.begin(), part.end());
        triangles_ = makeTriangles({mesh->vertices.begin(), mesh->vertices.end()}, indices);
    }
    return triangles_ != nullptr;
}

// Casts ask every collider for its shape, and most stand still, so the last shape is kept while the node's world
// matrix, the fields and the room it was fitted to are bit for bit as they were. The fields are compared as they stand,
// since they are set directly.
Solid Collider::solid() {
    Node& owner = node();
    const bool isMesh = kind == ColliderKind::Mesh && prepareTriangles();
    const bool isRound = kind == ColliderKind::Sphere || kind == ColliderKind::Capsule;
    const bool measured = isRound ? radius != 0 : boxSize.lengthSquared() != 0;
    // Some measure has to come from the node: none is given at all, or a capsule has a radius but
    // no height.
    const bool isFitted = !isMesh && (!measured || (kind == ColliderKind::Capsule && height == 0));
    Makings makings;
    std::memset(static_cast<void*>(&makings), 0, sizeof makings);  // so that the padding compares too
    makings.transform = owner.transformVersion();
    makings.kind = kind;
    makings.isTrigger = isTrigger;
    makings.convex = convex;
    makings.axis = axis;
    makings.radius = radius;
    makings.height = height;
    makings.boxSize = boxSize;
    makings.center = center;
    // Measured only when needed. Otherwise the room stays zero and cannot make the comparison
    // fail.
    if (isFitted) makings.room = fittedRoom();
    if (isMesh) makings.triangles = triangles_.get();
    if (!made_ || std::memcmp(&makings, &madeFrom_, sizeof makings) != 0) {
        made_ = makeSolid(makings.room);
        std::memcpy(static_cast<void*>(&madeFrom_), &makings, sizeof makings);
    }
    return *made_;
}

Bounds Collider::fittedRoom() {
    Bounds room = fit_.of(node());
    for (const Ref<Node>& part : covers) {
        if (!part || !part->activeInHierarchy()) continue;
        if (const std::optional<Bounds> more = Fit::ofPart(node(), *part)) room.include(*more);
    }
    return room;
}

Solid Collider::makeSolid(const Bounds& fitted) {
    Node& owner = node();
    Solid result;
    result.rotation = owner.rotation();
    if (kind == ColliderKind::Mesh && prepareTriangles()) {
        // Triggers always take the hull, since overlap needs a volume.
        result.kind = convex || isTrigger ? Solid::Kind::Hull : Solid::Kind::Mesh;
        result.position = owner.toWorldPoint(center);
        result.size = owner.worldScale();
        result.triangles = triangles_;
        return result;
    }

    const bool isRound = kind == ColliderKind::Sphere || kind == ColliderKind::Capsule;
    const bool measured = isRound ? radius != 0 : boxSize.lengthSquared() != 0;
    const Bounds room = measured ? Bounds(Vec3(), boxSize) : fitted;
    // A mirrored node has a negative scale, which must not turn the extents negative.
    const Vec3 scale = magnitudes(owner.worldScale());
    result.position = owner.toWorldPoint(room.center + center);
    result.size = magnitudes(room.size) * scale * 0.5f;
    if (!isRound) return result;

    const Vec3 half = measured ? scale * std::abs(radius) : result.size;
    if (kind == ColliderKind::Sphere) {
        result.kind = Solid::Kind::Sphere;
        // A sphere cannot be stretched, so under uneven scale the largest axis decides: radius 0.5
        // with scale (1, 3, 1) becomes 1.5.
        result.size = Vec3(1, 1, 1) * std::max({half.x, half.y, half.z});
        return result;
    }

    const int along = std::clamp(axis, 0, 2);
    const float thickness = std::max(half[(along + 1) % 3], half[(along + 2) % 3]);
    const float length = height != 0 ? std::abs(height) : fitted.size[along];
    result.kind = Solid::Kind::Capsule;
    // Stored as radius, half the length between the caps, radius. Radius 0.5 and height 2 give 2 /
    // 2 - 0.5 = 0.5; a height of 0.8 would give less than zero and is held at 0, which leaves a
    // sphere.
    result.size = Vec3(thickness, std::max(0.0f, length * scale[along] / 2 - thickness), thickness);
    // The solid's capsule stands along y, so for x or z a quarter turn lays it down.
    if (along != 1) result.rotation = result.rotation * Quat::euler(along == 0 ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
    return result;
}

}  // namespace vq
