/*
 * Compares a whole engine frame, with 1000 moving colliders and one ray, with the same movement
 * and ray in a bare Bullet world. Both sides take their places from one function and fail if the
 * ray misses, so they do comparable work.
 */
#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

constexpr int pickedObjects = 1000;
constexpr int pickingFrames = 200;

// A grid of 10 by 10 by 10 with 3 units between neighbours: index 123 stands at (9, 6, 3). The
// sway of 0.4 is less than half a box, so the ray along x = 0 keeps hitting the first column.
Vec3 placeOfPicked(int index, int frame) {
    return Vec3(static_cast<float>(index % 10 * 3), static_cast<float>(index / 10 % 10 * 3),
                static_cast<float>(index / 100 * 3)) +
           Vec3(0.4f, 0, 0) * std::sin(static_cast<float>(frame + index) * 0.1f);
}

/// A whole frame in which every collider moves and one ray is cast.
double timeOurPicking() {
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < pickedObjects; ++i)
        nodes.emplace_back(Node::create("Box"))->add<Collider>()->boxSize = Vec3::one;
    int frame = 0;
    return Benchmark::medianMilliseconds(pickingFrames, [&] {
        ++frame;
        for (int i = 0; i < pickedObjects; ++i) nodes[i]->setLocalPosition(placeOfPicked(i, frame));
        World::runFrame();
        if (!Physics::raycast(Ray({0, 0, -10}, Vec3::forward))) fail("our ray missed");
    });
}

double timeBarePicking() {
    // Bullet takes half the edge, so this is the same unit box as on our side.
    btBoxShape box({0.5f, 0.5f, 0.5f});
    std::vector<btCollisionObject> objects(pickedObjects);
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    int frame = 0;
    const auto place = [&] {
        for (int i = 0; i < pickedObjects; ++i) {
            const Vec3 at = placeOfPicked(i, frame);
            objects[i].getWorldTransform().setOrigin({at.x, at.y, at.z});
        }
    };
    place();
    for (btCollisionObject& object : objects) {
        object.setCollisionShape(&box);
        world.addCollisionObject(&object);
    }
    return Benchmark::medianMilliseconds(pickingFrames, [&] {
        ++frame;
        place();
        // Setting an origin does not move the object's bounds in the broadphase. Without this call
        // the ray would be tested against old places.
        world.updateAabbs();
        btCollisionWorld::ClosestRayResultCallback hit({0, 0, -10}, {0, 0, 1000});
        world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
        if (!hit.hasHit()) fail("the reference's ray missed");
    });
}

const Benchmark pickingBenchmark("picking", [](const List<String>&) {
    const double ours = timeOurPicking();
    Benchmark::report("frame with a ray cast", ours, "bare collision world", timeBarePicking());
});

}  // namespace
}  // namespace vq
