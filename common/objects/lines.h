#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Draws its line between its first two children.
class LineController : public Component {
    void start() override { update(); }
    void update() override;

    VQ_EXPOSE(LineController)
};

/// Draws a line between two objects.
class DrawLine : public Component {
public:
    Ref<Node> gameObject1, gameObject2;
    Ref<LineRenderer> line;

private:
    void update() override;

    VQ_EXPOSE(DrawLine, gameObject1, gameObject2, line)
};

/// Draws its line forward to the first collider.
class Laser_Sc : public Component {
    void update() override;

    VQ_EXPOSE(Laser_Sc)
};

}  // namespace vq::app
