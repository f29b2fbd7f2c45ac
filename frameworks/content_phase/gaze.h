#pragma once

#include "common/gaze/dwell_pointer.h"
#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// A scene event with one number: the dwell's progress.
using FloatQuorraEvent = Event<float>;

/// Chooses by a resting gaze. In the viewer's ride scene it takes a button of the 3D scene from the main camera: once
/// the gaze rests on it, the ring fills by 0.02 every other frame and the button is clicked when it is full. In any
/// other scene it dwells on the interface control at the middle of the eye's image, a canvas following the distance of
/// what it meets. A target that the gaze met without moving onto it (the view stood still when it came under the gaze)
/// waits until the view moves.
class EyeRaycaster : public DwellPointer {
public:
    static constexpr const char* rideScene = "#3_SCENE_BicycleExperience HMD";

    Ref<Canvas> canvas;
    Ref<Node> raycastDistanceStartObject;
    Ref<Image> LoadingIndicator;
    bool isButtonThere = false;
    Ref<Node> targetObject;

    EyeRaycaster() { way = {.coverLetsGo = true, .handlersBelow = true, .unscaledTime = true}; }
    void ResetLoadingIndicatorAni();

private:
    void onEnable() override { ResetLoadingIndicatorAni(); }
    void lateUpdate() override;
    void gazeInTheRide();
    Routine WaitAndPrint(Ref<Node> button);
    void onMeet(const PointerHit& hit) override;
    void onMiss() override { setPlaneDistance(5); }
    void setPlaneDistance(float distance) const;

    bool m_raycheckT = false;
    int64_t ring_ = 0;  // the fills begun, the last of which is the one that runs
    GazeOnset onset_;

    VQ_EXPOSE(EyeRaycaster, canvas, raycastDistanceStartObject, LoadingIndicator, isButtonThere, targetObject,
              ResetLoadingIndicatorAni)
};

}  // namespace vq::app::content_phase
