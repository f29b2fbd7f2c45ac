/*
 * Three selection components, driven by handlers that switch event objects and indicators on and
 * off. BIO_Matching and PictureFixUI share a pattern: selectObject remembers the picked entry
 * between the source handler and the target handler, and a completed entry is not offered again.
 * PictureFixUI also moves the picked piece with the gaze in update. ModellingOption keeps no
 * selection and works from isExecuted on its event objects.
 */
#include "frameworks/job_activities/selections.h"

namespace vq::app::job_activities {

void BIO_Matching::BIOObject::SetEnable(bool isEnable) {
    eventObject->isEnableEvent = isEnable;
    indicator->setActive(isEnable);
}

void BIO_Matching::BIOObject::setTargetOpen(bool isOpen) {
    dragObject->setActive(isOpen);
    targetIndicator->setActive(isOpen);
    targetEventObject->isEnableEvent = isOpen;
    targetImage->texture = isOpen ? dragTargetImage : completeTargetImage;
}

void BIO_Matching::WhenShownGroupSelect() {
    // Solved pairs are switched off here too, so this can be called again after each match.
    for (BIOObject& pair : eventObjects) pair.SetEnable(!pair.isSuccess);
}

void BIO_Matching::OnDisableGroupSelect() {
    for (BIOObject& pair : eventObjects) pair.SetEnable(false);
}

void BIO_Matching::SelectEvent(Ref<EventObject> eventObject) {
    OnDisableGroupSelect();
    const int picked = eventObjects.indexWhere([&](const BIOObject& pair) { return pair.eventObject == eventObject; });
    // An unknown object leaves the earlier choice in place; with no earlier choice, nothing opens.
    if (picked >= 0) selectObject = picked;
    if (selectObject >= 0) eventObjects[selectObject].setTargetOpen(true);
}

void BIO_Matching::CompleteEvent(Ref<EventObject> eventObject) {
    OnDisableGroupSelect();
    const bool isTarget =
        eventObjects.any([&](const BIOObject& pair) { return pair.targetEventObject == eventObject; });
    if (isTarget && selectObject >= 0) {
        eventObjects[selectObject].isSuccess = true;
        eventObjects[selectObject].setTargetOpen(false);
    }
    // Cleared after a wrong target as well, so the next match needs a new SelectEvent.
    selectObject = -1;
}

void BIO_Matching::CheckCompleteEvent() {
    if (eventObjects.any([](const BIOObject& pair) { return !pair.isSuccess; })) return WhenShownGroupSelect();
    callBackComplete->OnStartEvent();
}

// Returns copies. Callers may change the nodes and event objects behind the references, but
// isComplete has to be written in linkObjects itself.
List<PictureFixUI::LinkFix> PictureFixUI::loosePieces() const {
    return linkObjects.where([](const LinkFix& piece) { return !piece.isComplete; });
}

void PictureFixUI::ActivateFixIndicatorObjects() {
    for (const LinkFix& piece : loosePieces()) show(piece.fixIndicator);
}

void PictureFixUI::DeactivateFixIndicatorObjects() {
    // Goes through all pieces, since one completed while its indicator was shown must lose it too.
    for (const LinkFix& piece : linkObjects) hide(piece.fixIndicator);
}

void PictureFixUI::ActivateTargetIndicatorObjects() {
    for (const LinkFix& piece : loosePieces()) show(piece.targetIndicator);
}

void PictureFixUI::DeactivateTargetIndicatorObjects() {
    for (const LinkFix& piece : linkObjects) hide(piece.targetIndicator);
}

void PictureFixUI::EnableFixEventObjects() {
    for (const LinkFix& piece : loosePieces()) piece.fixObject->isEnableEvent = true;
}

void PictureFixUI::EnableFixTargetEventObjects() {
    for (const LinkFix& piece : loosePieces()) piece.targetObject->isEnableEvent = true;
}

void PictureFixUI::SelectFixButton(Ref<EventObject> eventObject) {
    const int picked = linkObjects.indexWhere([&](const LinkFix& piece) { return piece.fixObject == eventObject; });
    if (picked >= 0) selectObject = picked;
    if (selectObject < 0) return;
    for (const LinkFix& piece : linkObjects) piece.fixObject->isEnableEvent = false;
    Node& piece = linkObjects[selectObject].fixObject->node();
    // With its collider off, the carried piece does not stop the gaze from hitting the surface
    // that update follows.
    if (const Ref<Collider> body = piece.get<Collider>()) body->setEnabled(false);
    // Must come before the new piece's parent is recorded. If the same piece is picked twice, the
    // drag root would otherwise be stored as the place to return to.
    putDown();
    // Carried, it travels over the other pieces, as what a pupil moves does.
    if (const Ref<DragRoot> root = node().getInChildren<DragRoot>()) {
        carried_ = &piece;
        carriedFrom_ = piece.parent();
        carriedIndex_ = piece.siblingIndex();
        piece.setParent(&root->node());
    }
    startIfSet(callBackSelectFixObject);
}

void PictureFixUI::putDown() {
    // Among the board's children where it was, under the drag root, so that the next piece carried lies over it.
    if (carried_ && carriedFrom_) {
        carried_->setParent(carriedFrom_);
        // The index counts among the children of the restored parent, so it is set after the
        // parent.
        carried_->setSiblingIndex(carriedIndex_);
    }
    // Emptied so that a second call moves nothing.
    carried_ = carriedFrom_ = {};
}

void PictureFixUI::update() {
    if (selectObject < 0 || !headInput || !headInput->lastHitObject) return;
    const LinkFix& piece = linkObjects[selectObject];
    const List<String> surfaces{PictureTag, EventTag, HotTag, DummyTag};
    // A placed piece stays selected, so isComplete is what stops it from following the gaze.
    if (piece.isComplete || !piece.fixObject || !surfaces.contains(headInput->lastHitObject->tag())) return;
    Node& carried = piece.fixObject->node();
    // Only x and y follow: a hit at (2, 1, 5) moves a piece at depth 3 to (2, 1, 3).
    carried.setPosition(headInput->lastHitPoint.withZ(carried.position().z));
}

void PictureFixUI::SelectFixTargetButton(Ref<EventObject> eventObject) {
    // Targets go off before the check, so after a wrong one EnableFixTargetEventObjects has to run
    // for another try. The piece stays selected and carried.
    for (const LinkFix& piece : linkObjects) piece.targetObject->isEnableEvent = false;
    if (selectObject < 0 || linkObjects[selectObject].targetObject != eventObject) {
        return callBackSelectTargetObjectFailed->OnStartEvent();
    }
    linkObjects[selectObject].isComplete = true;
    putDown();
    if (const Ref<Collider> body = eventObject->node().get<Collider>()) body->setEnabled(false);
    for (const List<Ref<TextureSequence>>* animations : {&textureSequence, &numberSequence}) {
        if (animations->hasIndex(Level) && (*animations)[Level]) (*animations)[Level]->Play();
    }
    // Stops at the last piece: with three pieces the sequences at 0, 1 and 2 play, and Level stays
    // 2.
    if (!loosePieces().empty()) ++Level;
}

void ModellingOption::ResetIndicators() {
    // Options and indicators are paired by position, and the shorter list ends the loop.
    for (int index = 0; index < eventObjects.size() && index < Indicators.size(); ++index)
        Indicators[index]->setActive(!eventObjects[index]->isExecuted);
}

void ModellingOption::ResetButtons() {
    for (const Ref<EventObject>& option : eventObjects) option->isEnableEvent = !option->isExecuted;
    if (eventObjects.all(wasExecuted)) completeEvent->OnStartEvent();
}

}  // namespace vq::app::job_activities
