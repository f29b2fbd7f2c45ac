#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// Chooses a button of the 3D scene by a resting gaze from the main camera: once the gaze rests on it, the ring
/// fills by 0.02 every other frame and the button is clicked when it is full. A button that the gaze met without
/// moving onto it (the view stood still when it came under the gaze) waits until the view moves.
class EyeRaycaster : public Component {
public:
    Ref<Image> LoadingIndicator;
    bool isButtonThere = false;
    Ref<Node> targetObject;

    void ResetLoadingIndicatorAni();

private:
    void onEnable() override { ResetLoadingIndicatorAni(); }
    void lateUpdate() override;
    Routine WaitAndPrint(Ref<Node> button);

    bool m_raycheckT = false;
    GazeOnset onset_;

    VQ_EXPOSE(EyeRaycaster, LoadingIndicator, isButtonThere, targetObject, ResetLoadingIndicatorAni)
};

}  // namespace vq::app::content_phase
