/*
 * Freezes the camera picture onto a model's material while the marker is tracked. `SetStaticPic`
 * hands the material the marker's corners, the camera matrix and the crop, then replaces the live
 * picture with a copy of its pixels. Corners, matrix and copy describe one instant, so they have
 * to be taken in the same call.
 */
#include "frameworks/stage_menu/coloring.h"

namespace vq::app::stage_menu {
namespace {

/// The centred part of a picture that fills a view of the given aspect.
Vec4 cropToFill(Vec2 picture, float viewAspect) {
    // The result holds offset x, offset y, width and height as shares: a 2:1 picture in a square
    // view gives (0.25, 0, 0.5, 1).
    const float pictureAspect = picture.x / picture.y;
    if (pictureAspect > viewAspect) {
        const float share = viewAspect / pictureAspect;
        return Vec4((1 - share) / 2, 0, share, 1);
    }
    const float share = pictureAspect / viewAspect;
    return Vec4(0, (1 - share) / 2, 1, share);
}

}  // namespace

bool Coloring3DCustom::SetStaticPic() {
    ClearTexture();
    if (!ImageTarget->Tracked) return false;
    if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) {
        material = renderer->material();
        const float hx = ImageTarget->TargetWidth() * 0.5f * printedArea.x;
        const float hy = ImageTarget->TargetHeight() * 0.5f * printedArea.y;
        const Node& marker = ImageTarget->node();
        // This order, with the negative x side first and positive y before negative, decides which
        // corner becomes `_Uvpoint1` to `_Uvpoint4`.
        const Vec3 corners[] = {{-hx, hy, 0}, {-hx, -hy, 0}, {hx, hy, 0}, {hx, -hy, 0}};
        for (int i = 0; i < 4; ++i) {
            material->setVector(formatText("_Uvpoint{0}", i + 1), Vec4(marker.toWorldPoint(corners[i]), 1));
        }
        if (Camera) {
            if (const Ref<ARSessionCustom> session = Camera->node().get<ARSessionCustom>()) {
                renderTexture = session->picture();
            }
            material->setMatrix("_ColoringViewProj", Camera->projectionMatrix() * Camera->viewMatrix());
            if (renderTexture) {
                const Vec2 size(float(renderTexture->width()), float(renderTexture->height()));
                material->setVector("_PictureRect", cropToFill(size, Camera->aspect()));
            }
        }
        material->setTexture("_MainTex", renderTexture);
    }
    // Without a picture the call still returns true, but `staticTexture` stays empty.
    if (!renderTexture) return true;
    staticTexture = make<Texture>(renderTexture->pixels());
    if (material) material->setTexture("_MainTex", staticTexture);
    return true;
}

}  // namespace vq::app::stage_menu
