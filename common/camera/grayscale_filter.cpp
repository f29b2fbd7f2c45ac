/*
 * Blits the camera's picture through a "Grayscale" material, made at the first picture and reused
 * after it.
 */
#include "common/camera/grayscale_filter.h"

namespace vq::app {

void GrayScale::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!gray_) {
        gray_ = make<Material>();
        gray_->setShader("Grayscale");
    }
    Draw::blit(source, destination, gray_);
}

}  // namespace vq::app
