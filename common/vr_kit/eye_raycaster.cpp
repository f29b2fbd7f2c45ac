/*
 * Casts a ray from the eye on each update, tells a gazed item when the gaze enters and leaves, and
 * places the reticle. _isPlaySound and _lastInteractible are set on entry and cleared on leaving,
 * which limits the sound and over() to once per visit.
 */
#include "common/vr_kit/eye_raycaster.h"

namespace vq::app::VR_Common_by_quib {

void ReticleCamera::wake() {
    _originalScale = _reticleTrans->localScale();
    _originalRot = _reticleTrans->localRotation();
}

void ReticleCamera::place(Vec3 point, float distance) {
    _reticleTrans->setPosition(point);
    // At distance 4 the scale is four times the stored one. Starting from the stored scale keeps
    // repeated calls from compounding.
    _reticleTrans->setLocalScale(_originalScale * distance);
    _reticleTrans->setLocalRotation(_originalRot);
}

void ReticleCamera::SetPosition(const RayHit& hit) {
    place(hit.point, hit.distance);
    if (_isUseNormal) _reticleTrans->setRotation(Quat::fromTo(Vec3::forward, hit.normal));
}

void ReticleCamera::SetPosition(Vec3 origin, Vec3 direction) {
    place(origin + direction * _defaultDistance, _defaultDistance);
}

void EyeRaycaster::DeactiveLastInteractible() {
    _isPlaySound = false;
    // The field is emptied before out() runs, so a nested call finds no item to leave a second
    // time.
    if (const Ref<GazeItem> item = std::exchange(_lastInteractible, {})) item->out();
}

void EyeRaycaster::update() {
    const Ray ray(_camera->position(), _camera->forward());
    const RayHit hit = Physics::raycast(ray, 2000, ~_exclusionLayers);
    const Ref<GazeItem> met = hit ? hit.node->get<GazeItem>() : nullptr;
    // A surface without a GazeItem yields no item, so it ends the visit just as a miss does.
    const Ref<GazeItem> item = onset.rest(met ? hit.node : Ref<Node>()) ? met : nullptr;
    if (!item) {
        DeactiveLastInteractible();
        if (hit) {
            _reticle->SetPosition(ray.origin, ray.direction);
        } else {
            _reticle->SetPosition();
        }
        _reticle->ReticleImage()->setEnabled(!hit && _noneSelect_ReticleViewOn);
        return;
    }
    // Straight from one item onto the next, the last one is left first, so the dwell runs on what the eyes meet now.
    if (item != _lastInteractible) DeactiveLastInteractible();
    _reticle->Show();
    if (std::exchange(_isPlaySound, true)) return;
    _audioSource->play();
    _lastInteractible = item;
    item->over();
    _reticle->SetPosition(hit);
}

}  // namespace vq::app::VR_Common_by_quib
