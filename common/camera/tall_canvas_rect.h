#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A part of an interface laid out for a 16:9 screen that takes the room of a taller one, whose canvas grows in height
/// rather than in width (a 4:3 tablet's is 960 units high): while the root canvas is at least `height` units high, its
/// rectangle takes `offset` unless that is (0, 0), `size` and `pivot` unless 0, its node the even `scale` unless 0 and
/// its text the `fontSize` unless 0; on a lower canvas it has its own back.
class TallCanvasRect : public Component {
public:
    float height = 900;
    Vec2 offset;
    Vec2 size;
    Vec2 pivot;
    float scale = 0;
    float fontSize = 0;

private:
    /// Also as it is shown, so that its first frame already stands where the canvas wants it.
    void onEnable() override { update(); }
    void update() override;

    struct Own {
        Vec2 offset, size, pivot;
        Axes fit;
        Vec3 scale;
        float fontSize;
    };
    std::optional<Own> low_;  // while the canvas is tall enough

    VQ_EXPOSE(TallCanvasRect, height, offset, size, pivot, scale, fontSize)
};

}  // namespace vq::app
