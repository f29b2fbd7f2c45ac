/*
 * Simulates rigid bodies with Bullet while the scene's nodes stay the authority on where things
 * are. In each step `survey` describes the scene as actors, `mirror` brings the Bullet world in
 * line with them, `prepare` loads poses, masses and velocities, and after the simulation
 * `writeBack` returns the results to bodies that move. `stepBodies` owns the world, drops it when
 * no body needs it, and passes the contacts found to a log that tells the handlers of touches that
 * begin, last or end. Actors are kept from step to step where their pieces match, since Bullet's
 * contacts hang on its objects.
 */
#include <cmath>
#include <map>

#include "engine/physics/bullet_shapes.h"
#include "engine/physics/handlers.h"
#include "engine/physics/notify.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/steps.h"

namespace vq {
namespace {

constexpr float maxSpin = 50;  // radians a second

/// One collider of an actor, placed relative to it.
struct Piece {
    Ref<Collider> collider;
    // Its position and rotation are relative to the actor's node, so a node that merely moves
    // leaves its pieces equal.
    Solid solid;
};

/// A rigid body with its colliders, or a collider without a body.
struct Actor {
    Ref<Node> node;
    Ref<RigidBody> body;
    bool moves = false;
    std::vector<Piece> pieces;

    btVector3 centerOfMass{0, 0, 0};
    // For a mass of 1. The initial value is that of a solid sphere of radius 1, and serves a body
    // without colliders.
    btVector3 unitInertia{0.4f, 0.4f, 0.4f};
    // As loaded before the simulation; contacts report these, since the solver has changed the
    // velocities by the time they are read.
    btVector3 velocityBefore{0, 0, 0};
    // Bullet takes plain pointers and owns none of these. Members are destroyed in reverse, so the
    // object goes before the compound, and the compound before its shapes.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> object;

    btTransform nodePose() const { return btTransform(toBullet(node->rotation()), toBullet(node->position())); }
};

bool samePiece(const Piece& a, const Piece& b) {
    // Relative poses are computed anew in each step and differ by rounding, so equality is loose:
    // a size of length 2 allows 0.002.
    const float slack = 1e-3f * a.solid.size.length();
    return a.collider == b.collider && a.solid.kind == b.solid.kind && a.solid.triangles == b.solid.triangles &&
           (a.solid.size - b.solid.size).length() <= slack && (a.solid.position - b.solid.position).length() <= slack &&
           std::abs(toBullet(a.solid.rotation).dot(toBullet(b.solid.rotation))) > 0.99999f;
}

// The pointer is set in `add`. Actors are therefore held by unique_ptr, which keeps their
// addresses while the list grows.
const Actor& actorOf(const void* object) {
    return *static_cast<const Actor*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

btVector3 finiteOrZero(const Vec3& v) { return std::isfinite(v.x + v.y + v.z) ? toBullet(v) : btVector3(0, 0, 0); }

struct MoverFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return actorOf(first->m_clientObject).moves || actorOf(second->m_clientObject).moves;
    }
};

void collideUnlessIgnored(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const Actor &a = actorOf(pair.m_pProxy0->m_clientObject), &b = actorOf(pair.m_pProxy1->m_clientObject);
    // Asked for each pair in each step, so a changed layer takes effect even for a pair that
    // Bullet already holds.
    if (Physics::layersMeet(a.node->layer(), b.node->layer()))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

/// Its pools of contacts and of collision algorithms, some 4 MB that a new one writes page by page, are kept for the
/// next world: a world comes and goes as bodies begin or cease to move freely, and its end hands back what it took.
btDefaultCollisionConfiguration& keptConfiguration() {
    static auto* configuration = new btDefaultCollisionConfiguration;
    return *configuration;
}

struct Contact {
    Ref<Collider> a, b;
    Vec3 point, normalToA, velocityOfB;
};

}  // namespace

/// The simulated world. It exists only while some body is free to move, and mirrors the scene anew in each step.
class Dynamics {
public:
    Dynamics() {
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        dispatcher_.setNearCallback(collideUnlessIgnored);
        // Bullet would multiply the two values; this makes the bouncier surface decide. The
        // callback is global to Bullet, not part of this world.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
    }

