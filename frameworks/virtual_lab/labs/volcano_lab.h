#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app {
class GrayScale;
}

namespace vq::app::virtual_lab {

/// The volcano's bubble: it grows to full size, then swells (blend shape 0) until nearly full, in growing steps.
class VolcanoBubbleAni : public Component {
public:
    Ref<SkinnedMeshRenderer> bubble;

private:
    void wake() override { bubble = node().get<SkinnedMeshRenderer>(); }
    void start() override;
    Routine grow();

    VQ_EXPOSE(VolcanoBubbleAni)
};

/// Turns the main camera's view gray and back.
class GrayScaleCamera : public Component {
public:
    Ref<GrayScale> filter;

    void GrayScaleAdd();
    void GrayScaleRemove();

private:
    VQ_EXPOSE(GrayScaleCamera, GrayScaleAdd, GrayScaleRemove)
};

}  // namespace vq::app::virtual_lab
