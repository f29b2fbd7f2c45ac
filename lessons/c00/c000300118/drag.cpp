/*
 * Runs a gaze-driven loop of three steps: pick a picture, pick a place for its copy, then turn,
 * undo or confirm it. The event objects at the end only react to a gaze and hand over to the
 * manager, which holds all shared state and enables just the objects that the current step needs.
 * A pick clones the picture into `dragDummyEvent`, a chosen place moves that clone, and the
 * buttons act on it. Undo works from `actionHistory`, and confirming empties that list before the
 * loop returns to picking.
 */
#include "lessons/c00/c000300118/drag.h"

namespace vq::app::c000300118 {

static void setShown(Ref<Node> node, bool shown) {
    if (node) node->setActive(shown);
}

// The lists are filled once, here, so copies cloned later are not in them and DragTurn does not
// enable those again.
void DragEventManager::wake() {
    dragEventObject = node().getAllInChildren<DragEventObject>();
    dragTargetEventObject = node().getAllInChildren<DragTargetObject>();
    for (const Ref<DragEventObject>& picture : dragEventObject) {
        picture->targetManager = this;
        setShown(picture->eventRoot, false);
    }
    for (const Ref<DragTargetObject>& place : dragTargetEventObject) {
        place->targetManager = this;
        setShown(place->eventRoot, false);
    }
}

void DragEventManager::enter(bool& isFirst, Ref<GameEvent> explanation, void (DragEventManager::*step)()) {
    // The flag is spent even when there is no explanation, in which case the step starts at once.
    // With one, the step is left to the explaining event, so it must call the matching turn method
    // itself.
    if (std::exchange(isFirst, false) && explanation) return explanation->OnStartEvent();
    (this->*step)();
}

void DragEventManager::setButtons(DragStep step) {
    dragStep = step;
    const bool isWaiting = step == DragStep::WaitingButton;
    // Undo follows the history and not the step, and is refreshed only here, so any change that
    // empties the history must be followed by a call that reaches this method.
    if (undoButton) undoButton->isEnableEvent = !actionHistory.empty();
    if (rotateButton) rotateButton->isEnableEvent = isWaiting;
    if (confirmButton) {
        confirmButton->isEnableEvent = isWaiting;
        confirmButton->node().setActive(isWaiting);
    }
}

void DragEventManager::closePictures() {
    for (const Ref<DragEventObject>& picture : dragEventObject) {
        picture->isEnableEvent = false;
        setShown(picture->eventRoot, false);
    }
}

void DragEventManager::closePlaces() {
    for (const Ref<DragTargetObject>& place : dragTargetEventObject) {
        place->isEnableEvent = false;
        setShown(place->eventRoot, false);
    }
}

void DragEventManager::DragTurn() {
    setButtons(DragStep::Drag);
    // The side buttons belong to the picture picked last, so they are hidden before the reference
    // to it is dropped.
    if (dragEvent) {
        if (dragEvent->leftEvent) dragEvent->leftEvent->node().hide();
        if (dragEvent->rightEvent) dragEvent->rightEvent->node().hide();
        dragEvent = {};
    }
    for (const Ref<DragEventObject>& picture : dragEventObject) {
        // The collider may not have been assigned, so it is looked up before use. It needs
        // enabling again because executing a picture turns its collider off.
        picture->InitCollider();
        picture->isEnableEvent = true;
        if (picture->collider) picture->collider->setEnabled(true);
        setShown(picture->indicator, true);
        setShown(picture->eventRoot, true);
    }
    closePlaces();
}

void DragEventManager::CallBackSelectDragObject(Ref<DragEventObject> picture) {
    dragEvent = picture;
    // Made where the picture is, so that it waits on it under the hanging's parent.
    const Ref<Node> copy = picture->objRoot->clone(picture->objRoot->position(), picture->objRoot->rotation());
    dragDummyEvent = copy->getInChildren<DragEventObject>();
    copy->setParent(resultParent);
    copy->moveToLastSibling();
    if (dragDummyEvent) {
        dragDummyEvent->targetManager = this;
        // The copy carries its own event object, which is disabled so that the copy doesn't act as
        // another picture to pick.
        dragDummyEvent->SetDisable();
        setShown(dragDummyEvent->eventRoot, false);
    }
    closePictures();
    ShowTargetDialog();
}

void DragEventManager::TargetTurn() {
    logInfo("TargetTurn");
    setButtons(DragStep::Target);
    closePictures();
    for (const Ref<DragTargetObject>& place : dragTargetEventObject) {
        if (place->collider) place->collider->setEnabled(true);
        place->isEnableEvent = true;
        setShown(place->dragObject, true);
    }
}

// Drops the oldest entries beyond `historyLength`. A hang followed by five turns makes six
// entries, so the hang's entry goes and five turns remain.
void DragEventManager::remember(ActionHistory entry) {
    actionHistory.add(entry);
    while (actionHistory.size() > historyLength) actionHistory.removeAt(0);
}

void DragEventManager::CallBackSelectTargetObject(Ref<DragTargetObject>) {
    if (!dragDummyEvent) return;
    Node& copy = *dragDummyEvent->objRoot;
    // The entry must be made before the move, while the copy still has its old position.
    remember({ActionHistory::ActionType::Drag, dragDummyEvent, copy.position()});
    // The copy goes to the point the gaze hit, not to the centre of the place.
    copy.setPosition(dragDummyEvent->headInput->lastHitPoint);
    dragDummyEvent->Complete();
    copy.setLocalRotation(Quat::identity);
    copy.setLocalScale(Vec3::one);
    copy.moveToLastSibling();
    if (dragEvent && dragEvent->dragObject) logInfo(dragEvent->dragObject->node().name() + " 이동 완료");
    closePlaces();
    ShowWaitConfirmDialog();
}

void DragEventManager::WaitingButtonTurn() {
    setButtons(DragStep::WaitingButton);
    closePlaces();
}

void DragEventManager::CallBack_RotateEvent(const RotateEventObject& button) {
    if (!dragDummyEvent || !dragDummyEvent->dragObject) return;
    Node& picture = dragDummyEvent->dragObject->node();
    // Angles are saved before the turn, so undo restores them exactly instead of turning
    // backwards. An axis of (0, 0, 1) with a speed of 90 turns the picture by (0, 0, 90) per
    // execution.
    remember({ActionHistory::ActionType::Rotate, dragDummyEvent, picture.euler()});
    picture.rotate(button.rotateAxis * button.rotateSpeed);
}

void DragEventManager::UndoAction() {
    if (actionHistory.empty()) return;
    const ActionHistory last = actionHistory.removeAt(actionHistory.size() - 1);
    if (last.actionType == ActionHistory::ActionType::Rotate) {
        if (last.target && last.target->dragObject) last.target->dragObject->node().setEuler(last.vector);
        // Entering the step again refreshes the undo button, which goes off once the last entry is
        // taken.
        return WaitingButtonTurn();
    }
    // Undoing a hang destroys the whole copy, and the user picks afresh.
    if (last.target) last.target->objRoot->destroy();
    DragTurn();
}

void DragEventObject::OnExecute() {
    EventObject::OnExecute();
    isDrag = true;
    if (collider) collider->setEnabled(false);
    setShown(indicator, false);
    if (!targetManager) return logError("{0} belongs to no hanging", describe());
    targetManager->CallBackSelectDragObject(this);
    logInfo(objRoot->name() + "  선택 됨");
}

void DragEventObject::Complete() {
    if (dragObject) dragObject->setEnabled(true);
    isDrag = false;
    isComplete = true;
}

void DragTargetObject::OnExecute() {
    EventObject::OnExecute();
    if (collider) collider->setEnabled(false);
    setShown(indicator, false);
    if (!targetManager) return logError("{0} belongs to no hanging", describe());
    targetManager->CallBackSelectTargetObject(this);
}

void RotateEventObject::OnExecute() {
    EventObject::OnExecute();
    manager->CallBack_RotateEvent(*this);
}

void UndoEventObject::OnExecute() {
    EventObject::OnExecute();
    manager->UndoAction();
}

void ConfirmObject::OnExecute() {
    EventObject::OnExecute();
    // The history is cleared first because DragTurn sets the undo button from it.
    manager->CallBack_ConfirmEvent();
    manager->DragTurn();
}

}  // namespace vq::app::c000300118
