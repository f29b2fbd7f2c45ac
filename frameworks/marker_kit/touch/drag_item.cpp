/*
 * Turns pointer messages into a drag of a widget, from press to drop. `OnPress` remembers the
 * touch, then `OnDragStart` or, for a hold, `update` calls `StartDragging`, which lifts either the
 * widget or a copy of it. `OnDrag` moves it, and every way to end leads through `StopDragging` to
 * `OnDragDropRelease`, which chooses the new parent. `mTouch` ties the steps together, so that
 * other pointers don't interfere.
 */
#include "frameworks/marker_kit/touch/drag_item.h"

namespace vq::app::marker_kit {

void UIDragNewEvent_G::OnPress(bool isPressed) {
    const Shared<LegacyTouch> touch = LegacyInput::currentTouch;
    if (!interactable || !touch || touch->id < PointerEvent::mouseId) return;
    if (isPressed && !mPressed) {
        mTouch = touch;
        mDragStartTime = Time::unscaledNow() + pressAndHoldDelay;
        mPressed = true;
    } else if (!isPressed && mTouch == touch) {
        mPressed = false;
        // During a drag the touch is kept, since the end of the drag still reads the surface under
        // it.
        if (!mDragging) mTouch = {};
    }
}

void UIDragNewEvent_G::update() {
    // Without focus the drag ends over no surface, so a widget that isn't a copy goes back to its
    // old parent.
    if (!Application::hasFocus()) return StopDragging({});
    if (restriction == Restriction::PressAndHold && mPressed && mDragStartTime < Time::unscaledNow()) StartDragging();
    // A hold that never moved gets no drag end.
    if (mDragging && mTouch && !mPressed) StopDragging(mTouch->hit.node);
}

void UIDragNewEvent_G::onDisable() {
    StopDragging(mTouch ? mTouch->hit.node : nullptr);
    mPressed = false;
}

void UIDragNewEvent_G::OnDragStart() {
    if (!isOwnPointer() || restriction == Restriction::PressAndHold) return;
    const float sideways = std::abs(mTouch->totalDelta().x), upright = std::abs(mTouch->totalDelta().y);
    // A sideways delta of 12 with 5 upright passes `Horizontal` and fails `Vertical`. Equal
    // amounts pass both.
    if (restriction == Restriction::Horizontal && sideways < upright) return;
    if (restriction == Restriction::Vertical && sideways > upright) return;
    StartDragging();
}

void UIDragNewEvent_G::StartDragging() {
    if (!interactable || mDragging) return;
    if (!cloneOnDrag) {
        mDragging = true;
        return OnDragDropStart();
    }
    const Ref<Node> copy = node().clone(node().parent());
    // Points the current touch at the copy, so that the rest of the drag messages reach it and not
    // the original.
    if (mTouch && mTouch->pressed == &node()) mTouch->pressed = mTouch->lastPressed = mTouch->dragged = copy;
    const Ref<UIDragNewEvent_G> item = copy->get<UIDragNewEvent_G>();
    item->mPressed = item->mDragging = true;
    // The original gives its touch away, so `isOwnPointer` is false for it from here on.
    item->mTouch = std::exchange(mTouch, {});
    item->OnClone(node());
    item->OnDragDropStart();
    mPressed = false;
    node().trySend("OnPress", false);
}

void UIDragNewEvent_G::setTouchable(bool touchable) {
    if (const auto collider = node().get<Collider>()) return collider->setEnabled(touchable);
    if (const auto collider = node().get<Collider2D>()) collider->setEnabled(touchable);
}

void UIDragNewEvent_G::OnDragDropStart() {
    if (!draggedItems.contains(this)) draggedItems.add(this);
    // With its collider on, the item would itself be the surface under the pointer and hide the
    // container.
    setTouchable(false);
    // Must be read before the move to the drag root, as it is the place to return to when no
    // container takes the item.
    mParent = node().parent();
    if (const Ref<DragRoot> root = findComponent<DragRoot>()) node().setParent(root->node());
}

void UIDragNewEvent_G::OnDrag(Vec2 delta) {
    m_oldTouchPos = delta;
    if (!mDragging || !isOwnPointer()) return;
    const Ref<Canvas> canvas = Canvas::of(node());
    // Converts screen pixels to canvas units: at a scale factor of 2, a delta of 10 moves the item
    // by 5.
    OnDragDropMove(canvas ? delta / canvas->scaleFactor() : delta);
}

void UIDragNewEvent_G::OnDragDropMove(Vec2 delta) {
    node().setLocalPosition(node().localPosition() + node().localRotation().inverse() * Vec3(delta));
}

void UIDragNewEvent_G::OnDragEnd() {
    if (isOwnPointer()) StopDragging(mTouch->hit.node);
}

void UIDragNewEvent_G::StopDragging(Ref<Node> go) {
    // The flag is cleared before the release, so one drag is released once, even if its end is
    // reported again by `update`, `OnDragEnd` or `onDisable`.
    if (std::exchange(mDragging, false)) OnDragDropRelease(go);
}

void UIDragNewEvent_G::OnDragDropRelease(Ref<Node> surface) {
    if (!cloneOnDrag) {
        setTouchable(true);
        const Ref<DropContainer> container = surface ? surface->getInParent<DropContainer>() : nullptr;
        const Ref<Node> parent = container ? container->dropParent() : mParent;
        // A node can't become the child of its own descendant, so such a container is passed over.
        if (parent && !parent->isInside(node())) node().setParent(parent);
    }
    OnDragDropEnd();
    if (cloneOnDrag) DestroySelf();
}

void UIDragNewEvent_G::OnDragDropEnd() {
    // A widget that isn't a copy already has its new parent here, so a receiver can judge the drop
    // by it.
    node().trySend("OnClick");
    draggedItems.remove(this);
}

}  // namespace vq::app::marker_kit
