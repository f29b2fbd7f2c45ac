#include "frameworks/state_lesson/camera_control.h"

namespace vq::app::state_lesson {

void Camera_Control::start() {
    camParent = Node::create("CamParent");
    camParent->setPosition(node().position());
    node().setParent(camParent);
    Gyroscope::enabled = true;
}

void Camera_Control::update() {
    // Radians a second are about degrees a frame.
    const Vec3 rate = Gyroscope::rotationRate();
    camParent->rotate(Vec3(0, -rate.y, 0));
    node().rotate(Vec3(-rate.x, 0, 0));
}

}  // namespace vq::app::state_lesson
