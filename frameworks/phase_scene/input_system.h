#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Raises "OnEvent_TouchDown", "…Drag", "…Click" and "…Up" for a pointer that is not over the user interface.
class JInputSystem : public Component {
public:
    static inline Ref<JInputSystem> Instance;

    /// Pixels.
    Vec2 _touchPosition, _pretouchPosition, _touchMovement, _touchDownPosition;

    static bool IsPointerOverUIObject(Vec2 point);

private:
    void wake() override { Instance = this; }
    void update() override;

    VQ_EXPOSE(JInputSystem)
};

}  // namespace vq::app::phase_scene
