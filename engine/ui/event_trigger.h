/*
 * Turns each handler call into one raise of the event list for that kind of input, so scenes can
 * react without a handler class of their own. The handlers keep no state and leave the caller's
 * record as it is: a field that a listener sets on its copy does not reach the sender. The copy is
 * made before the raise, even when nobody listens.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_event.h"

namespace vq {

/// Passes its node's pointer events to event lists: `EventTrigger: {down: Crane.Lift, up: Crane.Stop}`. It takes all
/// of them, so none goes on to a node above. Listeners get a copy of the record.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler {
public:
    // A further kind of event needs its handler base, a list here, an override that raises it, and
    // its name in VQ_EXPOSE.
    Event<Shared<PointerEvent>> enter, exit, down, up, clicked, beginDrag, drag, endDrag, drop, scroll, select,
        deselect;

    void onPointerEnter(PointerEvent& event) override { enter.raise(make<PointerEvent>(event)); }
    void onPointerExit(PointerEvent& event) override { exit.raise(make<PointerEvent>(event)); }
    void onPointerDown(PointerEvent& event) override { down.raise(make<PointerEvent>(event)); }
    void onPointerUp(PointerEvent& event) override { up.raise(make<PointerEvent>(event)); }
    void onPointerClick(PointerEvent& event) override { clicked.raise(make<PointerEvent>(event)); }
    void onBeginDrag(PointerEvent& event) override { beginDrag.raise(make<PointerEvent>(event)); }
    void onDrag(PointerEvent& event) override { drag.raise(make<PointerEvent>(event)); }
    void onEndDrag(PointerEvent& event) override { endDrag.raise(make<PointerEvent>(event)); }
    void onDrop(PointerEvent& event) override { drop.raise(make<PointerEvent>(event)); }
    void onScroll(PointerEvent& event) override { scroll.raise(make<PointerEvent>(event)); }
    // EventSystem::setSelected sends this and the deselect event with a newly made record, so the
    // position in it tells nothing about a pointer.
    void onSelect(PointerEvent& event) override { select.raise(make<PointerEvent>(event)); }
    void onDeselect(PointerEvent& event) override { deselect.raise(make<PointerEvent>(event)); }

private:
    VQ_EXPOSE(EventTrigger, enter, exit, down, up, clicked, beginDrag, drag, endDrag, drop, scroll, select, deselect)
};

}  // namespace vq
