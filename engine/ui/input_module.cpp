/*
 * Turns each frame's touch and mouse samples into handler calls: exits and enters, presses, drags,
 * clicks and drops. One record per pointer id lives on between frames and carries what the next
 * step needs, such as the pressed node and the press position. A sample passes through track,
 * move, press, drag and release in that order, and the later steps rely on the hit that track has
 * found.
 */
#include "engine/ui/input_module.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/ui/event_executor.h"
#include "engine/ui/event_system.h"

namespace vq {

namespace {

constexpr float multiClickSeconds = 0.3f;

}  // namespace

Ref<EventSystem> InputModule::eventSystem() {
    const Ref<EventSystem> own = node().get<EventSystem>();
    return own ? own : EventSystem::current();
}

void InputModule::moveTo(PointerEvent& event, Ref<Node> target) { EventExecutor().moveTo(event, target); }

bool PointerInputModule::isPointerOverUi(int pointerId) {
    return std::ranges::any_of(pointers_, [&](const auto& entry) {
        return (entry.first == pointerId || pointerId == PointerEvent::mouseId) && entry.second.entered;
    });
}

// Run this before the other steps. A finger's id can come back with its old record, so a press
// starts with no delta: lifted at x 100 and put down at x 500, it would otherwise report a move of
// 400.
PointerEvent& PointerInputModule::track(const PointerSample& sample) {
    const auto [entry, isNew] = pointers_.try_emplace(sample.id);
    PointerEvent& event = entry->second;
    event.id = sample.id;
    // The mouse's buttons have negative ids: -1 becomes button 0 and -3 becomes button 2.
    event.button = sample.isFinger() ? PointerButton::Left : PointerButton(-1 - sample.id);
    event.used = false;
    event.delta = isNew || sample.pressed ? Vec2() : sample.position - event.position;
    event.position = sample.position;
    event.onScreen = true;
    event.hit = eventSystem()->raycast(event);
    return event;
}

void PointerInputModule::press(PointerEvent& event) {
    const Ref<Node> target = event.hit.node;
    event.eligibleForClick = true;
    event.dragging = false;
    event.useDragThreshold = true;
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.rawPressed = target;
    // Comes before the down handler, which may select anew. A press within the selected node keeps
    // the selection; one elsewhere drops it, which is how a text field's edit ends.
    if (const Ref<EventSystem> system = eventSystem();
        Pointer::findHandler<SelectHandler>(target) != system->selected()) {
        system->setSelected({});
    }

    Ref<Node> pressed = Pointer::findHandler<PointerDownHandler>(target);
    // A node that handles clicks but not presses must still be remembered, since release compares
    // the click's target with it.
    if (!pressed) pressed = Pointer::findHandler<PointerClickHandler>(target);
    const float now = float(Time::unscaledNow());
    // Measured from the previous press, not the first: presses at 0, 0.2 and 0.4 seconds count 1,
    // 2 and 3.
    const bool again = pressed == event.lastPressed && now - event.clickTime < multiClickSeconds;
    event.clickCount = again ? event.clickCount + 1 : 1;
    event.clickTime = now;
    event.pressed = event.lastPressed = pressed;
    Pointer::send<PointerDownHandler>(pressed, event);

    event.dragged = Pointer::findHandler<DragHandler>(target);
    // The threshold was switched on again above, so a handler that wants to drag at once, as the
    // joystick does, must switch it off here for each press.
    Pointer::send<PrepareDragHandler>(event.dragged, event);
}

void PointerInputModule::drag(PointerEvent& event) {
    if (!event.dragged || !event.isMoving()) return;
    if (!event.dragging) {
        // Taken from where the press began, so that a slow drag adds up over many frames.
        const float travelled = (event.position - event.pressPosition).length();
        if (event.useDragThreshold && travelled < eventSystem()->dragThreshold) return;
        Pointer::send<BeginDragHandler>(event.dragged, event);
        event.dragging = true;
    }
    // If one node handles both, it keeps its press and may still be clicked on release.
    if (event.pressed != event.dragged) {  // a button in a list that begins to scroll
        Pointer::send<PointerUpHandler>(event.pressed, event);
        event.eligibleForClick = false;
        event.pressed = event.rawPressed = {};
    }
    Pointer::send<DragHandler>(event.dragged, event);
}

void PointerInputModule::release(PointerEvent& event) {
    Pointer::send<PointerUpHandler>(event.pressed, event);
    const Ref<Node> clicked = Pointer::findHandler<PointerClickHandler>(event.hit.node);
    if (event.eligibleForClick && clicked && clicked == event.pressed) {
        Pointer::send<PointerClickHandler>(clicked, event);
    } else if (event.dragged && event.dragging) {
        Pointer::sendUpwards<DropHandler>(event.hit.node, event);
    }
    event.eligibleForClick = false;
    event.pressed = event.rawPressed = {};
    // The record still says it is dragging during this call; both drag fields are cleared
    // afterwards.
    if (event.dragging) Pointer::send<EndDragHandler>(event.dragged, event);
    event.dragging = false;
    event.dragged = {};
}

void PointerInputModule::cancel(PointerEvent& event) {
    // With no hit, release finds nothing to click or drop on, and move then leaves whatever was
    // entered.
    event.hit = {};
    release(event);
    move(event);
}

void PointerInputModule::updateSelected() {
    PointerEvent event;
    Pointer::send<UpdateSelectedHandler>(eventSystem()->selected(), event);
}

void PointerInputModule::clearPointers() {
    for (auto& [id, event] : pointers_) cancel(event);
    if (const Ref<EventSystem> system = eventSystem()) system->setSelected({});
}

void TouchInputModule::process() {
    updateSelected();
    const std::vector<PointerSample> samples = PointerSample::all();
    // A lifted finger leaves one frame late, so that frame steps still find it over the UI when they see it end.
    for (auto& [id, event] : pointers_) {
        const auto sample = std::ranges::find(samples, id, &PointerSample::id);
        // A new press under a known id also ends what the old record had open, before track reuses
        // it.
        if (sample == samples.end() || sample->pressed) cancel(event);
    }
    for (const PointerSample& sample : samples) {
        PointerEvent& event = track(sample);
        if (sample.cancelled) {
            cancel(event);
            continue;
        }
        move(event);
        if (sample.pressed) press(event);
        drag(event);
        if (sample.released) release(event);
    }
}

}  // namespace vq
