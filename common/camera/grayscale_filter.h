#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Shows its camera's whole picture in gray, while it is enabled.
class GrayScale : public Component, public ImageEffect {
private:
    void onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

    Shared<Material> gray_;

    VQ_EXPOSE(GrayScale)
};

}  // namespace vq::app
