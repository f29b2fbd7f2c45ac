#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

class VR_LookController;

/// An object that a resting gaze can choose: it needs a button and a box collider. Its action presses the button.
class VR_TargetObject : public Component {
public:
    bool autoHide = false;    ///< hide the object after its action
    bool actionOnce = false;  ///< switch its box collider off after its action, so the gaze no longer finds it

    void InAction();

    VQ_EXPOSE(VR_TargetObject, autoHide, actionOnce, InAction)
};

/// The gauge on the gaze canvas: it fills in unscaled time while the gaze rests on targets, and presses the target
/// under the gaze when it is full. While the lesson's voice plays it stays empty.
class VR_LookController : public Component {
public:
    Ref<Canvas> UICanvas;
    Ref<Image> lookOnTimerImage;
    float targetTime = 2.0f;
    float countTimer = 0;
    bool isLooking = false;
    Ref<VR_TargetObject> target;

    void LookOn(Ref<VR_TargetObject> _target);
    void LookOff();
    bool IsCompleteGauge() const;
    bool IsLookingObject() const { return isLooking; }
    void SetDistance(float _dist);

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(VR_LookController, UICanvas, lookOnTimerImage, targetTime, countTimer, isLooking, target, LookOn, LookOff,
              IsCompleteGauge, IsLookingObject, SetDistance)
};

/// Casts the main camera's line of sight every frame and tells the look controller what it rests on.
class VR_RayController : public Component {
public:
    bool IsRayOn = true;
    Ref<VR_LookController> lookController;
    Ray ray;
    LayerMask targetLayer;

private:
    void start() override;
    void update() override;

    GazeOnset onset_;
    int64_t choicesSeen_ = 0;

    VQ_EXPOSE(VR_RayController, IsRayOn, lookController, targetLayer)
};

/// A desktop aid: turns its object with the mouse while Control is held.
class VR_CameraController : public Component {
public:
    float mouseSpeed = 5.0f;
    float mouseY = 0;
    float mouseX = 0;

private:
    void update() override;

    VQ_EXPOSE(VR_CameraController, mouseSpeed, mouseY, mouseX)
};

}  // namespace vq::app::content_phase
