/*
 * Drives interface events from a gaze pointer and gives way to the mouse when a button is used.
 * process() chooses one path a frame. The gaze path casts a ray, updates the object met, informs
 * the pointer, runs the dwell timer and, once that is full, sends press and release together.
 * CurrentEventData carries the event from frame to frame until DeactivateModule() drops it. The
 * static functions find the module on the current event system and fall back to empty results
 * without one.
 */
#include "common/gaze/input_module.h"

namespace vq::app {

namespace {

/// Heading and elevation in radians.
Vec2 sphericalAngles(Vec3 direction) {
    // The clamp keeps a rounding error from taking asin out of its domain, which would give NaN.
    // (0, 0, 1) yields (0, 0), and (1, 0, 0) yields a heading of pi/2.
    return {std::atan2(direction.x, direction.z), std::asin(clamp(direction.y, -1, 1))};
}

}  // namespace

void CustomVizoPointerInputModuleImpl::setPointer(Ref<CustomVizoBasePointer> pointer) {
    if (pointer == pointer_) return;
    // Must precede the assignment, as the exit goes to whatever pointer_ holds: here the outgoing
    // pointer.
    TryExitPointer();
    pointer_ = pointer;
}

void CustomVizoPointerInputModuleImpl::TryExitPointer() {
    if (pointer_ && currentObject()) pointer_->OnPointerExit(currentObject());
}

void CustomVizoPointerInputModuleImpl::Process(EventSystem& system, CustomVizoPointerScrollInput& scrollInput,
                                               float dwellSeconds, Options options) {
    options_ = options;
    // Any handler may switch the pointer or the whole module off, so each step asks again.
    const Ref<Node> previous = currentObject();
    // Replaces the hit, which is why previous is taken before it.
    CastRay(system);
    UpdateCurrentObject(system, previous);
    UpdatePointer(previous);
    CheckGazeTimer(dwellSeconds);
    // A held trigger postpones the dwell's click: gazeTimerEnd stays set and is tried again next
    // frame, unless a new object is entered first.
    const bool isHeld = IsPointerActiveAndAvailable() && !pointer_->TriggerDown() && pointer_->Triggering();
    if (gazeTimerEnd && !isHeld) {
        gazeTimerEnd = false;
        HandleTriggerDown();
        HandlePendingClick();
    }
    if (CurrentEventData && options_.scrolls)
        scrollInput.HandleScroll(currentObject(), *CurrentEventData, pointer_, executor);
}

void CustomVizoPointerInputModuleImpl::CastRay(EventSystem& system) {
    const Vec2 pose = sphericalAngles(pointer_->PointerTransform()->forward());
    // Without earlier event data, lastPose starts at the present pose, so the first delta is zero
    // instead of a jump.
    if (!CurrentEventData) {
        CurrentEventData = GazePointerEvent();
        lastPose = pose;
    }
    GazePointerEvent& event = *CurrentEventData;
    const Ref<Node> previous = event.hit.node;
    const Shared<CustomVizoControllerInputDevice> device = pointer_->ControllerInputDevice;
    // isPointerOverUi() compares with this id, so the option also decides which number its callers
    // must pass.
    if (options_.plainEventData) {
        event.id = -1;
    } else {
        event.id =
            device && !device->IsDominantHand() ? GazePointerEvent::otherHandId : GazePointerEvent::dominantHandId;
    }
    event.used = false;
    event.position = Stereo::eyeSize() / 2;

    pointer_->ShouldUseExitRadiusForRaycast = false;
    PointerHit hit = system.raycast(event);
    // The wider exit radius is tried only when the first cast loses the previous object, and its
    // result counts only if it meets that object again. A gaze trembling at an edge thus does not
    // leave and re-enter, which would restart the dwell.
    if (previous && hit.node != previous) {
        pointer_->ShouldUseExitRadiusForRaycast = true;
        if (const PointerHit wider = system.raycast(event); wider.node == previous) hit = wider;
    }
    // A world position of exactly zero is taken as not filled in and is rebuilt along the camera's
    // forward line: distance 2 with a near plane at 0.3 puts it 2.3 ahead.
    if (const Ref<Camera> camera = event.enterCamera(); camera && hit && hit.worldPosition == Vec3::zero) {
        hit.worldPosition = camera->node().position() + camera->node().forward() * (hit.distance + camera->nearClip);
    }
    event.hit = hit;
    if (hit) event.position = hit.screenPosition;
    // The change of heading and elevation in radians, not pixels; the exchange keeps this pose for
    // the next frame.
    event.delta = pose - std::exchange(lastPose, pose);
}

void CustomVizoPointerInputModuleImpl::UpdateCurrentObject(EventSystem& system, Ref<Node> previous) {
    GazePointerEvent& event = *CurrentEventData;
    const Ref<Node> current = currentObject();
    executor.moveTo(event, current);
    // The selection lasts only while the select handler found for the gazed object is the selected
    // one; looking elsewhere clears it.
    if (Pointer::findHandler<SelectHandler>(current) == system.selected()) {
        PointerEvent plain;
        executor.send<UpdateSelectedHandler>(system.selected(), plain);
    } else {
        system.setSelected({});
    }
    if (current && current == previous) executor.sendUpwards<PointerHoverHandler>(current, event);
}

void CustomVizoPointerInputModuleImpl::UpdatePointer(Ref<Node> previous) {
    if (!CurrentEventData) return;
    const Ref<Node> current = currentObject();
    const bool isAvailable = IsPointerActiveAndAvailable();
    const bool isInteractive = CurrentEventData->pressed || Pointer::findHandler<PointerClickHandler>(current) ||
                               Pointer::findHandler<DragHandler>(current);
    // Still the same object: the timer is left alone, so the dwell runs on.
    if (isPointerHovering && current && current == previous) {
        if (isAvailable) pointer_->OnPointerHover(CurrentEventData->hit, isInteractive);
        return;
    }
    // The second half covers an empty previous while isPointerHovering is still set, so the
    // pointer gets its exit even with no object left to name.
    if (isAvailable && (previous || (!current && isPointerHovering))) {
        gazeTimer_ = 0;
        pointer_->OnPointerExit(previous);
    }
    if (isAvailable && current) {
        gazeTimer_ = 0;
        // Drops a finished dwell whose click was held back, so it cannot land on the newly met
        // object.
        gazeTimerEnd = false;
        isSameGaze = true;
        pointer_->OnPointerEnter(CurrentEventData->hit, isInteractive);
    }
    isPointerHovering = bool(current);
}

void CustomVizoPointerInputModuleImpl::CheckGazeTimer(float dwellSeconds) {
    const Ref<Node> target = Pointer::findHandler<PointerEnterHandler>(currentObject());
    // Asked in every call, before the other conditions are tested, so the onset keeps following
    // the gaze while the timer stands still.
    const bool movedOnto = bool(onset_.rest(target));
    if (!isSameGaze || !movedOnto || (target && !pointer_->dwellsOn(*target))) return;
    gazeTimer_ += Time::delta();
    // Reaching the limit is enough: with 2 seconds and frames of 0.5, the fourth frame completes
    // the dwell.
    if (gazeTimer_ < dwellSeconds) return;
    GazeOnset::chose(*target);
    // What the gaze rests on may meet it with another of its parts (a slider's handle that the click moved): it is
    // chosen again only once the gaze moves onto it anew.
    onset_.reset();
    gazeTimer_ = 0;
    gazeTimerEnd = true;
    // Stops the count until UpdatePointer() reports an enter, so resting on after a choice does
    // not choose again.
    isSameGaze = false;
}

void CustomVizoPointerInputModuleImpl::HandleTriggerDown() {
    if (!CurrentEventData || !pointer_) return;
    GazePointerEvent& event = *CurrentEventData;
    const Ref<Node> target = currentObject();
    // With plainEventData the press passes for a left button's, and the pointer's own buttons are
    // not asked.
    event.heldButtons = options_.plainEventData ? 0 : pointer_->ControllerButtonDown();
    event.button = options_.plainEventData ? PointerButton::Left : pointer_->InputButtonDown();
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    event.pressed = executor.sendUpwards<PointerDownHandler>(target, event);
    // If no handler takes the press, the click handler stands in for it, so HandlePendingClick()
    // still finds a match and clicks.
    if (!event.pressed) event.pressed = Pointer::findHandler<PointerClickHandler>(target);
    event.rawPressed = target;
    event.eligibleForClick = true;
    event.delta = {};
    event.dragging = false;
    event.useDragThreshold = true;
    event.clickCount = 1;
    event.clickTime = static_cast<float>(Time::unscaledNow());
    event.dragged = Pointer::findHandler<DragHandler>(target);
    executor.send<PrepareDragHandler>(event.dragged, event);
    if (IsPointerActiveAndAvailable()) pointer_->OnPointerClickDown();
}

void CustomVizoPointerInputModuleImpl::HandlePendingClick() {
    // The fields cleared below make a repeated call return here, so one press is released once.
    if (!CurrentEventData || !(CurrentEventData->eligibleForClick || CurrentEventData->dragging)) return;
    // Settled first and sent from a copy, as a click may deactivate the module, which comes back here.
    GazePointerEvent event = *CurrentEventData;
    GazePointerEvent& kept = *CurrentEventData;
    kept.heldButtons = 0;
    kept.button = PointerButton::Left;
    kept.pressed = kept.rawPressed = kept.dragged = {};
    kept.eligibleForClick = kept.dragging = false;
    kept.clickCount = 0;
    kept.clickTime = 0;

    if (IsPointerActiveAndAvailable()) pointer_->OnPointerClickUp();
    executor.send<PointerUpHandler>(event.pressed, event);
    // The object that took the press must itself be the click handler found from the hit. A
    // separate press handler on a child of a button therefore gets press and release, but the
    // button gets no click.
    if (event.eligibleForClick && event.pressed == Pointer::findHandler<PointerClickHandler>(event.hit.node)) {
        executor.send<PointerClickHandler>(event.pressed, event);
    }
    if (event.dragged && event.dragging) {
        executor.sendUpwards<DropHandler>(event.hit.node, event);
        executor.send<EndDragHandler>(event.dragged, event);
    }
}

void CustomVizoPointerInputModuleImpl::DeactivateModule() {
    TryExitPointer();
    HandlePendingClick();
    // Exit, release and this move all use the event data, so it is reset last. It is tested anew
    // because a handler called just before may have come through here already.
    if (CurrentEventData) executor.moveTo(*CurrentEventData, {});
    CurrentEventData.reset();
}

Ref<CustomVizoPointerInputModule> CustomVizoPointerInputModule::FindInputModule() {
    const Ref<EventSystem> system = EventSystem::current();
    return system ? system->node().get<CustomVizoPointerInputModule>() : nullptr;
}

Ref<CustomVizoBasePointer> CustomVizoPointerInputModule::pointer() {
    const auto module = FindInputModule();
    return module ? module->Impl.pointer() : nullptr;
}

void CustomVizoPointerInputModule::setPointer(Ref<CustomVizoBasePointer> pointer) {
    if (const auto module = FindInputModule()) module->Impl.setPointer(pointer);
}

void CustomVizoPointerInputModule::OnPointerCreated(Ref<CustomVizoBasePointer> created) {
    // The first pointer stays: one created later does not displace it, and without a module the
    // call has no effect.
    if (!pointer()) setPointer(created);
}

PointerHit CustomVizoPointerInputModule::CurrentRaycastResult() {
    const auto module = FindInputModule();
    return module && module->Impl.CurrentEventData ? module->Impl.CurrentEventData->hit : PointerHit();
}

float CustomVizoPointerInputModule::gazeTimer() {
    const auto module = FindInputModule();
    return module ? module->Impl.gazeTimer() : 0;
}

EventExecutor* CustomVizoPointerInputModule::FindEventExecutor() {
    const auto module = FindInputModule();
    return module ? &module->Impl.executor : nullptr;
}

void CustomVizoPointerInputModule::deactivate() {
    Impl.DeactivateModule();
    clearPointers();
}

bool CustomVizoPointerInputModule::isPointerOverUi(int pointerId) {
    return Impl.CurrentEventData && Impl.CurrentEventData->entered && Impl.CurrentEventData->id == pointerId;
}

void CustomVizoPointerInputModule::process() {
    updateSelected();
    const PointerSample left = PointerSample::mouse(0);
    bool buttonChanged = false, buttonHeld = false;
    for (const int button : {0, 1, 2}) {
        buttonChanged |= Input::mouseDown(button) || Input::mouseUp(button);
        buttonHeld |= Input::mouseHeld(button);
    }

    // The order of the tests is the priority. A button's change goes to the mouse even while the
    // gaze is active; a held button drags only if fingerHoldsGaze is set; then the gaze runs if
    // its pointer is available, and plain mouse movement comes last.
    if (buttonChanged) {
        processMouse(left, track(left));
    } else if (fingerHoldsGaze && buttonHeld) {
        drag(track(left));
    } else if (Impl.IsPointerActiveAndAvailable()) {
        Impl.Process(*eventSystem(), scrollInput, gazeSelectTime,
                     {.plainEventData = plainEventData, .scrolls = scrolls});
    } else {
        move(track(left));
    }
}

void CustomVizoPointerInputModule::processMouse(const PointerSample& sample, PointerEvent& event) {
    // Press and release may both fall in one frame; taking the press first keeps a quick tap
    // whole.
    if (sample.pressed) {
        press(event);
        if (logsDrag && event.dragged) logInfo("Drag");
    }
    if (sample.released) releaseMouse(event);
    // While the gaze pointer is active, moving and dragging by mouse are left out, so the two do
    // not compete over the object entered.
    if (!Impl.IsPointerActiveAndAvailable()) {
        move(event);
        if (touchDrags) drag(event);
    }
    event.scroll = scrolls ? Input::wheel() : Vec2::zero;
    if (event.scroll != Vec2::zero) Pointer::sendUpwards<ScrollHandler>(event.hit.node, event);
}

void CustomVizoPointerInputModule::releaseMouse(PointerEvent& event) {
    // The gaze takes the frames between press and release, so no drag begins; its object is dropped all the same.
    const Ref<Node> clicked = Pointer::findHandler<PointerClickHandler>(event.hit.node);
    const bool clicks = event.eligibleForClick && clicked && clicked == event.pressed;
    // Only for a drag that was prepared but never began, and only without a click, so one tap does
    // not both click and drop.
    if (!clicks && event.dragged && !event.dragging) Pointer::sendUpwards<DropHandler>(event.hit.node, event);
    release(event);
}

}  // namespace vq::app
