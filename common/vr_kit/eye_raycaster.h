#pragma once

#include "engine/engine.h"

namespace vq::app::VR_Common_by_quib {

/// Places the reticle where the eye looks, at a constant apparent size.
class ReticleCamera : public Component {
public:
    float _defaultDistance = 1;  ///< from the eye, while nothing is hit
    bool _isUseNormal = false;   ///< lies on the surface that is hit
    Ref<Image> _image;
    Ref<Node> _reticleTrans;
    Ref<Node> _camera;

    Ref<Image> ReticleImage() const { return _image; }
    Ref<Node> ReticleTransform() const { return _reticleTrans; }
    void Show() { _image->setEnabled(true); }
    void Hide() { _image->setEnabled(false); }
    void SetPosition(const RayHit& hit);
    void SetPosition(Vec3 origin, Vec3 direction);
    void SetPosition() { SetPosition(_camera->position(), _camera->forward()); }

private:
    void wake() override;
    void place(Vec3 point, float distance);

    Vec3 _originalScale;
    Quat _originalRot;

    VQ_EXPOSE(ReticleCamera, _defaultDistance, _isUseNormal, _image, _reticleTrans, _camera, Show, Hide)
};

/// Tells each `GazeItem` when the eye comes and goes. It notices the next item only after a gap, so leave gaps.
class EyeRaycaster : public Component {
public:
    Ref<Node> _camera;
    LayerMask _exclusionLayers = LayerMask::none();
    Ref<ReticleCamera> _reticle;
    bool _noneSelect_ReticleViewOn = false;  ///< shows the reticle while nothing is hit
    Ref<AudioSource> _audioSource;           ///< plays on entering an item

    void DeactiveLastInteractible();

private:
    void update() override;

    Ref<GazeItem> _lastInteractible;
    GazeOnset onset;  // an item counts as gazed at once the gaze has moved onto it
    bool _isPlaySound = false;

    VQ_EXPOSE(EyeRaycaster, _camera, _exclusionLayers, _reticle, _noneSelect_ReticleViewOn, _audioSource,
              DeactiveLastInteractible)
};

}  // namespace vq::app::VR_Common_by_quib
