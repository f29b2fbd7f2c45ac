/*
 * Ties physics into the frame and into the particle system through constants whose constructors do
 * the linking. The physics hook steps the 3D bodies, then the triggers, then the 2D plane; the
 * particle link hands over two function pointers.
 */
#include "engine/core/frame_hook.h"
#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/physics/steps.h"
#include "engine/render/effects/particles.h"

namespace vq {
namespace {

const FrameHook physicsHook(Stage::Physics, [] {
    const float seconds = Time::physicsStep();
    // Written so that NaN stops the step as well as zero.
    if (!(seconds > 0)) return;
    stepBodies(seconds);
    stepTriggers();
    stepPhysics2D(seconds);
});

const FrameHook mouseHook(Stage::Pointer, sendMouseMessages);

std::optional<ParticlePhysics::Hit> castParticle(Vec3 from, Vec3 to, LayerMask layers) {
    for (const RayHit& hit : Physics::raycastAll(Ray(from, to - from), (to - from).length(), layers)) {
        // Triggers do not stop particles, so they are passed over for the next hit in the list.
        if (!hit.collider->isTrigger) return ParticlePhysics::Hit{hit.node, hit.point, hit.normal};
    }
    return {};
}

bool holdsParticle(Node& node, Vec3 point) {
    for (const Ref<Collider>& collider : node.getAll<Collider>()) {
        if (collider->isLive() && collider->contains(point)) return true;
    }
    return false;
}

const struct ParticleLink {
    ParticleLink() {
        ParticlePhysics::cast = castParticle;
        ParticlePhysics::contains = holdsParticle;
    }
} particleLink;

}  // namespace
}  // namespace vq
