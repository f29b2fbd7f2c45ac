/*
 * Turns a resting gaze into clicks or drags. In each call gazeAtInterface() lets aim() cast a ray
 * and settle the current control, then dwell() adds time if GazeOnset lets the gaze count. Changes
 * of control go through Select(), which resets the handlers, the timer and the shown progress
 * together.
 */
#include "common/gaze/dwell_pointer.h"

namespace vq::app {

void DwellPointer::gazeAtInterface() {
    m_eventSystem = EventSystem::current();
    if (!m_eventSystem) return;
    m_pointerEvent.button = PointerButton::Left;
    aim();
    const Ref<Node> met = m_currentSelectable ? &m_currentSelectable->node() : Ref<Node>();
    if (onset_.rest(met) && m_currentSelectable) dwell();
}

void DwellPointer::aim() {
    const Vec2 view = Stereo::eyeSize();
    m_pointerEvent.position = {std::floor(view.x / 2), std::floor(view.y / 2)};
    const List<PointerHit> hits = m_eventSystem->raycastAll(m_pointerEvent);
    // A control that was hidden meanwhile must not be clicked through whatever else the gaze rests on.
    const bool isGone = m_currentSelectable && !m_currentSelectable->isLive();
    if (isGone || (hits.empty() && (m_currentSelectable || m_excluded))) Select({});
    if (hits.empty()) onMiss();

    for (const PointerHit& hit : hits) {
        const Ref<Selectable> control = hit.node->getInParent<Selectable>();
        if (!control) {
            onMiss();
            if (way.coverLetsGo && (m_currentSelectable || m_excluded)) Select({});
            continue;
        }
        // The excluded control still ends the loop below, without being selected: it does not
        // start a new dwell, and nothing behind it is taken in its place.
        if (control != m_excluded && control != m_currentSelectable) {
            onMeet(hit);
            Select(control);
            m_currentRaycastResult = hit;
        }
        return;
    }
    // Nothing met is a control: the eyes left the one they dwelt on, onto a panel or a picture, and it lets go.
    if (!hits.empty() && (m_currentSelectable || m_excluded)) Select({});
}

void DwellPointer::dwell() {
    m_elapsedTime += way.unscaledTime ? Time::unscaledDelta() : Time::delta();
    m_onLoad(m_elapsedTime / m_loadingTime);
    // The time must exceed the limit: with 2 seconds to load and frames of 0.5, the fourth frame
    // only reaches it and the fifth acts.
    if (m_elapsedTime <= m_loadingTime) return;
    if (!m_clickHandlerList.empty()) {
        GazeOnset::chose(m_currentSelectable->node());
        // Runs over a copy, so a handler that leads to Select() cannot clear the list under the
        // loop.
        for (const Ref<PointerClickHandler>& handler : List(m_clickHandlerList)) {
            if (handler) handler->onPointerClick(m_pointerEvent);
        }
        // Only a click ends the dwell. Drag handlers get no such reset, which is why they are
        // called again in the following frames.
        Select({}, m_currentSelectable);
    } else if (!m_dragHandlerList.empty()) {
        m_pointerEvent.pressHit = m_currentRaycastResult;
        for (const Ref<DragHandler>& handler : List(m_dragHandlerList)) {
            if (handler) handler->onDrag(m_pointerEvent);
        }
    }
}

void DwellPointer::Select(Ref<Selectable> s, Ref<Selectable> exclude) {
    m_excluded = exclude;
    if (m_currentSelectable) Pointer::send<PointerExitHandler>(m_currentSelectable->node(), m_pointerEvent);
    m_currentSelectable = s;
    m_clickHandlerList.clear();
    m_dragHandlerList.clear();
    if (s) {
        Pointer::send<PointerEnterHandler>(s->node(), m_pointerEvent);
        if (way.handlersBelow) {
            m_clickHandlerList = s->node().getAllInChildren<PointerClickHandler>();
            m_dragHandlerList = s->node().getAllInChildren<DragHandler>();
        } else {
            if (const auto click = s->node().get<PointerClickHandler>()) m_clickHandlerList.add(click);
            if (const auto drag = s->node().get<DragHandler>()) m_dragHandlerList.add(drag);
        }
    }
    // Done for an empty selection too, so listeners see the progress fall to 0 when a control is
    // let go.
    m_elapsedTime = 0;
    m_onLoad(0);
}

}  // namespace vq::app
