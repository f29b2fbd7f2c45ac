#pragma once

#include "engine/engine.h"

namespace vq::app::state_lesson {

/// Lets a hint arrow on the canvas slide from its home to `endX` and jump back, over and over.
struct GuideArrow {
    Vec2 home;
    float endX = 0;
    Tween slide;

    /// To be called in every frame.
    void keepSliding(Ref<Node> arrow) {
        if (slide.isActive()) return;
        UiRect::of(*arrow).setAnchoredPosition(home);
        slide = tween::moveAnchoredX(arrow, endX, 0.8f);
    }
};

}  // namespace vq::app::state_lesson
