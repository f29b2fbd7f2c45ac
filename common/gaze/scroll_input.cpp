/*
 * Turns movement on the controller's touch pad into scroll events for the handler under the gaze.
 * HandleScroll runs the steps in a fixed order: it updates or releases the touched handler's
 * record, drops the records that are finished, then moves those with inertia. A record lives from
 * the touch until its scrolling ends, so a handler can run on after the gaze has left it.
 */
#include "common/gaze/scroll_input.h"

namespace vq::app {

namespace {

constexpr float SCROLL_DELTA_MULTIPLIER = 1000;  // the pad's width in scroll units
constexpr float CUTOFF_HZ = 10;
constexpr float RC = 1 / (2 * pi * CUTOFF_HZ);
constexpr float SPEED_CLAMP = 50;         // at this speed scrolling stops
constexpr float INERTIA_THRESHOLD = 200;  // a release must be faster to run on
constexpr float SLOP_HORIZONTAL = 150, SLOP_VERTICAL = 165;

void sendScroll(Ref<Node> handler, Vec2 amount, PointerEvent& event, EventExecutor& executor) {
    // The event is shared with other handling, so the amount is cleared again once it has been
    // sent.
    event.scroll = amount;
    executor.sendUpwards<ScrollHandler>(handler, event);
    event.scroll = {};
}

}  // namespace

void CustomVizoPointerScrollInput::HandleScroll(Ref<Node> current, PointerEvent& event,
                                                Ref<CustomVizoBasePointer> pointer, EventExecutor& executor) {
    const bool isAvailable = pointer && pointer->IsAvailable();
    const bool touchDown = isAvailable && pointer->TouchDown();
    const bool touching = isAvailable && pointer->IsTouching();
    const Ref<Node> handler = Pointer::findHandler<ScrollHandler>(current);

    // A new touch starts from a new record; the old one would bring along its starting point and
    // its remaining speed.
    if (touchDown) scrollHandlers.removeIf([&](const ScrollInfo& info) { return info.handler == handler; });
    if (handler && (touchDown || touching)) {
        OnTouchingScrollHandler(handler, event, pointer->TouchPos() * SCROLL_DELTA_MULTIPLIER, executor);
    } else if (handler && isAvailable && pointer->TouchUp()) {
        OnReleaseScrollHandler(handler);
    }
    const Ref<Node> touched = touching ? handler : Ref<Node>();
    // Goes before the inertia step, so that no record whose handler is gone is sent a scroll.
    StopScrollingIfNecessary(touched);
    UpdateInertiaScrollHandlers(touched, event, executor);
}

void CustomVizoPointerScrollInput::OnTouchingScrollHandler(Ref<Node> handler, PointerEvent& event, Vec2 position,
                                                           EventExecutor& executor) {
    const auto isThis = [&](const ScrollInfo& info) { return info.handler == handler; };
    if (!scrollHandlers.any(isThis)) {
        scrollHandlers.add({.handler = handler,
                            .initScroll = position,
                            .lastScroll = position,
                            .scrollSettings = handler->get<GazeScrollSettings>()});
    }
    ScrollInfo& info = scrollHandlers[scrollHandlers.indexWhere(isThis)];
    // Each axis has to leave its slop once and then stays free for as long as the record lives.
    if (std::abs(position.x - info.initScroll.x) >= SLOP_HORIZONTAL) info.isScrollingX = true;
    if (std::abs(position.y - info.initScroll.y) >= SLOP_VERTICAL) info.isScrollingY = true;
    // The last position moves on even within the slop, so that scrolling starts without a jump:
    // from 400 to 540 nothing happens, and at 560 only the last 20 are sent.
    const Vec2 moved = position - std::exchange(info.lastScroll, position);
    if (!info.IsScrolling()) return;

    const Vec2 displacement(info.isScrollingX ? moved.x : 0, info.isScrollingY ? moved.y : 0);
    if (const float frame = Time::delta(); frame > 0) {
        // A low-pass filter that adapts to the frame time: at 60 frames a second each frame takes
        // over about 0.51 of the new speed. A frame of no length would divide by zero and is
        // skipped.
        info.scrollVelocity = lerp(info.scrollVelocity, displacement / frame, frame / (frame + RC));
    }
    // With inertia, UpdateInertiaScrollHandlers sends the movement in the same frame; sending it
    // here too would double it.
    if (!ShouldUseInertia(info)) sendScroll(handler, displacement, event, executor);
}

void CustomVizoPointerScrollInput::OnReleaseScrollHandler(Ref<Node> handler) {
    scrollHandlers.removeIf([&](const ScrollInfo& info) {
        return info.handler == handler && (!info.IsScrolling() || info.scrollVelocity.length() <= INERTIA_THRESHOLD);
    });
}

void CustomVizoPointerScrollInput::StopScrollingIfNecessary(Ref<Node> touched) {
    scrollHandlers.removeIf([&](const ScrollInfo& info) {
        // Applies to a touched handler as well: once it slows to the clamp it loses its record,
        // and has to leave the slop again.
        if (!info.handler || (info.IsScrolling() && info.scrollVelocity.length() <= SPEED_CLAMP)) return true;
        return info.handler != touched && !(info.IsScrolling() && ShouldUseInertia(info));
    });
}

void CustomVizoPointerScrollInput::UpdateInertiaScrollHandlers(Ref<Node> touched, PointerEvent& event,
                                                               EventExecutor& executor) {
    for (ScrollInfo& info : scrollHandlers) {
        if (!ShouldUseInertia(info) || !info.IsScrolling()) continue;
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a speed of 400 is 200 after half a second. Under a finger the speed isn't damped.
        if (info.handler != touched) info.scrollVelocity *= std::pow(GetDecelerationRate(info), Time::delta());
        sendScroll(info.handler, info.scrollVelocity * Time::delta(), event, executor);
    }
}

// A handler's own settings, looked up when its record was made, replace the module's value
// entirely.
bool CustomVizoPointerScrollInput::ShouldUseInertia(const ScrollInfo& info) const {
    return info.scrollSettings ? info.scrollSettings->inertiaOverride : inertia;
}

float CustomVizoPointerScrollInput::GetDecelerationRate(const ScrollInfo& info) const {
    return info.scrollSettings ? info.scrollSettings->decelerationRateOverride : decelerationRate;
}

}  // namespace vq::app
