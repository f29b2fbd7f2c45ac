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
    Event<Shared<PointerEvent>> enter, exit, down, up, clicked, beginDrag, drag, endDrag, drop, scroll, select,
        deselect;

    void onPointerEnter(PointerEvent& event) override { enter.invoke(make<PointerEvent>(event)); }
    void onPointerExit(PointerEvent& event) override { exit.invoke(make<PointerEvent>(event)); }
    void onPointerDown(PointerEvent& event) override { down.invoke(make<PointerEvent>(event)); }
    void onPointerUp(PointerEvent& event) override { up.invoke(make<PointerEvent>(event)); }
    void onPointerClick(PointerEvent& event) override { clicked.invoke(make<PointerEvent>(event)); }
    void onBeginDrag(PointerEvent& event) override { beginDrag.invoke(make<PointerEvent>(event)); }
    void onDrag(PointerEvent& event) override { drag.invoke(make<PointerEvent>(event)); }
    void onEndDrag(PointerEvent& event) override { endDrag.invoke(make<PointerEvent>(event)); }
    void onDrop(PointerEvent& event) override { drop.invoke(make<PointerEvent>(event)); }
    void onScroll(PointerEvent& event) override { scroll.invoke(make<PointerEvent>(event)); }
    void onSelect(PointerEvent& event) override { select.invoke(make<PointerEvent>(event)); }
    void onDeselect(PointerEvent& event) override { deselect.invoke(make<PointerEvent>(event)); }

private:
    VQ_EXPOSE(EventTrigger, enter, exit, down, up, clicked, beginDrag, drag, endDrag, drop, scroll, select, deselect)
};

}  // namespace vq
