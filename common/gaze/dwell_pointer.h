#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A gaze pointer at the middle of an eye's image that chooses interface controls by dwelling on them: the control
/// that the gaze meets is entered, and once the gaze has rested on it for `m_loadingTime` seconds its click handlers
/// are called, or, if it has none, its drag handlers every frame. A clicked control is not taken again until the gaze
/// has left it, and one that came under a still gaze waits until the view moves onto it (`GazeOnset`).
class DwellPointer : public Component {
public:
    float m_loadingTime = 2;  ///< seconds
    Event<float> m_onLoad;    ///< the dwell's progress: the seconds on the control over the loading time

protected:
    struct Way {
        bool coverLetsGo = false;    ///< an element that is no control, met in front of one, lets the control go
        bool handlersBelow = false;  ///< the handlers of the control's descendants count as its own
        bool unscaledTime = false;
    };

    /// Aims at the middle of the eye's image and dwells: once a frame.
    void gazeAtInterface();
    void Select(Ref<Selectable> s, Ref<Selectable> exclude = {});
    /// A control that the gaze has newly met, just before it is entered.
    virtual void onMeet(const PointerHit&) {}
    /// An element that is no control, or nothing at all.
    virtual void onMiss() {}

    Way way;
    float m_elapsedTime = 0;
    Ref<Selectable> m_excluded;  ///< just clicked
    Ref<Selectable> m_currentSelectable;
    PointerHit m_currentRaycastResult;
    List<Ref<PointerClickHandler>> m_clickHandlerList;
    List<Ref<DragHandler>> m_dragHandlerList;
    Ref<EventSystem> m_eventSystem;
    PointerEvent m_pointerEvent;

private:
    void aim();
    void dwell();

    GazeOnset onset_;

    VQ_EXPOSE(DwellPointer, m_loadingTime, m_onLoad)
};

}  // namespace vq::app
