/*
 * Holds small camera, outline and canvas helpers that work independently of one another, most of
 * them driven by their own update. They turn a node to its target, pulse an outline, refit a
 * canvas to the main camera and keep the interface camera on the main one.
 */
#include "lessons/c00/c000300113/caffeine.h"

namespace vq::app::c000300113 {

Ref<Frax_Look> Frax_Look::onMainCamera() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->node().get<Frax_Look>() : Ref<Frax_Look>();
}

void Frax_Look::update() {
    if (IsLook && Target) node().lookAt(Target->position());
}

void Frax_Outline::start() {
    outLines = node().get<Outline>();
    if (outLines) startWidth = outLines->width;
}

Routine Frax_Outline::Co_OutlineUpdateStart() {
    if (!outLines) co_return;
    outLines->setEnabled(true);
    // The width swings between startWidth and 4.5 at 100 units a second, and can overshoot by one
    // step. From 1 with a step of 2 it goes 3, 5, then turns within the same frame to 3, then 1.
    while (true) {
        const float step = 100 * Time::delta();
        if (isUpdateing) {
            outLines->width < 4.5f ? void(outLines->width += step) : void(isUpdateing = false);
        }
        if (!isUpdateing) {
            outLines->width > startWidth ? void(outLines->width -= step) : void(isUpdateing = true);
        }
        co_await endOfFrame();
    }
}

void Frax_Outline::Func_OutlineUpdateStop() {
    if (!outLines) return;
    outLines->setEnabled(false);
    CoOutlinesUpdate.stop();
}

void Frax_RenderCam::Func_CameraRenderChange() {
    if (!myCanvas) return;
    myCanvas->camera = Camera::main();
    if (primScale) run(refit());
}

Routine Frax_RenderCam::refit() {
    myCanvas->setMode(CanvasMode::Camera);
    // The canvas needs one frame in camera mode before it goes back to world mode.
    co_await nextFrame();
    myCanvas->setMode(CanvasMode::World);
}

void Frax_RaycastHit::update() {
    const Ref<Camera> camera = Camera::main();
    const Ref<VRCircle> circle = VRCircle::Inn();
    if (!camera || !circle) return;
    const RayHit hit = Physics::raycast(camera->viewportRay(Vec2(0.5f, 0.5f)), float(distanceOfRay));
    if (hit && Tag_Type_For_Caffeine::of(hit.node) == "Interaction" && circle->isFull() && !circle->IsVizoStatus)
        logInfo("####");
}

void UICam::update() {
    if (!mainCam || !uiCam) return;
    uiCam->setPosition(mainCam->position());
    uiCam->setRotation(mainCam->rotation());
}

}  // namespace vq::app::c000300113
