#pragma once

#include "engine/engine.h"

namespace vq::app::scene_modules {

/// The limits of a uniform scale, and its change per wheel notch or per pixel of a pinch.
/// A step that would pass a limit is refused, not clamped.
struct ScaleValue {
    float max = 5, min = 1, add = 0.1f;

    /// Returns the scale that was asked for.
    float zoom(Node& node, float steps) const;
    /// This frame's step of the two fingers that are down. `oldTouchValue` keeps their distance between frames.
    void pinch(Node& node, float& oldTouchValue) const;

    VQ_EXPOSE(ScaleValue, max, min, add)
};

inline bool isOverUi(int pointer = PointerEvent::mouseId) { return EventSystem::current()->isPointerOverUi(pointer); }

}  // namespace vq::app::scene_modules