    ~Dynamics() {
        // `actors_` is declared last and so destroyed first; the world must have let go of the
        // bodies by then.
        for (auto& actor : actors_) world_.removeRigidBody(actor->object.get());
    }

    // With no bodies at all this is false too, so a scene of bare colliders has no world.
    static bool isNeeded() { return !std::ranges::all_of(RigidBody::all(), &RigidBody::isKinematic); }

    std::vector<Contact> step(float seconds) {
        mirror(survey());
        for (auto& actor : actors_) prepare(*actor, seconds);
        // Zero substeps make Bullet take one step of exactly the given length, instead of
        // splitting time into fixed ones.
        world_.stepSimulation(seconds, 0);
        for (auto& actor : actors_) {
            if (actor->moves) writeBack(*actor);
        }
        return contacts();
    }

private:
    static std::vector<Actor> survey() {
        std::vector<Actor> wanted;
        std::map<const RigidBody*, size_t> places;
        for (RigidBody* body : RigidBody::all()) {
            const Solid probe{Solid::Kind::Sphere, body->node().position(), body->node().rotation(), Vec3(1, 1, 1),
                              nullptr};
            if (!probe.isUsable()) continue;
            // An index rather than a pointer, since the vector may move its actors as it grows.
            places[body] = wanted.size();
            Actor& actor = wanted.emplace_back();
            actor.node = &body->node();
            actor.body = body;
            actor.moves = !body->isKinematic;
        }
        for (Collider* collider : Collider::all()) {
            if (collider->isTrigger) continue;
            Solid solid = collider->solid();
            if (!solid.isUsable()) continue;
            const Ref<RigidBody> body = collider->body();
            // A collider without a body, or whose body was left out above, finds no place and
            // becomes an unmoving actor of its own.
            const auto place = places.find(body ? &*body : nullptr);
            Actor& actor = place != places.end() ? wanted[place->second] : wanted.emplace_back();
            if (!actor.node) actor.node = &collider->node();
            // Bullet's triangle tree is meant for things that stand still, so a moving body takes
            // the hull.
            if (actor.moves && solid.kind == Solid::Kind::Mesh) solid.kind = Solid::Kind::Hull;
            const btTransform relative = actor.nodePose().inverseTimes(poseOf(solid));
            solid.position = fromBullet(relative.getOrigin());
            solid.rotation = fromBullet(relative.getRotation());
            actor.pieces.push_back({collider, solid});
        }
        return wanted;
    }

    /// Keeps the actors that have not changed shape, so that their contacts last.
    void mirror(std::vector<Actor> wanted) {
        // An actor is known by its body, or without one by its first collider.
        const auto key = [](const Actor& actor) -> const Component* {
            if (actor.body) return &*actor.body;
            return !actor.pieces.empty() && actor.pieces[0].collider ? &*actor.pieces[0].collider : nullptr;
        };
        std::map<const Component*, const Actor*> missing;
        for (const Actor& actor : wanted) missing[key(actor)] = &actor;
        std::erase_if(actors_, [&](const std::unique_ptr<Actor>& actor) {
            const auto match = missing.find(key(*actor));
            const bool kept = match != missing.end() && match->second->moves == actor->moves &&
                              std::ranges::equal(match->second->pieces, actor->pieces, samePiece);
            // What matches is struck off `missing`, so that only new and changed actors remain
            // there to be added. The rest leave the world before erase_if destroys them.
            if (kept)
                missing.erase(match);
            else
                world_.removeRigidBody(actor->object.get());
            return !kept;
        });
        for (Actor& actor : wanted) {
            if (missing.contains(key(actor))) add(*actors_.emplace_back(std::make_unique<Actor>(std::move(actor))));
        }
    }

