#pragma once

#include <memory>
#include <optional>

#include "engine/physics/extent.h"
#include "engine/physics/solid.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vq {

class RigidBody;
struct Triangles;

enum class ColliderKind { Box, Sphere, Capsule, Mesh };

/// How a surface rubs and bounces. Where two meet, friction is their geometric mean and the bouncier one decides.
class PhysicsMaterial : public Asset {
public:
    float bounciness = 0;  ///< 0 to 1
    float friction = 0.6f;

    VQ_EXPOSE(PhysicsMaterial, bounciness, friction)
};

/// A shape for rays, taps, triggers and bodies: `Hook: {model: hook, collider: box}`. Whatever measure is left at zero
/// is fitted to the node's mesh, model, sprite or UI rectangle.
class Collider : public Component {
public:
    ColliderKind kind = ColliderKind::Box;
    bool isTrigger = false;  ///< reports overlaps and stops nothing
    Vec3 boxSize;            ///< a box's full extents, in the node's space
    float radius = 0;        ///< of a sphere or capsule
    float height = 0;        ///< of a capsule, caps included
    int axis = 1;            ///< a capsule lies along 0: x, 1: y, 2: z
    Vec3 center;             ///< from the node's origin; if no measure is given, from the middle of what is fitted
    /// Active nodes below whose rooms a fitted box takes in beside the node's own: a button's caption beside its face.
    List<Ref<Node>> covers;
    Shared<Mesh> collisionMesh;  ///< none: the node's own mesh or terrain, or else its box
    bool convex = false;         ///< a mesh counts as its hull; always so for a trigger or on a moving body
    Shared<PhysicsMaterial> physicsMaterial;

    /// In the world.
    Bounds bounds();
    bool contains(Vec3 point);
    /// The body on this node or the nearest one above; may be empty.
    Ref<RigidBody> body();

    /// The shape as it stands now.
    Solid solid();
    /// The mesh that a mesh collider stands for; may be empty.
    Shared<Mesh> sourceMesh();

    /// All that are enabled on active nodes, oldest first.
    static const std::vector<Collider*>& all();

    VQ_EXPOSE(Collider, kind, isTrigger, boxSize, radius, height, axis, center, covers, collisionMesh, convex,
              physicsMaterial)

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool prepareTriangles();
    /// The node's fitted room, with that of the covered nodes.
    Bounds fittedRoom();
    Solid makeSolid(const Bounds& room);

    /// What a shape was made from: the node's world matrix, the fields, and what the shape was fitted to.
    struct Makings {
        uint32_t transform = 0;
        ColliderKind kind = ColliderKind::Box;
        bool isTrigger = false;
        bool convex = false;
        int axis = 1;
        float radius = 0;
        float height = 0;
        Vec3 boxSize;
        Vec3 center;
        Bounds room;
        const Triangles* triangles = nullptr;
    };

    Fit fit_;
    Makings madeFrom_;
    std::optional<Solid> made_;
    Shared<Mesh> prepared_;
    std::shared_ptr<Triangles> triangles_;
};

}  // namespace vq
