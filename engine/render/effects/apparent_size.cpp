/*
 * Scales a node in proportion to its distance from the eye, starting each time from the scale read
 * on waking, so that repeated calls do not add up.
 */
#include "engine/render/effects/apparent_size.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vq {

void ApparentSize::wake() {
    written_ = node().localScale();
    apply();
}

void ApparentSize::apply() {
    if (distance <= 0) return;
    Ref<Node> eye = from;
    float nearest = 0;
    if (!eye) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) return;
        eye = &camera->node();
        nearest = camera->nearClip;
    }
    const float away = (node().position() - eye->position()).length();
    // With `distance` 10, a node 25 units away gets 2.5 times its written scale.
    node().setLocalScale(written_ * (std::max(away, nearest) / distance));
}

}  // namespace vq
