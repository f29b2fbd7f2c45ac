#include "frameworks/viewer_scene/followers.h"

namespace vq::app::viewer_scene {

bool samePlace(Vec3 a, Vec3 b) { return (a - b).lengthSquared() < 1e-10f; }

void FollowCamera::FollowRotate() {
    const float t = m_speed * Time::delta();
    const Vec3 own = node().euler(), aim = target->euler();
    const float yaw = lerpAngle(own.y, aim.y, t);
    const float pitch = lerpAngle(own.x, aim.x, t);
    if (pitch > 45 && pitch < 70) return;
    const Quat heading = Quat::euler(0, yaw, 0);
    const Vec3 place = node().position() + heading * Vec3::forward * m_dist;
    target->setPosition(Vec3(place.x, 0, place.z));
    target->setRotation(heading);
}

void NewFollow::FollowRotate2() {
    const float yaw = lerpAngle(node().euler().y, target->euler().y, Time::delta() * m_speed);
    const float pitch = node().euler().x;
    if (pitch > 50 && pitch < 110) return;
    target->setRotation(Quat::euler(90, yaw, 0));
}

Routine walkTo(Ref<Node> mover, Vec3 to, float speed, bool perFrame) {
    while (!samePlace(mover->position(), to)) {
        if (!perFrame) co_await nextFrame();
        mover->setPosition(moveTowards(mover->position(), to, perFrame ? speed : speed * Time::delta()));
        if (perFrame) co_await nextFrame();
    }
}

Routine PlayerMove::MoveToTarget() {
    const Vec3 here = node().position();
    const Vec3 destination(here.x, 60, here.z);
    if (samePlace(here, destination)) co_return;
    co_await walkTo(&node(), destination, m_speed);
    m_menuUI->show();
}

}  // namespace vq::app::viewer_scene
