/*
 * Feeds a two-pass picture effect its settings in each frame, and keeps a second camera at the
 * main one's local pose.
 */
#include "frameworks/marker_kit/view/scene_effects.h"

#include "common/camera/heat_image.h"

namespace vq::app::marker_kit {

void CameraEffect_G::update() {
    if (!m_Mat) m_Mat = HeatImage::paletteMaterial();
    // A new random pair in each frame, so whatever the shader derives from it varies over time.
    m_Mat->setVector("_Rnd", {Random::value(), Random::value(), 0, 0});
    m_Mat->setVector("_Dimensions", {m_DimensionsX, m_DimensionsY, 0, 0});
    m_Mat->setFloat("_HotLight", m_ThermalHigh);
    m_Mat->setFloat("_BlurAmount", m_BlurAmount);
}

void CameraEffect_G::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // The picture must still be copied when the effect is off, or the destination would get
    // nothing from here.
    if (!m_Enable) return Draw::blit(source, destination);
    // Holds the first pass's result, which the second pass reads.
    const Shared<RenderTexture> m_RT = RenderTexture::temporary(source->width(), source->height());
    Draw::blit(source, m_RT, m_Mat, 0);
    Draw::blit(m_RT, destination, m_Mat, 1);
}

void ThermalCamRender_G::update() {
    if (!m_targetCam || !m_mainCamera) return;
    m_targetCam->node().setLocalPosition(m_mainCamera->node().localPosition());
    m_targetCam->node().setLocalRotation(m_mainCamera->node().localRotation());
    m_targetCam->node().setLocalScale(m_mainCamera->node().localScale());
}

}  // namespace vq::app::marker_kit
