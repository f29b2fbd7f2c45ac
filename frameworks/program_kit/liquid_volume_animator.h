#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// The liquid in a container: its surface stands between the bounds by `level`, read at every physics step.
class LiquidVolumeAnimator : public Component {
public:
    float level = 0.5f;                     ///< 0 empty, 1 full; beyond counts as the nearer end
    Vec2 minMaxBounds = Vec2(-0.5f, 0.5f);  ///< local heights of the empty and the full surface

    /// The local height of the surface now.
    float surfaceHeight() const { return lerp(minMaxBounds.x, minMaxBounds.y, clamp01(level)); }

private:
    void physicsStep() override;

    VQ_EXPOSE(LiquidVolumeAnimator, level, minMaxBounds)
};

}  // namespace vq::app::program_kit
