/*
 * Copies the surface height into the renderer's material at every physics step, with a filled flag
 * that is 0 for levels up to 0.
 */
#include "frameworks/program_kit/liquid_volume_animator.h"

namespace vq::app::program_kit {

void LiquidVolumeAnimator::physicsStep() {
    const Ref<Renderer> renderer = node().get<Renderer>();
    if (!renderer) return;
    const Shared<Material> material = renderer->material();
    material->setFloat("_Level", surfaceHeight());
    material->setFloat("_Filled", clamp01(level) > 0 ? 1.0f : 0.0f);
}

}  // namespace vq::app::program_kit
