/*
 * Pairs items with targets through one shared value, the group's groupState. An item that is
 * picked writes its own state there, the group's update shows the targets while some item matches
 * it, and a target that is looked at long enough compares it with its own state. A match completes
 * both sides and clears the selection; a mismatch blinks and leaves the selection as it was.
 * Unless atOnce is set, a hand points for two seconds before either step takes effect.
 */
#include "frameworks/job_activities/item_pairing.h"

namespace vq::app::job_activities {

// Both references are taken by value, so that the coroutine's frame holds them through the wait.
// Neither may be unset.
static Routine pointWithHand(Ref<Node> hand, Ref<Node> pose) {
    hand->setRotation(pose->rotation());
    hand->setPosition(pose->position());
    show(hand);
    co_await seconds(2);
    hide(hand);
}

static void switchIfSet(const Ref<Node>& marker, bool active) {
    if (marker) marker->setActive(active);
}

void SelectItemButtonGroup::SetEnable() {
    for (const Ref<SelecItemtButton>& item : selectItemButton) item->SetEnable();
}

void SelectItemButtonGroup::SetDisable() {
    for (const Ref<SelecItemtButton>& item : selectItemButton) item->SetDisable();
}

// Brings back the selectObject of items picked but not yet matched, which switching the items off
// had hidden.
void SelectItemButtonGroup::SetEnableTarget() {
    for (const Ref<SelectTargetItemButton>& target : selectTargetItemButton) target->SetEnable();
    for (const Ref<SelecItemtButton>& item : selectItemButton) {
        if (item->isSelect && !item->isComplete) switchIfSet(item->selectObject, true);
    }
}

void SelectItemButtonGroup::SetDisableTarget() {
    for (const Ref<SelectTargetItemButton>& target : selectTargetItemButton) target->SetDisable();
}

void SelectItemButtonGroup::CheckComplete() {
    if (selectItemButton.all([](const Ref<SelecItemtButton>& item) { return item->isComplete; })) Complete();
}

void SelectItemButtonGroup::Complete() {
    logInfo("Complete");
    completEvent->OnStartEvent();
}

void SelectItemButtonGroup::update() {
    const bool hasSelection =
        selectItemButton.any([&](const Ref<SelecItemtButton>& item) { return item->myGroupState == groupState; });
    for (const Ref<SelectTargetItemButton>& target : selectTargetItemButton) {
        // A matched target is left alone while something is selected, so one that hid itself stays
        // hidden; without a selection every target is hidden.
        if (!hasSelection || !target->isComplete) target->eventRoot->setActive(hasSelection);
    }
    if (!hasSelection) groupState = ButtonGroupState::None;
}

void SelecItemtButton::update() {
    // Stops here so that the look given by Complete is not overwritten on the next frame.
    if (isComplete) return;
    targetRenderer->material()->setTexture(buttonGroup->groupState == myGroupState ? selectTexture : normalTexture);
}

void SelecItemtButton::SetEnable() {
    EventObject::SetEnable();
    if (isComplete) return;
    switchIfSet(Indicator, true);
    for (const Ref<SelectTargetItemButton>& target : buttonGroup->selectTargetItemButton) {
        if (target->uiCanvas) show(target->uiCanvas);
    }
}

void SelecItemtButton::SetDisable() {
    EventObject::SetDisable();
    switchIfSet(Indicator, false);
    switchIfSet(selectObject, false);
}

void SelecItemtButton::OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) {
    if (!isComplete) EventObject::OnOverlapEnterEventObject(reticleActivateImage);
}

void SelecItemtButton::OnOverlapStayEventObject(Ref<Image> reticleActivateImage) {
    if (isComplete || waitsForGazeToLeave_) return;
    // The base call does the dwelling. A count that differs after it means that this gaze has just
    // made a choice.
    const int64_t choices = GazeOnset::choices();
    EventObject::OnOverlapStayEventObject(reticleActivateImage);
    waitsForGazeToLeave_ = buttonGroup->atOnce && GazeOnset::choices() != choices;
}

void SelecItemtButton::OnOverlapExitEventObject(Ref<Image> reticleActivateImage) {
    waitsForGazeToLeave_ = false;
    if (!isComplete) EventObject::OnOverlapExitEventObject(reticleActivateImage);
}

void SelecItemtButton::OnExecute() {
    EventObject::OnExecute();
    if (!buttonGroup->atOnce) {
        run(pick());
        return;
    }
    isSelect = true;
    choose();
}

Routine SelecItemtButton::pick() {
    isSelect = true;
    // This also hides selectObject, which is why it is shown only after the hand has gone.
    buttonGroup->SetDisable();
    co_await run(pointWithHand(handObject, handPosition));
    choose();
    switchIfSet(selectObject, true);
}

// Works as a toggle: with groupState at Selected1, picking the Selected1 item again gives None,
// while picking the Selected2 item moves the selection there. The closing update shows the new
// texture without waiting for the next frame.
void SelecItemtButton::choose() {
    if (buttonGroup->groupState == myGroupState) {
        SetButtonGroupNone();
    } else if (!isComplete) {
        buttonGroup->groupState = myGroupState;
    }
    update();
}

