#include "engine/physics/queries.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "engine/physics/extent.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solid.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

std::bitset<32> ignoredLayers[32];

Vec2 textureCoordinates(Collider& collider, const SolidHit& hit) {
    const Shared<Mesh> mesh = collider.sourceMesh();
    if (mesh->uvs.size() < mesh->vertices.size()) return {};
    int first = 3 * hit.triangle;
    for (const List<int>& part : mesh->subMeshes) {
        if (first + 2 >= static_cast<int>(part.size())) {
            first -= static_cast<int>(part.size());
            continue;
        }
        const Vec3 point = collider.node().toLocalPoint(hit.point) - collider.center;
        const auto offset = [&](int corner) { return mesh->vertices[part[first + corner % 3]] - point; };
        Vec2 sum;
        float total = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const float oppositeArea = cross(offset(corner + 1), offset(corner + 2)).length();
            sum += mesh->uvs[part[first + corner]] * oppositeArea;
            total += oppositeArea;
        }
        return total > 0 ? sum / total : Vec2();
    }
    return {};
}

RayHit describe(Collider& collider, const SolidHit& hit) {
    const Ref<RigidBody> body = collider.body();
    return {&collider,
            &collider.node(),
            body ? &body->node() : &collider.node(),
            hit.point,
            hit.normal,
            hit.distance,
            hit.triangle < 0 ? Vec2() : textureCoordinates(collider, hit)};
}

/// False where a ray, or a ball of that radius swept along it, plainly passes the solid by: it runs clear of a ball
/// round the shape, the ball lies behind its start, or beyond its reach. The margin leaves every close call to the
/// exact test, so the hits are as they would be without this. A mesh or hull is left to its own tree.
bool mayMeet(const Solid& solid, const Vec3& origin, const Vec3& direction, float maxDistance, float radius) {
    float reach = 0;
    switch (solid.kind) {
        case Solid::Kind::Box: reach = solid.size.length(); break;
        case Solid::Kind::Sphere: reach = solid.size.x; break;
        case Solid::Kind::Capsule: reach = solid.size.x + solid.size.y; break;
        default: return true;
    }
    const Vec3 toCenter = solid.position - origin;
    const float along = dot(toCenter, direction);
    const float margin = (reach + radius + toCenter.length() * 1e-4f) * 1.001f + 1e-6f;
    if (along < -margin || along - margin > maxDistance) return false;
    return !((toCenter - direction * along).lengthSquared() > margin * margin);
}

/// What a ray meets of a collider whose shape is `whole`: where a fitted box covers other nodes, the node's own box and
/// a box of each covered node's room apart, so that the empty corners beside a round face and its wider caption meet
/// nothing, where the one box round them all took them in; else the one shape.
List<Solid> meetingSolids(Collider& collider, const Solid& whole) {
    if (collider.covers.empty() || collider.kind != ColliderKind::Box || collider.boxSize.lengthSquared() != 0)
        return {whole};
    Node& owner = collider.node();
    const Vec3 scale = owner.worldScale();
    const auto boxOf = [&](const Bounds& room) {
        Solid box = whole;
        box.position = owner.toWorldPoint(room.center + collider.center);
        box.size =
            Vec3(std::abs(room.size.x * scale.x), std::abs(room.size.y * scale.y), std::abs(room.size.z * scale.z)) *
            0.5f;
        return box;
    };
    Fit own;
    List<Solid> solids{boxOf(own.of(owner))};
    for (const Ref<Node>& part : collider.covers) {
        if (!part || !part->activeInHierarchy()) continue;
        if (const std::optional<Bounds> room = Fit::ofPart(owner, *part)) solids.add(boxOf(*room));
    }
    return solids;
}

struct Found {
    Collider* collider;
    SolidHit hit;
};

/// Nearest first. A radius of zero casts a ray.
List<Found> cast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    List<Found> found;
    const Vec3 direction = ray.direction.normalized();
    const Solid ball{Solid::Kind::Sphere, ray.origin, Quat(), Vec3(radius, radius, radius), nullptr};
    if (!(direction.length() > 0.5f) || (radius > 0 && !ball.isUsable())) return found;

    for (Collider* collider : Collider::all()) {
        if (!layers.contains(collider->node().layer()) || (collider->isTrigger && !Physics::raysHitTriggers)) continue;
        const Solid whole = collider->solid();
        if (!whole.isUsable()) continue;
        if (!mayMeet(whole, ray.origin, direction, maxDistance, radius)) continue;
        const auto meet = [&](const Solid& solid) {
            return radius > 0 ? sweep(ball, direction, maxDistance, solid)
                              : castRay(solid, ray.origin, direction, maxDistance);
        };
        std::optional<SolidHit> nearest;
        if (collider->covers.empty()) {
            nearest = meet(whole);  // the common case, without building a list of parts
        } else {
            for (const Solid& solid : meetingSolids(*collider, whole)) {
                if (!solid.isUsable()) continue;
                const auto hit = meet(solid);
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
        }
        if (nearest) found.add({collider, *nearest});
    }
    found.sort([](const Found& a, const Found& b) { return a.hit.distance < b.hit.distance; });
    return found;
}

}  // namespace

RayHit Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCast(ray, 0, maxDistance, layers);
}

List<RayHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCastAll(ray, 0, maxDistance, layers);
}

int Physics::raycastInto(std::span<RayHit> hits, const Ray& ray, float maxDistance, LayerMask layers) {
    return sphereCastInto(hits, ray, 0, maxDistance, layers);
}

RayHit Physics::sphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    RayHit nearest;
    sphereCastInto({&nearest, 1}, ray, radius, maxDistance, layers);
    return nearest;
}

List<RayHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    List<RayHit> hits;
    for (const Found& found : cast(ray, radius, maxDistance, layers)) hits.add(describe(*found.collider, found.hit));
    return hits;
}

int Physics::sphereCastInto(std::span<RayHit> hits, const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const List<Found> found = cast(ray, radius, maxDistance, layers);
    const int count = std::min(static_cast<int>(hits.size()), found.size());
    for (int i = 0; i < count; ++i) hits[i] = describe(*found[i].collider, found[i].hit);
    return count;
}

void Physics::ignoreLayers(int a, int b, bool ignore) {
    ignoredLayers[a & 31][b & 31] = ignoredLayers[b & 31][a & 31] = ignore;
}

bool Physics::layersMeet(int a, int b) { return !ignoredLayers[a & 31][b & 31]; }

}  // namespace vq
