#pragma once

#include "common/camera/switched_rect.h"

namespace vq::app {

/// A part of an interface laid out for a 16:9 screen that takes the room of a taller one, whose canvas grows in height
/// rather than in width (a 4:3 tablet's is 960 units high): while the root canvas is at least `height` units high, its
/// rectangle takes `offset` unless that is (0, 0), `size` and `pivot` unless 0, its node the even `scale` unless 0 and
/// its text the `fontSize` unless 0; on a lower canvas it has its own back.
class TallCanvasRect : public SwitchedRect {
public:
    TallCanvasRect() { keepsOwnOffsetForZero = true; }

    float height = 900;

private:
    bool holds() const override;

    VQ_EXPOSE(TallCanvasRect, height)
};

}  // namespace vq::app
