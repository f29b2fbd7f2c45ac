/*
 * Moves a capsule by sweeping it against solids that are gathered once for each move, with no
 * simulated body. `move` collects the obstacles in reach, frees the capsule from those it
 * overlaps, goes the level part of the way with slides and steps, and last the vertical part,
 * which decides whether it is grounded. `walk` builds on that: it keeps a fall speed from call to
 * call and restarts it from zero after a move that ended on ground.
 */
#include "engine/physics/character_controller.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/physics/queries.h"
#include "engine/physics/solid.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

struct Walker {
    Solid capsule;
    std::vector<Solid> obstacles;
    float gap;       // kept from every obstacle, so that the next sweep starts free
    float gentleUp;  // the least y of a normal that one can stand on

    void stepOutOfObstacles() {
        for (const Solid& obstacle : obstacles) {
            if (const auto push = penetration(capsule, obstacle)) capsule.position += *push + push->normalized() * gap;
        }
    }

    /// Goes as far as it can, takes that off `motion`, and tells what stopped it.
    std::optional<SolidHit> advance(Vec3& motion) {
        const float length = motion.length();
        if (length < 1e-7f) return {};
        const Vec3 direction = motion / length;
        std::optional<SolidHit> first;
        for (const Solid& obstacle : obstacles) {
            const auto hit = sweep(capsule, direction, length + gap, obstacle);
            // Surfaces that the capsule moves along or away from do not count; otherwise the floor
            // under it could stop a level motion.
            if (hit && dot(hit->normal, direction) < -0.01f && (!first || hit->distance < first->distance)) first = hit;
        }
        // Stops a gap short of the hit: with a gap of 0.01 and a hit at 0.5, a motion of 1 covers
        // 0.49 and leaves 0.51 to slide with.
        const Vec3 covered = first ? direction * std::max(0.0f, first->distance - gap) : motion;
        capsule.position += covered;
        motion -= covered;
        return first;
    }

    /// Returns whether a wall was in the way.
    bool slide(Vec3 motion) {
        bool blocked = false;
        for (int bend = 0; bend < 4; ++bend) {
            const auto hit = advance(motion);
            if (!hit) break;
            const bool wall = hit->normal.y < gentleUp;
            // A wall's normal is laid level, so that pushing against a slope too steep to stand on
            // does not lift the capsule.
            const Vec3 normal = wall ? Vec3(hit->normal.x, 0, hit->normal.z).normalized() : hit->normal;
            // Takes out the part that goes into the surface: (1, 0, 1) against the normal (-1, 0,
            // 0) leaves (0, 0, 1).
            motion -= normal * dot(motion, normal);
            blocked |= wall;
        }
        return blocked;
    }

    void cross(Vec3 motion, float stepHeight) {
        const Vec3 start = capsule.position;
        if (!slide(motion)) return;
        // A wall was met, so the way is tried again from the start, but raised by a step; the
        // first result is kept in case the climb fails.
        const Vec3 withoutStep = std::exchange(capsule.position, start);
        Vec3 up(0, stepHeight, 0);
        advance(up);
        // Undoes the rise actually made, which a ceiling may have cut short.
        Vec3 down(0, start.y - capsule.position.y, 0);
        slide(motion);
        const auto landing = advance(down);
        const float feet = start.y - capsule.size.x - capsule.size.y;
        if (landing && landing->point.y > feet + stepHeight) capsule.position = withoutStep;
    }
};

}  // namespace

CharacterController::CharacterController() {
    kind = ColliderKind::Capsule;
    radius = 0.5f;
    height = 2;
}

void CharacterController::move(Vec3 motion) {
    // A limit of 45 degrees gives about 0.707; a surface whose normal has a smaller y counts as a
    // wall.
    Walker walker{solid(), {}, 0, std::cos(slopeLimit * std::numbers::pi_v<float> / 180)};
    if (!isLive() || !walker.capsule.isUsable() || !std::isfinite(motion.length())) return;
    walker.capsule.rotation = Quat();
    walker.gap = 0.02f * walker.capsule.size.x;

    const Vec3 start = walker.capsule.position;
    const float step = stepHeight * std::abs(node().worldScale().y);
    const Bounds reach(start, walker.capsule.bounds().size + Vec3(2, 2, 2) * (motion.length() + step + walker.gap));
    for (Collider* other : all()) {
        if (other->isTrigger || other->node().isInside(node())) continue;
        if (!Physics::layersMeet(node().layer(), other->node().layer())) continue;
        const Solid obstacle = other->solid();
        if (obstacle.isUsable() && obstacle.bounds().overlaps(reach)) walker.obstacles.push_back(obstacle);
    }

    walker.stepOutOfObstacles();
    walker.cross(Vec3(motion.x, 0, motion.z), step);
    Vec3 vertical(0, motion.y, 0);
    // A motion with no downward part never counts as grounded, even when the capsule rests on a
    // floor.
    grounded_ = walker.advance(vertical) && motion.y < 0;

    const Vec3 moved = walker.capsule.position - start;
    // The difference is added, since the capsule's middle may lie away from the node's origin.
    node().setPosition(node().position() + moved);
    velocity_ = Time::delta() > 0 ? moved / Time::delta() : Vec3();
}

bool CharacterController::walk(Vec3 velocity) {
    // Gravity is added on the ground too, because `move` finds ground only when it goes down.
    fallSpeed_ = (grounded_ ? 0 : fallSpeed_) + Physics::gravity.y * Time::delta();
    move(Vec3(velocity.x, fallSpeed_, velocity.z) * Time::delta());
    return grounded_;
}

}  // namespace vq
