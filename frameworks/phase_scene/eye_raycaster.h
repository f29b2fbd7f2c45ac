#pragma once

#include "common/gaze/dwell_pointer.h"

namespace vq::app::phase_scene {

/// The gaze pointer: highlights the control in the middle of the view, and clicks or drags it after a dwell. On its
/// camera's canvas the dot and its rings stand just before the control the gaze rests on, as large in the eye, and on
/// the canvas otherwise: in the viewer both eyes see the dot on the same spot of it.
class EyeRaycaster : public DwellPointer {
public:
    static inline Ref<EyeRaycaster> Instance;

    bool Active = false;  ///< only stored

    void ChangeRenderCamera(Ref<Camera> camera);
    /// Whether the gaze rests on a control, dwelling or just clicked.
    bool restsOnControl() const { return m_currentSelectable || m_excluded; }

private:
    void wake() override { Instance = this; }
    void start() override;
    void update() override { gazeAtInterface(); }
    void lateUpdate() override;

    Ref<UiRect> pointer;
    struct Hanging {
        Vec3 scale;
        float z = 0;
    };
    std::optional<Hanging> atRest;  ///< on its canvas, taken on the first frame

    VQ_EXPOSE(EyeRaycaster)
};

/// Lets every other input module of its event system work in the same frame.
class DistributingInputModule : public InputModule {
public:
    void updateModule() override;
    void process() override;

    VQ_EXPOSE(DistributingInputModule)
};

}  // namespace vq::app::phase_scene
