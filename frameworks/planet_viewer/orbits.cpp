/*
 * Builds orbit lines and moves bodies. EllipseLineRenderer fills a line when it wakes, and
 * FollowOrbit copies those points in its start, in world space, so moving the orbit later does not
 * move the path. RotateAround instead turns a body directly about its centre; both scale their
 * motion by ConfigManager's days per second.
 */
#include "frameworks/planet_viewer/orbits.h"

namespace vq::app::planet_viewer {

void EllipseLineRenderer::CreatePoints() {
    constexpr float firstAngle = 20;
    LineRenderer& line = *node().get<LineRenderer>();
    line.worldSpace = line.loop = false;
    line.points.clear();
    // The extra point at 380 degrees falls on the first one at 20 and closes the ring, as loop is
    // off.
    for (int index = 0; index <= segments; ++index) {
        const float angle = toRadians(firstAngle + 360.0f * index / segments);
        line.points.add({std::sin(angle * xRadius), std::cos(angle * yRadius), 0});
    }
}

void FollowOrbit::start() {
    for (const Vec3 point : orbitToFollow->get<LineRenderer>()->points)
        localOrbitPositions.add(orbitToFollow->toWorldPoint(point));
    node().setLocalPosition(target());
    run(ConstantValues::FollowOrbitCoroutine, MoveOnOrbit());
}

Routine FollowOrbit::MoveOnOrbit() {
    while (orbitSpeed != 0) {
        if (node().position() == target()) {
            earthOffset += 4;
        } else {
            const float step = Time::delta() * orbitSpeed * ConfigManager::instance->orbitSpeedInDaysPerSecond;
            node().setPosition(moveTowards(node().position(), target(), step));
        }
        // With 101 points the offset runs 1, 5, up to 97, aiming at points 100, 96, down to 4. An
        // offset of 101 then wraps to 1, which skips point 0, the twin of point 100 on the closed
        // line.
        if (earthOffset >= localOrbitPositions.size()) earthOffset = 1;
        co_await nextFrame();
    }
}

void RotateAround::start() {
    if (revealingLight) revealingLight->lookAt(node().position());
}

void RotateAround::lateUpdate() {
    const float days = Time::delta() * ConfigManager::instance->orbitSpeedInDaysPerSecond;
    node().rotateAround(centerMass->position(), Vec3::up, days * defaultEarthYear / rotationAroundSunDays);
}

void RevealNightEarthTexture::update() {
    if (!tfLight) return;
    tfLight->setPosition(node().position() + Vec3(0, 0, 4.3f));
    const Shared<Material> material = node().get<Renderer>()->material();
    material->setVector("_LightPos", {tfLight->position(), 0});
    material->setVector("_LightDir", {tfLight->forward(), 0});
}

}  // namespace vq::app::planet_viewer