    void add(Actor& actor) {
        // The mean of the middles of the pieces' bounds, whatever their sizes: middles at x = 0
        // and x = 2 give 1.
        for (const Piece& piece : actor.pieces)
            actor.centerOfMass += toBullet(piece.solid.bounds().center) / actor.pieces.size();
        actor.compound = std::make_unique<btCompoundShape>(false);
        for (const Piece& piece : actor.pieces) {
            btTransform pose = poseOf(piece.solid);
            // Bullet takes a body's origin as its centre of mass, so the pieces shift the other
            // way. `massPose` and `writeBack` convert between this origin and the node's.
            pose.getOrigin() -= actor.centerOfMass;
            actor.compound->addChildShape(pose, actor.shapes.emplace_back(makeShape(piece.solid)).get());
        }
        // A compound reckons its inertia from its bounding box, which would be wrong for a lone
        // ball, so that asks the sphere itself.
        if (actor.pieces.size() == 1 && actor.pieces[0].solid.kind == Solid::Kind::Sphere) {
            actor.shapes[0]->calculateLocalInertia(1, actor.unitInertia);
        } else if (!actor.pieces.empty()) {
            actor.compound->calculateLocalInertia(1, actor.unitInertia);
        }

        actor.object =
            std::make_unique<btRigidBody>(actor.moves ? 1 : 0, nullptr, actor.compound.get(), actor.unitInertia);
        actor.object->setUserPointer(&actor);
        // Velocities are set from outside in each step, which does not wake a sleeping body; so
        // none may fall asleep.
        actor.object->setActivationState(DISABLE_DEACTIVATION);
        // `prepare` adds gravity to the bodies that want it, and the world's must not come on top.
        actor.object->setFlags(BT_DISABLE_WORLD_GRAVITY);
        actor.object->setCenterOfMassTransform(massPose(actor));
        if (actor.moves && !actor.pieces.empty()) {
            // Sweeps a body that moves further than its own thickness, so that it cannot pass through a floor.
            const btVector3 size = toBullet(actor.pieces[0].solid.bounds().size);
            // A body whose thinnest side is 1 is swept once it moves more than 0.5 in a step, with
            // a sphere of radius 0.2.
            actor.object->setCcdMotionThreshold(0.5f * size[size.minAxis()]);
            actor.object->setCcdSweptSphereRadius(0.2f * size[size.minAxis()]);
        }
        world_.addRigidBody(actor.object.get());
    }

    static btTransform massPose(const Actor& actor) {
        return actor.nodePose() * btTransform(btQuaternion::getIdentity(), actor.centerOfMass);
    }

    static void prepare(Actor& actor, float seconds) {
        btRigidBody& object = *actor.object;
        object.setCenterOfMassTransform(massPose(actor));
        const auto material =
            actor.pieces.empty() ? Shared<PhysicsMaterial>() : actor.pieces[0].collider->physicsMaterial;
        // Bullet multiplies the friction of both sides, so roots give the geometric mean: 0.36 and
        // 0.64 become 0.6 * 0.8 = 0.48.
        object.setFriction(std::sqrt(std::max(0.0f, material ? material->friction : 0.6f)));
        object.setRestitution(material ? material->bounciness : 0);
        if (!actor.moves) return;

        RigidBody& body = *actor.body;
        // Bullet takes a mass of zero for a body that cannot move, hence the floor.
        const float mass = body.mass > 1e-7f ? body.mass : 1e-7f;
        const btVector3 one(1, 1, 1);
        const btVector3 mayMove = one - toBullet(body.freezePositionAxes);
        const btVector3 mayTurn = body.freezeRotation ? one * 0 : one - toBullet(body.freezeRotationAxes);
        object.setMassProps(mass, actor.unitInertia * mass);
        // Brings the inertia in world space up to the new mass and pose; the torque below is
        // divided by it.
        object.updateInertiaTensor();
        object.setLinearFactor(mayMove);
        object.setAngularFactor(mayTurn);

        // Pending pushes are emptied as they are read, so each counts in one step only.
        Vec3 velocity = body.velocity + std::exchange(body.pendingVelocity_, Vec3());
        if (body.useGravity) velocity += Physics::gravity * seconds;
        btVector3 spin = finiteOrZero(body.angularVelocity + std::exchange(body.pendingSpin_, Vec3()));
        spin += object.getInvInertiaTensorWorld() * finiteOrZero(std::exchange(body.pendingTorqueImpulse_, Vec3()));
        const float spinCap = std::min(maxSpin, std::max(0.0f, body.maxAngularVelocity));
        if (spin.length() > spinCap) spin *= spinCap / spin.length();
        // A drag of 2 over 0.02 seconds keeps 0.96 of the velocity. The floor at zero makes a huge
        // drag stop the body rather than throw it back.
        actor.velocityBefore = finiteOrZero(velocity) * mayMove * std::max(0.0f, 1 - body.drag * seconds);
        object.setLinearVelocity(actor.velocityBefore);
        object.setAngularVelocity(spin * mayTurn * std::max(0.0f, 1 - body.angularDrag * seconds));
    }

