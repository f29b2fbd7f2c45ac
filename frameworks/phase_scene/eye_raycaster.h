#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// The gaze pointer: highlights the control in the middle of the view, and clicks or drags it after a dwell.
class EyeRaycaster : public Component {
public:
    static inline Ref<EyeRaycaster> Instance;

    float m_loadingTime = 2;  ///< seconds
    Event<float> m_onLoad;    ///< the dwell's progress
    bool Active = false;      ///< only stored

    void ChangeRenderCamera(Ref<Camera> camera);

private:
    void wake() override { Instance = this; }
    void start() override;
    void update() override;
    void aim();
    void dwell();
    void Select(Ref<Selectable> s, Ref<Selectable> exclude = {});

    float m_elapsedTime = 0;
    GazeOnset onset;
    Ref<Selectable> m_excluded;  // just clicked
    Ref<Selectable> m_currentSelectable;
    PointerHit m_currentRaycastResult;
    Ref<PointerClickHandler> m_clickHandler;
    Ref<DragHandler> m_dragHandler;
    PointerEvent m_pointerEvent;
    Ref<UiRect> pointer;

    VQ_EXPOSE(EyeRaycaster, m_loadingTime, m_onLoad)
};

/// Lets every other input module of its event system work in the same frame.
class DistributingInputModule : public InputModule {
public:
    void updateModule() override;
    void process() override;

    VQ_EXPOSE(DistributingInputModule)
};

}  // namespace vq::app::phase_scene
