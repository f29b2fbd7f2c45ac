/*
 * Grows and then swells the volcano's bubble one physics step at a time, and switches a gray
 * filter on the main camera that is fetched once and reused.
 */
#include "frameworks/virtual_lab/labs/volcano_lab.h"

#include "common/camera/grayscale_filter.h"

namespace vq::app::virtual_lab {

void VolcanoBubbleAni::start() {
    if (bubble) bubble->setBlendShapeWeight(0, 0);
    run(grow());
}

Routine VolcanoBubbleAni::grow() {
    while (true) {
        co_await nextPhysicsStep();
        const float s = node().localScale().x;
        const float step = s > 0.7f ? 0.1f : s > 0.4f ? 0.06f : s > 0.2f ? 0.04f : 0.02f;
        node().setLocalScale({s + step, s + step, s + step});
        if (s + step >= 1) break;
    }
    if (!bubble) co_return;
    while (true) {
        co_await nextPhysicsStep();
        const float w = bubble->blendShapeWeight(0);
        // From 0 the weight takes 41 steps to 20.5, 20 more to 40.5, 15 to 70.5 and 9 to 97.5,
        // where the loop ends.
        const float step = w > 70 ? 3 : w > 40 ? 2 : w > 20 ? 1 : 0.5f;
        bubble->setBlendShapeWeight(0, w + step);
        if (w + step >= 95) co_return;
    }
}

void GrayScaleCamera::GrayScaleAdd() {
    // One filter serves every call, so that a single removal gives the colours back.
    if (!filter) {
        const Ref<Camera> camera = Camera::main();
        // The filter stays empty here, so a later call looks for the camera again.
        if (!camera) return;
        filter = camera->node().getOrAdd<GrayScale>();
    }
    filter->setEnabled(true);
}

void GrayScaleCamera::GrayScaleRemove() {
    if (filter) filter->setEnabled(false);
}

}  // namespace vq::app::virtual_lab
