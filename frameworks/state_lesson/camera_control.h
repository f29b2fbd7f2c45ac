#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// Turns its object as the gyroscope turns, under a parent that it makes for the heading.
class Camera_Control : public Component {
    void start() override;
    void update() override;

    Ref<Node> camParent;

    VQ_EXPOSE(Camera_Control)
};

/// The settings of a free-flying camera. It moves nothing.
class FreeCam : public Component {
public:
    float speedNormal = 3, speedFast = 45;
    float mouseSensX = 2, mouseSensY = 2;
    float rotY = 0, speed = 0;

    VQ_EXPOSE(FreeCam, speedNormal, speedFast, mouseSensX, mouseSensY, rotY, speed)
};

}  // namespace vq::app::state_lesson