void SelecItemtButton::Complete() {
    isComplete = true;
    if (completeTexture) {
        targetRenderer->material()->setTexture(completeTexture);
        return;
    }
    targetRenderer->material()->setTexture(normalTexture);
    targetRenderer->material()->setColor(Color(58.f / 255, 57.f / 255, 57.f / 255, 1));
}

bool SelectTargetItemButton::isWait() { return blinking.isRunning(); }

void SelectTargetItemButton::OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) {
    if (isOpen()) EventObject::OnOverlapEnterEventObject(reticleActivateImage);
}

void SelectTargetItemButton::OnOverlapExitEventObject(Ref<Image> reticleActivateImage) {
    waitsForGazeToLeave_ = false;
    if (isOpen()) EventObject::OnOverlapExitEventObject(reticleActivateImage);
}

// Counts the dwell itself instead of calling the base. With an eventExecuteTime of 2, one second
// of gazing fills the reticle by half. The time is reset before the fill is set, so the reticle is
// empty again after a choice.
void SelectTargetItemButton::OnOverlapStayEventObject(Ref<Image> reticleActivateImage) {
    if (!isOpen() || !isEnableEvent || waitsForGazeToLeave_) return;
    _eventTime += Time::delta();
    if (_eventTime >= eventExecuteTime) {
        isExecuted = true;
        _eventTime = 0;
        GazeOnset::chose(node());
        waitsForGazeToLeave_ = buttonGroup->atOnce;
        OnExecute();
    }
    reticleActivateImage->setFillAmount(_eventTime / eventExecuteTime);
}

void SelectTargetItemButton::setMarkersActive(bool active) {
    for (const Ref<SelectTargetItemButton>& target : buttonGroup->selectTargetItemButton) {
        if (target->indicatorRenderer) target->indicatorRenderer->node().setActive(active);
    }
}

void SelectTargetItemButton::setCaptionsActive(bool active) {
    for (const Ref<SelectTargetItemButton>& target : buttonGroup->selectTargetItemButton) {
        if (target->uiCanvas) target->uiCanvas->setActive(active);
    }
}

void SelectTargetItemButton::playHere(Shared<AudioClip> clip) {
    if (!clip) return;
    const Ref<Node> speaker = Node::create("Sound");  // outlasts this target's being hidden
    speaker->setPosition(node().position());
    const Ref<AudioSource> source = speaker->add<AudioSource>();
    source->spatialBlend = 1;
    source->playClip(clip);
    speaker->destroyAfter(clip->length());
}

Routine SelectTargetItemButton::Co_Execute() {
    if (!buttonGroup->atOnce) {
        buttonGroup->SetDisable();
        SetDisable();
        setMarkersActive(false);
        setCaptionsActive(false);
        if (handObject) co_await run(pointWithHand(handObject, handPosition));
    }
    playHere(clickClip);
    // Asked again here because the selection may have been cleared, or the target matched, while
    // the hand was pointing; the click is heard all the same.
    if (!hasChoice()) co_return;
    if (myGroupState == buttonGroup->groupState) {
        for (const SceneReference& each : activate) setActiveIfLoaded(each, true);
        for (const SceneReference& each : deactivate) setActiveIfLoaded(each, false);
        playHere(successClip);
        run(Co_Complete());
        logInfo("정답");
    } else {
        playHere(failedClip);
        blinking = run(Co_Failed());
        logInfo("실패");
    }
}

Routine SelectTargetItemButton::Co_Complete() {
    startIfSet(executeEvent);
    setMarkersActive(false);  // and on again below, so that what is on them starts afresh
    linkItemButton->Complete();
    isComplete = true;
    // With the selection gone, the group's next update hides all its targets, whether or not
    // autoDeactiveSelf is set.
    linkItemButton->SetButtonGroupNone();
    if (autoDeactiveSelf && eventRoot) hide(eventRoot);
    setMarkersActive(true);
    co_await nextFrame();
}

// Four sweeps of half a second, as progress grows by twice the frame time: white to red, back, and
// once more, two seconds in all. While it runs, isWait closes every target to the gaze. The failed
// event starts only after the last sweep.
Routine SelectTargetItemButton::Co_Failed() {
    setMarkersActive(true);
    setCaptionsActive(true);
    for (int half = 0; half < 4; ++half) {
        for (float progress = 0; progress < 1;) {
            progress = clamp01(progress + 2 * Time::delta());
            // Odd sweeps run backwards: progress 0.25 gives redness 0.75. The clamp makes the last
            // one end at exactly 0, so the marker is left white.
            const float redness = half % 2 == 0 ? progress : 1 - progress;
            indicatorRenderer->material()->setColor(lerp(Color::white, Color::red, redness));
            co_await nextFrame();
        }
    }
    startIfSet(failedEvent);
}

}  // namespace vq::app::job_activities
