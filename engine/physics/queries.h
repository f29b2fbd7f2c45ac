#pragma once

#include <limits>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace vq {

/// What a ray met. It tests false if that was nothing.
struct RayHit {
    Ref<Collider> collider;
    Ref<Node> node;   ///< the collider's
    Ref<Node> owner;  ///< that of the collider's rigid body if it has one, else `node`
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Vec2 uv;  ///< on a mesh collider

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Casts see the transforms as they are at the call. A ray does not hit a collider that it starts inside.
///
///     if (RayHit hit = Physics::raycast(camera->screenPointToRay(point))) hit.node->hide();
struct Physics {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();
    /// Every layer but "Ignore Raycast".
    static constexpr LayerMask defaultLayers = ~LayerMask::only(Layers::ignoreRaycast);

    static inline Vec3 gravity{0, -9.81f, 0};
    static inline bool raysHitTriggers = true;

    static RayHit raycast(const Ray& ray, float maxDistance = unlimited, LayerMask layers = defaultLayers);
    /// Nearest first.
    static List<RayHit> raycastAll(const Ray& ray, float maxDistance = unlimited, LayerMask layers = defaultLayers);
    static RayHit sphereCast(const Ray& ray, float radius, float maxDistance = unlimited,
                             LayerMask layers = defaultLayers);
    static List<RayHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = unlimited,
                                      LayerMask layers = defaultLayers);
    /// Fill the buffer with the nearest hits, and return how many.
    static int raycastInto(std::span<RayHit> hits, const Ray& ray, float maxDistance = unlimited,
                           LayerMask layers = defaultLayers);
    static int sphereCastInto(std::span<RayHit> hits, const Ray& ray, float radius, float maxDistance = unlimited,
                              LayerMask layers = defaultLayers);

    /// Colliders on these two layers neither collide nor trigger.
    static void ignoreLayers(int a, int b, bool ignore = true);
    static bool layersMeet(int a, int b);
};

}  // namespace vq
