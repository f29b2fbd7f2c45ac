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

/// A cable that hangs between two objects: its line sags under its own weight and, while the wind is on, sways a
/// little. It is drawn again on `Rebuild`, not every frame.
class CableLine : public Component {
public:
    Ref<Node> from, to;
    Ref<LineRenderer> line;
    float sag = 0.15f;  ///< world units at the middle of a cable as long as it is wide
    int segments = 16;
    bool wind = false;
    float windSway = 0.01f;  ///< world units

    void Rebuild();

    VQ_EXPOSE(CableLine, from, to, line, sag, segments, wind, windSway, Rebuild)
};

}  // namespace vq::app
