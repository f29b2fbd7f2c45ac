#pragma once

#include "frameworks/stage_menu/tracking.h"

namespace vq::app::stage_menu {

/// Puts the picture that the pupil coloured on the printed marker onto its model, and keeps it when the marker goes.
/// The model's material uses the shader "MarkerColoring".
class Coloring3DCustom : public Component {
public:
    Ref<vq::Camera> Camera;  ///< the AR camera, whose session gives the camera picture
    Ref<ImageTargetControllerCustom> ImageTarget;
    Shared<Texture> renderTexture;  ///< the camera picture
    Shared<Texture> staticTexture;  ///< the frozen copy
    Shared<Material> material;
    Vec2 printedArea = Vec2(0.98f, 0.84f);  ///< the coloured part of the sheet, as shares of its width and height

    /// False, with nothing captured, while the marker is not tracked.
    bool SetStaticPic();
    void ClearTexture() { staticTexture = {}; }

private:
    VQ_EXPOSE(Coloring3DCustom, Camera, ImageTarget, printedArea, SetStaticPic, ClearTexture)
};

}  // namespace vq::app::stage_menu
