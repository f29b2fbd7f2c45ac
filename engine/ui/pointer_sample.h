#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace vq {

/// One finger or mouse button in this frame.
struct PointerSample {
    int id = -1;  ///< as `PointerEvent::id`
    Vec2 position;
    bool pressed = false;   ///< in this frame
    bool released = false;  ///< in this frame
    bool cancelled = false;
    bool held = false;

    bool isFinger() const { return id >= 0; }

    /// 0 left, 1 right, 2 middle.
    static PointerSample mouse(int button);
    /// The fingers; without any, the left mouse button while it is in use.
    static std::vector<PointerSample> all();
};

}  // namespace vq