    static void writeBack(Actor& actor) {
        const btRigidBody& object = *actor.object;
        const btTransform& pose = object.getWorldTransform();
        actor.body->velocity = fromBullet(object.getLinearVelocity());
        actor.body->angularVelocity = fromBullet(object.getAngularVelocity());
        if (!object.getAngularVelocity().isZero()) actor.node->setRotation(fromBullet(pose.getRotation()));
        // Nothing is written for a body that neither turned nor moved, so rounding cannot make its
        // node creep. The positions are compared only when the rotation was not written, so
        // `massPose` still sees the old one.
        if (!object.getAngularVelocity().isZero() || pose.getOrigin() != massPose(actor).getOrigin()) {
            // The reverse of `massPose`: the node's origin lies at minus the centre of mass in the
            // body's own space.
            actor.node->setPosition(fromBullet(pose * -actor.centerOfMass));
        }
    }

    std::vector<Contact> contacts() {
        std::vector<Contact> found;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() == 0) continue;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            const Actor &a = actorOf(manifold.getBody0()), &b = actorOf(manifold.getBody1());
            if (a.pieces.empty() || b.pieces.empty()) continue;
            const auto collider = [](const Actor& actor, int index) {
                // In a compound the index names the child, and children were added in the order of
                // the pieces; an index out of range falls back to the first.
                return actor.pieces[index >= 0 && index < std::ssize(actor.pieces) ? index : 0].collider;
            };
            const Contact contact{collider(a, point.m_index0), collider(b, point.m_index1),
                                  fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB),
                                  fromBullet(b.velocityBefore - a.velocityBefore)};
            const bool heard = ownersHandle<CollisionHandler>(*contact.a) || ownersHandle<CollisionHandler>(*contact.b);
            if (heard && !TouchLog<Contact>::holds(found, contact)) found.push_back(contact);
        }
        return found;
    }

    // Declared first because the dispatcher and the world below are built from it.
    btDefaultCollisionConfiguration& configuration_ = keptConfiguration();
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    MoverFilter filter_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<Actor>> actors_;
};

void stepBodies(float seconds) {
    static std::unique_ptr<Dynamics> dynamics;
    static TouchLog<Contact> log;
    if (!Dynamics::isNeeded())
        dynamics.reset();
    else if (!dynamics)
        dynamics = std::make_unique<Dynamics>();

    // Without a world the log still gets an empty list, so that touches from the step before can
    // end.
    log.advance(dynamics ? dynamics->step(seconds) : std::vector<Contact>(),
                [](const Contact& contact, Touching touching) {
                    const auto call = callFor(touching, &CollisionHandler::onCollisionEnter,
                                              &CollisionHandler::onCollisionStay, &CollisionHandler::onCollisionExit);
                    tellBothSides<CollisionHandler, Collision>(contact, call);
                });
}

}  // namespace vq
