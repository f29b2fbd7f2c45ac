#pragma once

#include "engine/physics/queries.h"

namespace vq {

class RigidBody2D;

enum class ColliderKind2D { Box, Circle, Polygon };

/// A shape in the world's x-y plane, whatever its z: `Card: {image: card, collider2d: box}`. A measure left at zero is
/// fitted to the node's sprite or UI rectangle.
class Collider2D : public Component {
public:
    ColliderKind2D kind = ColliderKind2D::Box;
    bool isTrigger = false;
    Vec2 boxSize;
    float radius = 0;
    List<Vec2> points;  ///< a polygon's corners; bodies and triggers see the hull of at most eight
    Vec2 center;
    Shared<PhysicsMaterial> physicsMaterial;

    /// In the world: the corners, or for a circle its centre alone and its radius.
    struct Outline {
        std::vector<Vec2> corners;
        float radius = 0;
    };
    Outline outline();
    Bounds bounds();
    bool contains(Vec2 point);
    /// The body on this node or the nearest one above; may be empty.
    Ref<RigidBody2D> body();

    /// All that are enabled on active nodes, oldest first.
    static const std::vector<Collider2D*>& all();

    VQ_EXPOSE(Collider2D, kind, isTrigger, boxSize, radius, points, center, physicsMaterial)

private:
    void onEnable() override;
    void onDisable() override;

    Fit fit_;
};

/// Moves its node in the x-y plane and turns it about z.
class RigidBody2D : public Component {
public:
    float mass = 1;
    float gravityScale = 1;
    bool isKinematic = false;
    bool freezeRotation = false;
    float drag = 0;
    float angularDrag = 0.05f;
    Vec2 velocity;
    float angularVelocity = 0;  ///< degrees a second

    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

    static const std::vector<RigidBody2D*>& all();

    VQ_EXPOSE(RigidBody2D, mass, gravityScale, isKinematic, freezeRotation, drag, angularDrag, velocity,
              angularVelocity)

private:
    void onEnable() override;
    void onDisable() override;
};

/// What a 2D ray met. It tests false if that was nothing.
struct RayHit2D {
    Ref<Collider2D> collider;
    Ref<Node> node;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  ///< of the ray's greatest distance

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Physics2D {
    static inline Vec2 gravity{0, -9.81f};

    /// The collider that holds the point: of several, that with the least z, then the one enabled last.
    static Ref<Collider2D> colliderAt(Vec2 point, LayerMask layers = Physics::defaultLayers);
    /// A ray that starts inside a collider hits it at distance 0, also if its direction is zero.
    static RayHit2D raycast(Vec2 origin, Vec2 direction = Vec2(), float maxDistance = Physics::unlimited,
                            LayerMask layers = Physics::defaultLayers);
    /// Nearest first.
    static List<RayHit2D> raycastAll(Vec2 origin, Vec2 direction = Vec2(), float maxDistance = Physics::unlimited,
                                     LayerMask layers = Physics::defaultLayers);
    /// For a camera's ray: each collider is met in the plane at its node's z. Nearest first.
    static List<RayHit2D> pierceAll(const Ray& ray, float maxDistance = Physics::unlimited,
                                    LayerMask layers = Physics::defaultLayers);
    static RayHit2D pierce(const Ray& ray, float maxDistance = Physics::unlimited,
                           LayerMask layers = Physics::defaultLayers);
};

}  // namespace vq
