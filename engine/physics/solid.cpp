/*
 * Answers three questions about placed shapes: where a ray enters one, where a moving one first
 * touches another, and how far two overlap. Rays are turned into the shape's own frame and solved
 * by formula for boxes, spheres and capsules, or through a triangle tree for the other kinds.
 * Sweeps and overlaps build temporary Bullet shapes instead. Callers check isUsable first, since
 * the casts divide by sizes and follow the triangles pointer without testing them. Hits count
 * distance in multiples of the direction vector, so that must have length 1 for a true length.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_shapes.h"

namespace vq {
namespace {

constexpr float thinnest = 1e-5f;

// One NaN or infinity spoils the whole sum, so a single test covers all three parts.
bool allFinite(const Vec3& v) { return std::isfinite(v.x + v.y + v.z); }

/// Lessons range from millimetres to kilometres, so a margin follows the shape's size.
float marginFor(const btVector3& half) { return std::min(0.04f, 0.1f * half[half.minAxis()]); }

btVector3 atLeastThin(const Vec3& size) {
    btVector3 result = toBullet(size).absolute();
    result.setMax({thinnest, thinnest, thinnest});
    return result;
}

// Primitives are met in closed form: the library's iterative cast is off by its margins, which a small target shows.
struct Entry {
    // A multiple of the `along` vector passed in, which need not have length 1.
    float distance;
    btVector3 normal;
    int triangle = -1;
};

// Cuts the ray with the three pairs of faces: it is inside from the last entry to the first exit.
// With half 1, a start at -3 and a direction of +1, it enters at 2 and leaves at 4. A start inside
// puts every entry behind it, so nothing is met.
std::optional<Entry> enterBox(const btVector3& half, const btVector3& from, const btVector3& along) {
    Entry entry{-1, {0, 0, 0}};
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it either misses outright or this
        // axis sets no limit. Dividing would give an infinity or NaN.
        if (along[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const float side = along[axis] > 0 ? -1 : 1;
        const float front = (side * half[axis] - from[axis]) / along[axis];
        leave = std::min(leave, (-side * half[axis] - from[axis]) / along[axis]);
        if (front > entry.distance) {
            entry = {front, {0, 0, 0}};
            entry.normal[axis] = side;
        }
    }
    if (entry.distance < 0 || entry.distance > leave) return {};
    return entry;
}

// Finds the nearest approach to the centre, then steps back by half the chord. With radius 1 and a
// start 3 away, heading for the centre, nearest is 3, spare is 1 and the hit is at 2. From inside,
// the entry is behind and is dropped.
std::optional<Entry> enterSphere(float radius, const btVector3& from, const btVector3& along) {
    const float speed2 = along.length2();
    if (speed2 < 1e-12f) return {};
    const float nearest = -from.dot(along) / speed2;
    const float spare = radius * radius - (from + along * nearest).length2();
    if (spare < 0) return {};
    const float distance = nearest - std::sqrt(spare / speed2);
    if (distance < 0) return {};
    return Entry{distance, (from + along * distance) / radius};
}

std::optional<Entry> enterCapsule(float radius, float reach, const btVector3& from, const btVector3& along) {
    // A start inside must be caught here, as the cap spheres overlap the body: with radius 1 and
    // reach 3, a ray going up from the middle would otherwise hit the upper cap's sphere at 2.
    if ((from - btVector3(0, std::clamp(from.y(), -reach, reach), 0)).length() < radius) return {};
    const btVector3 flatten(1, 0, 1);
    // Without y, the side is a circle met by a flat ray, and the distance still fits the full ray.
    // The hit counts only if its height lies between the cap centres. A vertical ray has no flat
    // motion left, so only the caps can answer.
    std::optional<Entry> best = enterSphere(radius, from * flatten, along * flatten);
    if (best && std::abs(from.y() + along.y() * best->distance) > reach) best.reset();
    for (const float cap : {-reach, reach}) {
        const auto entry = enterSphere(radius, from - btVector3(0, cap, 0), along);
        if (entry && (!best || entry->distance < best->distance)) best = entry;
    }
    return best;
}

struct NearestTriangle : btTriangleRaycastCallback {
    NearestTriangle(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int index) override {
        normal = hitNormal;
        triangle = index;
        // The returned fraction becomes the new limit of the cast, so later triangles count only
        // if they are nearer.
        return fraction;
    }

    btVector3 normal;
    int triangle = -1;
};

std::optional<Entry> enterMesh(Triangles& mesh, const btVector3& scale, btVector3 from, btVector3 along) {
    // The tree is unscaled, so the ray is shrunk to fit it. Dividing both start and direction by
    // the scale leaves distances along the ray unchanged.
    from = from / scale;
    along = along / scale;
    btVector3 center;
    float radius = 0;
    mesh.tree->getBoundingSphere(center, radius);

    // Only the stretch near the mesh is cast, which keeps its precision for a ray from far away.
    const float nearest = (center - from).dot(along) / along.length2();
    const float reach = 1.01f * radius / along.length();
    const float first = std::max(0.0f, nearest - reach), last = nearest + reach;
    if (last <= first) return {};

    NearestTriangle hit(from + along * first, from + along * last);
    mesh.tree->performRaycast(&hit, hit.m_from, hit.m_to);
    if (hit.triangle < 0) return {};
    // The fraction covers only the stretch that was cast: from 4 to 8, a fraction of 0.25 means 5.
    // Normals divide by the scale, where points multiply, to stay at right angles to a stretched
    // surface. sourceIndex turns the tree's triangle number back into the caller's.
    return Entry{first + (last - first) * hit.m_hitFraction, (hit.normal / scale).normalized(),
                 mesh.sourceIndex[hit.triangle]};
}

struct DeepestContact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Starting from 0 lets only touching or overlapping points through, and each later one
        // must be at least as deep.
        if (point.getDistance() > distance) return 0;
        distance = point.getDistance();
        // Bullet's normal points from the second object towards the first, and the distance is
        // negative in an overlap. The sign is chosen so that the push moves the subject out,
        // whichever place Bullet gave it.
        push = fromBullet(point.m_normalWorldOnB * (first->getCollisionObject() == subject ? -distance : distance));
        return 0;
    }

    const btCollisionObject* subject = nullptr;
    float distance = 0;
    std::optional<Vec3> push;
};

struct PlacedShape {
    explicit PlacedShape(const Solid& solid) : shape(makeShape(solid)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(poseOf(solid));
    }

    // The object keeps only a raw pointer to this shape, so the shape is declared first and
    // destroyed last.
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// Holds no objects; it only picks the algorithm for a pair. It tests one pair at a time, which takes a few manifolds
/// and algorithms, so its pools are small: the default ones, for thousands, are some 4 MB written through when the
/// first pair of a process is tested, in the frame of a lesson's first trigger. Past a pool's end they come from the
/// heap, the same.
struct PairTester {
    static btDefaultCollisionConstructionInfo smallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 4;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 16;
        return pools;
    }

    // Each member below takes pointers to those above it, so the order of declaration matters.
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

}  // namespace

std::shared_ptr<Triangles> makeTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    auto result = std::make_shared<Triangles>();
    const auto isGood = [&](int index) {
        return index >= 0 && index < std::ssize(vertices) && allFinite(vertices[index]);
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!std::all_of(&indices[i], &indices[i] + 3, isGood)) continue;
        result->soup.addTriangle(toBullet(vertices[indices[i]]), toBullet(vertices[indices[i + 1]]),
                                 toBullet(vertices[indices[i + 2]]));
        // Skipped triangles leave gaps: if the second of three is bad, this holds {0, 2}, and a
        // hit on the tree's triangle 1 is reported as 2.
        result->sourceIndex.push_back(static_cast<int>(i / 3));
    }
    if (result->sourceIndex.empty()) return nullptr;
    // Takes every finite vertex, even one that no triangle uses, so the hull may reach beyond the
    // surface.
    for (const Vec3& vertex : vertices) {
        if (allFinite(vertex)) result->corners.push_back(toBullet(vertex));
    }
    // The tree refers to the soup without owning it, so the two stay together in one object.
    result->tree = std::make_unique<btBvhTriangleMeshShape>(&result->soup, false);
    return result;
}

std::unique_ptr<btCollisionShape> makeShape(const Solid& solid) {
    const btVector3 size = atLeastThin(solid.size);
    switch (solid.kind) {
        case Solid::Kind::Sphere: return std::make_unique<btSphereShape>(size.x());
        // Bullet wants the full length between the cap centres, while size.y is half of it.
        case Solid::Kind::Capsule: return std::make_unique<btCapsuleShape>(size.x(), 2 * size.y());
        case Solid::Kind::Mesh:
            // This shape borrows the tree, so the solid's triangles must outlive it. The signed
            // size is passed on, which lets a negative scale mirror the mesh.
            return std::make_unique<btScaledBvhTriangleMeshShape>(solid.triangles->tree.get(), toBullet(solid.size));
        case Solid::Kind::Hull: {
            const Triangles& mesh = *solid.triangles;
            auto hull = std::make_unique<btConvexHullShape>(&mesh.corners[0].x(), mesh.corners.size());
            hull->setMargin(0.1f * marginFor((mesh.tree->getLocalAabbMax() - mesh.tree->getLocalAabbMin()) * size));
            hull->setLocalScaling(toBullet(solid.size));
            return hull;
        }
        case Solid::Kind::Box: break;
    }
    auto box = std::make_unique<btBoxShape>(size);
    // A box's margin lies within its extents, so the outer size stays the same. A smallest half of
    // 0.1 gives 0.01, and from 0.4 upwards it stays at 0.04.
    box->setMargin(marginFor(size));
    return box;
}

bool Solid::isUsable() const {
    if (!allFinite(position) || !allFinite(size) || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w))
        return false;
    switch (kind) {
        // A box may be flat along one axis, like a plate, but not along two.
        case Kind::Box: return (size.x > 0) + (size.y > 0) + (size.z > 0) >= 2;
        case Kind::Sphere:
        case Kind::Capsule: return size.x > 0;
        default: return triangles && size.x != 0 && size.y != 0 && size.z != 0;
    }
}

Bounds Solid::bounds() const {
    btVector3 half = toBullet(size), center(0, 0, 0);
    if (kind == Kind::Sphere) return Bounds(position, Vec3(size.x, size.x, size.x) * 2);
    if (kind == Kind::Capsule) half = {size.x, size.x + size.y, size.x};
    if (triangles) {
        const btVector3 low = triangles->tree->getLocalAabbMin(), high = triangles->tree->getLocalAabbMax();
        center = (low + high) / 2 * half;
        // The centre follows a mirrored scale to the other side, but the half size must stay
        // positive.
        half = (high - low) / 2 * half.absolute();
    }
    const btTransform pose = poseOf(*this);
    // The absolute rotation matrix gives the upright box round the turned one: half sizes (2, 1,
    // 1) turned 90 degrees about z become (1, 2, 1).
    return Bounds(fromBullet(pose * center), fromBullet(pose.getBasis().absolute() * half * 2));
}

std::optional<SolidHit> castRay(const Solid& solid, const Vec3& origin, const Vec3& direction, float maxDistance) {
    const btMatrix3x3 basis(toBullet(solid.rotation));
    // A vector times a matrix applies the transpose, here the inverse rotation, which brings the
    // ray into the solid's frame and keeps its lengths.
    const btVector3 from = toBullet(origin - solid.position) * basis, along = toBullet(direction) * basis;
    std::optional<Entry> entry;
    switch (solid.kind) {
        case Solid::Kind::Box: entry = enterBox(toBullet(solid.size), from, along); break;
        case Solid::Kind::Sphere: entry = enterSphere(solid.size.x, from, along); break;
        case Solid::Kind::Capsule: entry = enterCapsule(solid.size.x, solid.size.y, from, along); break;
        default: entry = enterMesh(*solid.triangles, toBullet(solid.size), from, along);
    }
    // Written as a negated comparison so that a NaN distance also counts as a miss.
    if (!entry || !(entry->distance <= maxDistance)) return {};
    return SolidHit{entry->distance, origin + direction * entry->distance, fromBullet(basis * entry->normal),
                    entry->triangle};
}

std::optional<SolidHit> sweep(const Solid& mover, const Vec3& direction, float maxDistance, const Solid& obstacle) {
    const Bounds around = obstacle.bounds();
    const btVector3 along = toBullet(direction), toObstacle = toBullet(around.center - mover.position);
    // Half of both diagonals, plus 2 percent: beyond this the two bounds cannot touch. Diagonals
    // of 2 each give 2.04, so with nearest at 100 only 97.96 to 102.04 is swept. That keeps
    // precision over long distances and makes an infinite maxDistance finite.
    const float reach = (toBullet(around.size).length() + toBullet(mover.bounds().size).length()) * 0.51f;
    const float nearest = toObstacle.dot(along);
    const float first = std::max(0.0f, nearest - reach), last = std::min(maxDistance, nearest + reach);
    if (!(first < last) || (toObstacle - along * nearest).length() > reach) return {};

    const auto shape = makeShape(mover);
    PlacedShape target(obstacle);
    const btTransform from(toBullet(mover.rotation), toBullet(mover.position) + along * first);
    const btTransform to(toBullet(mover.rotation), toBullet(mover.position) + along * last);
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    // The cast to a convex shape holds for a box, sphere, capsule or hull, so the mover must not
    // be of kind Mesh; the obstacle may be.
    btCollisionWorld::objectQuerySingle(static_cast<btConvexShape*>(shape.get()), from, to, &target.object,
                                        target.shape.get(), target.object.getWorldTransform(), hit, 0);
    if (!hit.hasHit()) return {};
    return SolidHit{first + (last - first) * hit.m_closestHitFraction, fromBullet(hit.m_hitPointWorld),
                    fromBullet(hit.m_hitNormalWorld)};
}

// Gives the shift that takes `a` out of `b`, or nothing if they are apart. The tester is shared by
// all calls, so they must not overlap in time.
std::optional<Vec3> penetration(const Solid& a, const Solid& b) {
    static PairTester tester;
    Solid first = a;
    // Bullet has no contact algorithm for two triangle meshes, so the first stands in as its
    // convex hull, which fills its hollows.
    if (a.kind == Solid::Kind::Mesh && b.kind == Solid::Kind::Mesh) first.kind = Solid::Kind::Hull;
    PlacedShape one(first), other(b);
    DeepestContact contact;
    contact.subject = &one.object;
    tester.world.contactPairTest(&one.object, &other.object, contact);
    return contact.push;
}

}  // namespace vq
