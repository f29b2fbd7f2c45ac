#include "frameworks/content_phase/vr_look.h"

#include "frameworks/content_phase/audio.h"

namespace vq::app::content_phase {

void VR_TargetObject::InAction() {
    logInfo("{0} : VR_TargetObject >> InAction", node().name());
    if (const Ref<Button> button = node().get<Button>()) button->onClick();
    if (autoHide) node().setActive(false);
    if (actionOnce) {
        for (const Ref<Collider>& collider : node().getAll<Collider>()) {
            if (collider->kind == ColliderKind::Box) collider->setEnabled(false);
        }
    }
}

void VR_LookController::start() {
    if (!UICanvas) UICanvas = node().get<Canvas>();
}

void VR_LookController::LookOn(Ref<VR_TargetObject> _target) {
    target = _target;
    isLooking = true;
}

void VR_LookController::LookOff() {
    countTimer = 0;
    isLooking = false;
    if (lookOnTimerImage) lookOnTimerImage->setFillAmount(0);
    target = {};
}

bool VR_LookController::IsCompleteGauge() const { return lookOnTimerImage && lookOnTimerImage->fillAmount() == 1.0f; }

void VR_LookController::SetDistance(float _dist) {
    if (UICanvas) UICanvas->planeDistance = _dist;
}

void VR_LookController::update() {
    // The audio manager is made on the first call that misses it; until it exists no voice is playing.
    if (const Ref<Frax_AudioManager> audio = Frax_AudioManager::Instance(); audio && audio->IsPlayingVoice()) {
        return LookOff();
    }
    if (!isLooking) return;
    countTimer += Time::unscaledDelta();
    if (lookOnTimerImage) lookOnTimerImage->setFillAmount(countTimer / targetTime);
    if (!IsCompleteGauge()) return;
    if (const Ref<VR_TargetObject> chosen = target) {
        GazeOnset::chose(chosen->node());
        chosen->InAction();
    }
    LookOff();
}

void VR_RayController::start() {
    if (!lookController) lookController = node().get<VR_LookController>();
}

void VR_RayController::update() {
    if (!IsRayOn || !lookController) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Node& eye = camera->node();
    ray = Ray(eye.position(), eye.forward());
    // A target chosen by the gauge must be moved onto again before it can fill the gauge a second time.
    if (GazeOnset::choices() != choicesSeen_) onset_.reset();
    choicesSeen_ = GazeOnset::choices();
    Ref<Node> met;
    Vec3 point;
    if (const RayHit hit = Physics::raycast(ray, Physics::unlimited, targetLayer)) {
        logInfo("VR_RayController :{0}", hit.node->name());
        if (hit.node->get<VR_TargetObject>()) met = hit.node, point = hit.point;
    }
    // A target that came under a gaze standing still waits until the pupil moves onto it.
    if (const Ref<Node> resting = onset_.rest(met)) {
        lookController->target = resting->get<VR_TargetObject>();
        lookController->isLooking = true;
        lookController->SetDistance(distance(eye.position(), point));
        return;
    }
    lookController->LookOff();
}

void VR_CameraController::update() {
    if (!Input::keyHeld(Key::Control)) return;
    mouseY += Input::axis("Mouse Y") * mouseSpeed;
    mouseX += Input::axis("Mouse X") * mouseSpeed;
    node().setLocalEuler(Vec3(-mouseY, mouseX, 0));
}

}  // namespace vq::app::content_phase
