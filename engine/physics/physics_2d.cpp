/*
 * Simulates 2D bodies, reports their contacts and the overlaps of triggers, and answers ray and
 * point queries. Enabled colliders and bodies register in one shared `Plane2D`, which the steps
 * and queries read. If there are bodies, a step copies shapes and poses into a temporary Box2D
 * world and writes the results back to the nodes; triggers are tested apart from that world,
 * afterwards. Two logs compare the pairs of this step with those of the last to tell beginnings,
 * stays and ends. Shapes come from `Collider2D::outline`, in world space.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/time.h"
#include "engine/physics/handlers.h"
#include "engine/physics/notify.h"
#include "engine/physics/steps.h"
#include "engine/scene/shorthand.h"

namespace vq {

VQ_SHORTHAND(collider2d, Collider2D, kind)

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

struct Overlap2D {
    Ref<Collider2D> a, b;
};

struct Contact2D {
    Ref<Collider2D> a, b;
    Vec2 point, normalToA, velocityOfB;
};

// The raw pointers stay good because `onDisable` takes each component out again. Both lists are in
// the order of enabling.
struct Plane2D {
    std::vector<Collider2D*> colliders;
    std::vector<RigidBody2D*> bodies;
    TouchLog<Overlap2D> overlaps;
    TouchLog<Contact2D> contacts;
};

Plane2D& plane() {
    static auto* state = new Plane2D;
    return *state;
}

Vec2 flat(const Vec3& v) { return {v.x, v.y}; }
b2Vec2 toBox(const Vec2& v) { return {v.x, v.y}; }
Vec2 fromBox(const b2Vec2& v) { return {v.x, v.y}; }

b2Transform identity() { return {{0, 0}, b2Rot(0)}; }

/// Relative to `frame`; none if it is too small for the library.
std::unique_ptr<b2Shape> makeShape2D(const Collider2D::Outline& outline, const b2Transform& frame) {
    std::vector<b2Vec2> corners;
    // Box2D takes at most b2_maxPolygonVertices corners, 8 by default, so longer outlines are
    // thinned evenly: 20 corners give a stride of 3 and keep 7.
    const size_t stride = (outline.corners.size() + b2_maxPolygonVertices - 1) / b2_maxPolygonVertices;
    for (size_t i = 0; i < outline.corners.size(); i += stride)
        corners.push_back(b2MulT(frame, toBox(outline.corners[i])));
    if (corners.empty() || !std::ranges::all_of(corners, &b2Vec2::IsValid)) return nullptr;
    if (outline.radius > 0) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = corners[0];
        circle->m_radius = outline.radius;
        return circle;
    }
    float area = 0, perimeter = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 next = corners[(i + 1) % corners.size()];
        area += b2Cross(corners[i] - corners[0], next - corners[0]) / 2;
        perimeter += (next - corners[i]).Length();
    }
    // Box2D cannot build a polygon from corners that nearly lie on a line. A box of 1 by 0.002 has
    // an area of 0.002 against a limit of about 0.005 and is turned away; one of 1 by 0.02 passes.
    // A circle of radius 0 also ends here.
    if (std::abs(area) <= perimeter * b2_linearSlop / 2) return nullptr;
    auto polygon = std::make_unique<b2PolygonShape>();
    // Takes the convex hull, so a dent in the outline is filled in here, though not in `contains`.
    polygon->Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

RayHit2D castAgainst(Collider2D& collider, Vec2 origin, Vec2 direction, float maxDistance) {
    // An origin inside counts as a hit at distance 0. `colliderAt` rests on this, since its cast
    // has no length and would end below.
    if (collider.contains(origin)) return {&collider, &collider.node(), origin, direction * -1, 0, 0};
    const auto shape = makeShape2D(collider.outline(), identity());
    const Bounds bounds = collider.bounds();
    // Cut to where the collider can be, so that a huge or infinite distance still gives a usable
    // segment: a 2 by 2 box centred 10 away needs no more than 12.83. The library's fraction is of
    // this reach, so the result's own is worked out again from `maxDistance`.
    const float reach = std::min(maxDistance, (flat(bounds.center) - origin).length() + bounds.size.length());
    b2RayCastOutput hit;
    if (!shape || !(direction.length() * reach > 0)) return {};
    if (!shape->RayCast(&hit, {toBox(origin), toBox(origin + direction * reach), 1}, identity(), 0)) return {};
    const float distance = hit.fraction * reach;
    return {&collider,           &collider.node(), origin + direction * distance,
            fromBox(hit.normal), distance,         distance / maxDistance};
}

// Runs `test` on the enabled colliders in the layers and leaves out empty hits. Equal distances,
// such as 0 for several colliders over one point, are ordered by the smaller z.
template <class Test>
List<RayHit2D> nearestFirst(LayerMask layers, Test test) {
    List<RayHit2D> hits;
    for (auto newest = plane().colliders.rbegin(); newest != plane().colliders.rend(); ++newest) {
        Collider2D& collider = **newest;
        if (!layers.contains(collider.node().layer())) continue;
        if (const RayHit2D hit = test(collider)) hits.add(hit);
    }
    hits.sort([](const RayHit2D& a, const RayHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.node->position().z < b.node->position().z;
    });
    return hits;
}

float headingOf(Node& node) {
    const Vec3 right = node.rotation() * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

b2Body* addBody(b2World& world, RigidBody2D& body) {
    b2BodyDef definition;
    definition.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = toBox(flat(body.node().position()));
    definition.angle = headingOf(body.node());
    definition.linearVelocity = toBox(body.velocity);
    definition.angularVelocity = body.freezeRotation ? 0 : body.angularVelocity * radiansPerDegree;
    definition.linearDamping = std::max(0.0f, body.drag);
    definition.angularDamping = std::max(0.0f, body.angularDrag);
    definition.gravityScale = body.gravityScale;
    definition.fixedRotation = body.freezeRotation;
    // One NaN or infinite term spoils the sum, so a single test covers all three. Callers must
    // expect null.
    const bool valid = definition.position.IsValid() && definition.linearVelocity.IsValid() &&
                       b2IsValid(definition.angle + definition.angularVelocity + definition.gravityScale);
    return valid ? world.CreateBody(&definition) : nullptr;
}

/// Keeps the first touch of each pair in a step, where the solver meets it, for the pairs that somebody hears.
class ContactRecorder : public b2ContactListener {
public:
    std::vector<Contact2D> found;

    // Box2D calls this before it solves the contact, so the velocities are those from before the
    // bounce. It can come more than once for a pair in a step.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        if (!a || !b || !(ownersHandle<CollisionHandler2D>(*a) || ownersHandle<CollisionHandler2D>(*b))) return;
        Contact2D touch{a, b};
        if (TouchLog<Contact2D>::holds(found, touch)) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        touch.point = fromBox(manifold.points[0]);
        // Box2D's normal points from fixture A to fixture B, so it is turned round to point away
        // from `b`.
        touch.normalToA = fromBox(-manifold.normal);
        touch.velocityOfB = fromBox(contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                                    contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        found.push_back(touch);
    }
};

void addFixture(b2Body& object, Collider2D& collider) {
    // Moves the corners from world space into the body's frame. CreateFixture clones the shape, so
    // the local one may go.
    const auto shape = makeShape2D(collider.outline(), object.GetTransform());
    if (!shape) return;
    const Shared<PhysicsMaterial>& material = collider.physicsMaterial;
    b2FixtureDef definition;
    definition.shape = shape.get();
    definition.density = 1;
    definition.friction = material ? std::max(0.0f, material->friction) : 0.4f;
    definition.restitution = material ? material->bounciness : 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    object.CreateFixture(&definition);
}

// Must come after all fixtures are on. They are made with density 1, so the body's mass is then
// its area: with an area of 4 and a wanted mass of 2, each fixture gets a density of 0.5. A mass
// of 0 is left alone, as it cannot be scaled.
void setMass(b2Body& object, float mass) {
    if (object.GetType() != b2_dynamicBody || object.GetMass() <= 0) return;
    const float density = std::max(1e-4f, mass) / object.GetMass();
    for (b2Fixture* fixture = object.GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetDensity(density);
    object.ResetMassData();
}

/// A scene has a handful of 2D bodies at most, so their world is built afresh for each step and holds no state.
/// Returns the contacts that the step met.
std::vector<Contact2D> simulate(float seconds) {
    if (plane().bodies.empty()) return {};
    const auto world = std::make_unique<b2World>(toBox(Physics2D::gravity));
    ContactRecorder recorder;
    world->SetContactListener(&recorder);
    const b2BodyDef still;
    b2Body* ground = world->CreateBody(&still);
    std::map<const RigidBody2D*, b2Body*> objects;
    for (RigidBody2D* body : plane().bodies) objects[body] = addBody(*world, *body);
    for (Collider2D* collider : plane().colliders) {
        const Ref<RigidBody2D> body = collider->body();
        // Also null if the body has no object in this world, because it is not registered or
        // `addBody` turned it away. Its colliders then belong to the still ground.
        b2Body* object = body ? objects[&*body] : nullptr;
        // Triggers get no fixture, so they push nothing; `findOverlaps2D` deals with them.
        if (!collider->isTrigger) addFixture(object ? *object : *ground, *collider);
    }
    for (RigidBody2D* body : plane().bodies) {
        if (objects[body]) setMass(*objects[body], body->mass);
    }

    world->Step(seconds, 20, 6);

    for (RigidBody2D* body : plane().bodies) {
        const b2Body* object = objects[body];
        if (!object) continue;
        Node& node = body->node();
        body->velocity = fromBox(object->GetLinearVelocity());
        body->angularVelocity = object->GetAngularVelocity() / radiansPerDegree;
        node.setPosition(Vec3(object->GetPosition().x, object->GetPosition().y, node.position().z));
        // Turning by the difference about the world's z keeps the node's tilt about the other
        // axes: a heading of 10 degrees and a result of 13 give a turn of 3.
        const float turn = (object->GetAngle() - headingOf(node)) / radiansPerDegree;
        if (turn != 0) node.setRotation(Quat::euler(Vec3(0, 0, turn)) * node.rotation());
    }
    return std::move(recorder.found);
}

// Compares each collider whose owners handle triggers with the others, so a pair with handlers on
// both sides comes up twice. `holds` takes either order as the same pair, which keeps one.
std::vector<Overlap2D> findOverlaps2D() {
    std::vector<Overlap2D> overlaps;
    if (std::ranges::none_of(plane().colliders, &Collider2D::isTrigger)) return overlaps;
    for (Collider2D* a : plane().colliders) {
        const auto first = ownersHandle<TriggerHandler2D>(*a) ? makeShape2D(a->outline(), identity()) : nullptr;
        if (!first) continue;
        for (Collider2D* b : plane().colliders) {
            if (&a->node() == &b->node() || !(a->isTrigger || b->isTrigger)) continue;
            const auto second = makeShape2D(b->outline(), identity());
            if (!second || !b2TestOverlap(first.get(), 0, second.get(), 0, identity(), identity())) continue;
            if (!TouchLog<Overlap2D>::holds(overlaps, {a, b})) overlaps.push_back({a, b});
        }
    }
    return overlaps;
}

}  // namespace

const std::vector<Collider2D*>& Collider2D::all() { return plane().colliders; }

void Collider2D::onEnable() { plane().colliders.push_back(this); }

void Collider2D::onDisable() {
    std::erase(plane().colliders, this);
    plane().overlaps.forget(this);
    plane().contacts.forget(this);
}

Collider2D::Outline Collider2D::outline() {
    const bool isCircle = kind == ColliderKind2D::Circle;
    const bool isPolygon = kind == ColliderKind2D::Polygon && points.size() >= 3;
    // Without a radius or size of its own, the collider is fitted to the node's room. A polygon
    // with fewer than three points is treated as a box.
    const bool measured = isPolygon || (isCircle ? radius != 0 : boxSize.lengthSquared() != 0);
    const Vec2 extents = isCircle ? Vec2(radius, radius) * 2 : boxSize;
    const Bounds room = measured ? Bounds(Vec3(), Vec3(extents.x, extents.y, 0)) : fit_.of(node());

    Outline result;
    const auto add = [&](float x, float y) {
        result.corners.push_back(flat(node().toWorldPoint(room.center + Vec3(center.x + x, center.y + y, 0))));
    };
    if (isCircle) {
        const Vec3 diameters = room.size * node().worldScale();
        // A circle stays round under uneven scale, by its larger side: a room of 2 by 1 on a node
        // scaled by 3 has diameters of 6 and 3, so the radius is 3.
        result.radius = std::max(std::abs(diameters.x), std::abs(diameters.y)) / 2;
        add(0, 0);
    } else if (isPolygon) {
        for (const Vec2& point : points) add(point.x, point.y);
    } else {
        for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            add(side.x * room.size.x / 2, side.y * room.size.y / 2);
    }
    return result;
}

Bounds Collider2D::bounds() {
    const Outline shape = outline();
    const float z = node().position().z;
    Bounds result(Vec3(shape.corners[0].x, shape.corners[0].y, z), Vec3(2, 2, 0) * shape.radius);
    for (const Vec2& corner : shape.corners) result.include(Vec3(corner.x, corner.y, z));
    return result;
}

// Not by the library, whose polygons are convex and no smaller than a centimetre: a whole UI may be two units high.
bool Collider2D::contains(Vec2 point) {
    const Outline shape = outline();
    if (shape.corners.size() == 1) return (point - shape.corners[0]).length() < shape.radius;
    // Counts the edges to the right of the point at its level; an odd number means inside, also
    // for dented outlines. In a unit square around the origin, (0, 0) has one such edge and (2, 0)
    // has none. Level edges are ruled out before the division, which would be by zero.
    bool inside = false;
    Vec2 from = shape.corners.back();
    for (const Vec2& to : shape.corners) {
        const bool crossesLevel = (from.y > point.y) != (to.y > point.y);
        if (crossesLevel && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

Ref<RigidBody2D> Collider2D::body() { return node().getInParent<RigidBody2D>(Inactive::Include); }

const std::vector<RigidBody2D*>& RigidBody2D::all() { return plane().bodies; }

void RigidBody2D::onEnable() { plane().bodies.push_back(this); }

void RigidBody2D::onDisable() { std::erase(plane().bodies, this); }

// Gives one physics step's worth of the force: 10 over a step of 0.02 seconds adds 0.1 to the
// velocity of a mass of 2. A lasting push must be repeated in each step.
void RigidBody2D::addForce(Vec2 force) { addImpulse(force * Time::physicsStep()); }

void RigidBody2D::addImpulse(Vec2 impulse) {
    if (!isKinematic) velocity += impulse / std::max(1e-4f, mass);
}

Ref<Collider2D> Physics2D::colliderAt(Vec2 point, LayerMask layers) {
    return raycast(point, Vec2(), 0, layers).collider;
}

RayHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    const List<RayHit2D> hits = raycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? RayHit2D() : hits[0];
}

List<RayHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    return nearestFirst(layers, [&](Collider2D& collider) {
        return castAgainst(collider, origin, direction.normalized(), maxDistance);
    });
}

List<RayHit2D> Physics2D::pierceAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Vec3 direction = ray.direction.normalized();
    return nearestFirst(layers, [&](Collider2D& collider) -> RayHit2D {
        // Each collider counts as flat at its node's z. From z -10 along (0, 0, 1), a node at z 0
        // is met at distance 10; one behind the origin gets a negative distance and is passed
        // over.
        const float distance = (collider.node().position().z - ray.origin.z) / direction.z;
        const Vec2 point = flat(ray.origin + direction * distance);
        // Negated so that NaN, which comes from a ray lying in the collider's plane, fails as
        // well.
        if (!(distance >= 0 && distance <= maxDistance) || !collider.contains(point)) return {};
        return {&collider, &collider.node(), point, Vec2(), distance, distance / maxDistance};
    });
}

RayHit2D Physics2D::pierce(const Ray& ray, float maxDistance, LayerMask layers) {
    const List<RayHit2D> hits = pierceAll(ray, maxDistance, layers);
    return hits.empty() ? RayHit2D() : hits[0];
}

// The simulation runs first, so overlaps are found at the new positions. Each log is advanced even
// with an empty list, since that is what ends the touches of the last step.
void stepPhysics2D(float seconds) {
    plane().contacts.advance(simulate(seconds), [](const Contact2D& contact, Touching touching) {
        const auto call = callFor(touching, &CollisionHandler2D::onCollisionEnter2D,
                                  &CollisionHandler2D::onCollisionStay2D, &CollisionHandler2D::onCollisionExit2D);
        tellBothSides<CollisionHandler2D, Collision2D>(contact, call);
    });
    plane().overlaps.advance(findOverlaps2D(), [](const Overlap2D& overlap, Touching touching) {
        const auto call = callFor(touching, &TriggerHandler2D::onTriggerEnter2D, &TriggerHandler2D::onTriggerStay2D,
                                  &TriggerHandler2D::onTriggerExit2D);
        const auto tell = [&](Ref<Collider2D> own, Ref<Collider2D> other) {
            notifyOwners<TriggerHandler2D>(own, [&](TriggerHandler2D& handler) {
                if (other) (handler.*call)(other);
            });
        };
        tell(overlap.a, overlap.b);
        tell(overlap.b, overlap.a);
    });
}

}  // namespace vq
