/*
 * Fits interface pieces to the view: markers that follow a target, a canvas sized to the screen,
 * and popups that share one slot for the open one. Markers move only when their update is called,
 * and they look up the rect and camera themselves if these are lacking.
 */
#include "frameworks/content_phase/popups.h"

namespace vq::app::content_phase {

void Frax_FollowUI::Func_Init() {
    if (!rectTransform) rectTransform = node().get<UiRect>();
    mainCamera = Camera::main();
}

void Frax_FollowUI::Func_UpdateFollowUI() {
    if (!followTargetTransform) return;
    if (!rectTransform || !mainCamera) Func_Init();
    if (!rectTransform || !mainCamera) return;
    Node& marker = rectTransform->node();
    const Vec3 at = followTargetTransform->position();
    const Vec3 eye = mainCamera->node().position();
    marker.setPosition(at);
    // The scale grows with the distance, which keeps the apparent size constant: with a factor of
    // 0.1 it is 1 at 10 units and 2 at 20.
    ratioScreenToWorld = distance(at, eye) * scaleOneDistance;
    marker.setLocalScale(Vec3(1, 1, 1) * ratioScreenToWorld);
    if (!billboard) return;
    const Vec3 away = marker.position() - eye;
    const Vec3 level(away.x, 0, away.z);
    // Height is left out so that the marker stays upright. Straight above or below the eye no
    // direction remains, and the old rotation stays.
    if (level.length() > 0) marker.setRotation(Quat::lookRotation(level));
}

void Frax_FollowUISystem::Func_UpdateFollowUI() {
    for (const Ref<Frax_FollowUI>& marker : followUIList) {
        if (marker) marker->Func_UpdateFollowUI();
    }
}

void Frax_WorldCanvasResizer::Func_Resize() {
    if (!canvasPlacard) return;
    const Vec2 screen = Screen::size();
    const float w = screen.x, h = screen.y;
    if (w <= 0 || h <= 0) return;
    const float before = canvasPlacard->size().x;
    canvasPlacard->setSize(Vec2(w, h));
    canvasPlacard->setAnchoredPosition(Vec2());
    Node& placard = canvasPlacard->node();
    const Vec3 local = placard.localPosition();
    // The width cancels out, leaving h / 100 times the two factors: a height of 1080 gives 10.8.
    placard.setLocalPosition(
        Vec3(local.x, local.y, (w / 1600) * ((16 / w) * h) * CanvasDistanceFactor * resizeDistanceRatio));
    if (!isScaleResize || !scaleResizeTarget || before <= 0) return;  // a placard of no width gives no scale
    scaleResizeTarget->node().setLocalScale(Vec3(1, 1, 1) * (w / before));
    // The height comes to (before - w) * h / w. Going from 1600 to a screen of 800 by 450 gives a
    // scale of 0.5 and a size of 800 by 450.
    scaleResizeTarget->setSize(Vec2(before - w, ((16 / w) * h) * ((before - w) / ((16 / w) * w))));
}

void Frax_PopupUI::onEnable() {
    if (!isShareActiveState) return;
    const Ref<Frax_PopupUI> open = *nowPopup;
    if (open && &*open != this && isOrder && order < open->order) return node().setActive(false);
    if (open && &*open != this) open->node().setActive(false);
    *nowPopup = this;
}

void Frax_PopupUI::onDisable() {
    // A popup that gave way to one of higher order is not in the slot, and must leave the open one
    // recorded there.
    if (*nowPopup && &**nowPopup == this) *nowPopup = {};
}

void Frax_CameraDepth::start() {
    if (const Ref<Camera> camera = Camera::main()) camera->depthTexture = true;
}

}  // namespace vq::app::content_phase
