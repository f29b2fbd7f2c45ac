#include "frameworks/content_phase/gaze.h"

namespace vq::app::content_phase {

void EyeRaycaster::ResetLoadingIndicatorAni() {
    logInfo("m_raycheckT_2 : False");
    if (LoadingIndicator) LoadingIndicator->setFillAmount(0);
    m_raycheckT = false;
}

void EyeRaycaster::lateUpdate() {
    if (Scenes::activeName() == rideScene) return gazeInTheRide();
    gazeAtInterface();
}

void EyeRaycaster::onMeet(const PointerHit& hit) {
    if (hit.node->layer() == Layers::ui) {
        logInfo("{0}", hit.node->name());
        return setPlaneDistance(5);
    }
    if (raycastDistanceStartObject)
        setPlaneDistance(distance(raycastDistanceStartObject->position(), hit.worldPosition));
}

void EyeRaycaster::setPlaneDistance(float distance) const {
    if (canvas) canvas->planeDistance = distance;
}

void EyeRaycaster::gazeInTheRide() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Node& eye = camera->node();
    Ref<Node> met;
    for (const RayHit& hit : Physics::raycastAll(Ray(eye.position(), eye.forward()))) {
        if (hit.node && (hit.node->get<Button>() || hit.node->layer() == 5)) met = hit.node;
    }
    isButtonThere = bool(met);
    const Ref<Node> resting = onset_.rest(met);
    if (!resting) {
        targetObject = {};
        return ResetLoadingIndicatorAni();
    }
    // A ring that began on another button starts again: it would click the one it began on.
    if (targetObject != resting) ResetLoadingIndicatorAni();
    targetObject = resting;
    run(WaitAndPrint(resting));
}

Routine EyeRaycaster::WaitAndPrint(Ref<Node> button) {
    if (m_raycheckT) co_return;
    m_raycheckT = true;
    // A fill that a newer one has replaced ends without touching the ring, which is the newer one's: as it emptied
    // the ring and cleared the flag on its way out, the gaze swept over two buttons in a few frames left the ring
    // stuck at its first step on the button it came to rest on.
    const int64_t mine = ++ring_;
    while (LoadingIndicator->fillAmount() < 1 && m_raycheckT && ring_ == mine && targetObject == button) {
        co_await nextFrame();
        LoadingIndicator->setFillAmount(LoadingIndicator->fillAmount() + 0.02f);
        if (LoadingIndicator->fillAmount() >= 1 && button && targetObject == button) {
            GazeOnset::chose(*button);
            onset_.reset();
            if (const Ref<Button> clicked = button->get<Button>()) clicked->onClick();
        }
        co_await nextFrame();
    }
    co_await nextFrame();
    if (ring_ != mine) co_return;
    LoadingIndicator->setFillAmount(0);
    m_raycheckT = false;
}

}  // namespace vq::app::content_phase
