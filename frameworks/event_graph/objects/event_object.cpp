/*
 * Executes scene objects after a steady gaze, a click or a timer, and runs the indicator that
 * draws attention to them. Gaze time gathers in _eventTime and fills the reticle's gauge; when it
 * is full, press() either executes at once or first plays the hand's coroutine. Execution switches
 * the listed scene objects, plays the click sound and starts executeEvent last, so that event
 * finds the scene already switched.
 */
#include "frameworks/event_graph/objects/event_object.h"

#include "frameworks/event_graph/graph_copy.h"
#include "frameworks/event_graph/services/one_shot.h"

namespace vq::app::event_graph {

void IndicatorLookAt::onEnable() {
    if (!audioSource) audioSource = node().get<AudioSource>();
    _loopDelay = 0;
    if (audioSource) sound();
}

void IndicatorLookAt::update() {
    if (const Ref<Node> target = lookAtTrans.resolve()) node().lookAt(target->position());
    if (!audioSource) return;
    _loopDelay += Time::delta();
    if (_loopDelay >= loopDelay) sound();
}

void IndicatorLookAt::sound() {
    // Counted from start to start, so loopDelay includes the clip's own length.
    _loopDelay = 0;
    audioSource->loop = false;
    audioSource->spatialBlend = 1;
    audioSource->playClip(audioClip);
}

Ref<IndicatorLookAt> EventObject::findIndicator() const {
    return eventRoot ? eventRoot->getInChildren<IndicatorLookAt>() : Ref<IndicatorLookAt>();
}

void EventObject::onEnable() {
    // This only ever enables: with autoEnableEvent off, an earlier isEnableEvent stays as it was.
    if (autoEnableEvent || EventGraphCopy::current().enablesAlways) isEnableEvent = true;
    if (!indicatorLookAT) indicatorLookAT = findIndicator();
    if (indicatorLookAT) show(indicatorLookAT);
}

void EventObject::resetDwell(Ref<Image> gauge) {
    _eventTime = 0;
    if (gauge) gauge->setFillAmount(0);
}

void EventObject::OnOverlapStayEventObject(Ref<Image> reticleActivateImage) {
    if (!isEnableEvent) return;
    _eventTime += Time::delta();
    // With eventExecuteTime 2, half a second of gaze fills a quarter of the gauge. A time of 0
    // skips the division and executes in the first frame.
    if (_eventTime < eventExecuteTime) {
        if (reticleActivateImage) reticleActivateImage->setFillAmount(_eventTime / eventExecuteTime);
        return;
    }
    // Emptied before the press, so a gaze that stays on a still enabled object needs the full time
    // again. isExecuted does not prevent such a repeat.
    resetDwell(reticleActivateImage);
    GazeOnset::chose(node());
    press(reticleActivateImage);
}

void EventObject::OnClick() {
    // Tests and sets the flag in one step; an earlier execution by gaze also blocks the click.
    if (!std::exchange(isExecuted, true)) execute();
}

void EventObject::press(Ref<Image> gauge) {
    // Set before the hand plays, so groups count the object as done about a second before
    // execute() runs.
    isExecuted = true;
    if (hand) {
        run(Co_HandPlay(gauge));
    } else {
        execute();
    }
}

void EventObject::execute() {
    const bool hidesRootFirst = EventGraphCopy::current().hidesRootFirst;
    // The order matters if ActivateMapObj holds eventRoot itself: hidden first, it is shown again;
    // hidden last, it stays hidden.
    if (autoDeactiveSelf && eventRoot && hidesRootFirst) eventRoot->hide();
    OnExecute();
    if (autoDeactiveSelf && eventRoot && !hidesRootFirst) eventRoot->hide();
    if (executeEvent) executeEvent->OnStartEvent();
}

void EventObject::OnExecute() {
    // A reference to an object that is not loaded is passed over.
    for (const SceneReference& reference : ActivateMapObj) {
        if (const Ref<Node> object = reference.resolve()) object->show();
    }
    // Runs second, so an object in both lists ends up hidden.
    for (const SceneReference& reference : DeactivateMapObj) {
        if (const Ref<Node> object = reference.resolve()) object->hide();
    }
    playOnceAt(clickClip, eventRoot ? eventRoot->position() : node().position());
}

Routine EventObject::Co_HandPlay(Ref<Image> gauge) {
    if (const Ref<IndicatorLookAt> indicator = findIndicator()) hide(indicator);
    // Keeps the gaze from starting a second press meanwhile. It stays off afterwards until
    // something enables the object again.
    isEnableEvent = false;
    co_await nextFrame();
    hand->setParent(handPoint);
    hand->setLocalPosition(Vec3::zero);
    hand->setLocalRotation(Quat::identity);
    resetDwell(gauge);
    co_await nextFrame();
    hand->show();
    co_await seconds(1);
    hand->hide();
    execute();
}

void LaserEventObject::OnOverlapEnterEventObject(Ref<Image> reticleActivateImage) {
    EventObject::OnOverlapEnterEventObject(reticleActivateImage);
    // Started even while isEnableEvent is false, as is exitEvent.
    if (enterEvent) enterEvent->OnStartEvent();
}

void LaserEventObject::OnOverlapExitEventObject(Ref<Image> reticleActivateImage) {
    EventObject::OnOverlapExitEventObject(reticleActivateImage);
    if (exitEvent) exitEvent->OnStartEvent();
}

void DragEventObject::OnExecute() {
    EventObject::OnExecute();
    if (dragObject) dragObject->show();
}

void AutoExecuteEvent::update() {
    if (!eventObject || !eventObject->isEnableEvent) return;
    // Time spent disabled is not counted, but what was gathered before is kept.
    _executeTime += Time::delta();
    if (_executeTime > executeTime) eventObject->ExecuteAuto();
}

}  // namespace vq::app::event_graph
