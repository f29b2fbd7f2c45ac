/*
 * Takes a lesson from waking, through finding its marker, to playing its script, and starts it
 * over from a finished step. `wake` builds the task player and the script; `OnTargetFound` only
 * records the marker, and `update` starts play once the guide is showing too. `ChangeStep` takes
 * its step from the arrow bar, so the bar has to be moved first. The script and the pupil's
 * activities meet in `isPause` and `released_`: a wait sets the first, a release clears it or
 * leaves the second behind.
 */
#include "frameworks/event_task/game_manager.h"

namespace vq::app::event_task {

void DovelGameManager::wake() {
    removeDuplicates();
    DovelLog::enabled = showLog;
    // Without this listener nothing here sets `m_ARTargetFound`, so `update` doesn't start the
    // script and `StartGame` or `PlayGame` has to be called.
    if (projectType == PROJECT_TYPE::AR && AR_Target) {
        AR_Target->OnTrackingFound.add({this, &DovelGameManager::OnTargetFound});
    }
    if (commonAssets) commonAssets->OnHideInrto.add({this, &DovelGameManager::onHideIntro});
    UI_Common->show();
    UI_Main->hide();
    InitTaskPlayer();
    InitData();
}

void DovelGameManager::InitTaskPlayer() {
    taskPlayer = make<DovelEventTaskPlayer>(this, isPassAudioPlayEvent);
    // A copy: later edits of `taskSettings` don't reach the player until this method runs again.
    taskPlayer->settings = taskSettings;
}

EventList DovelGameManager::GetEventList() {
    EventList all;
    for (int scene = 1; scene <= playScenes.size(); ++scene) {
        if (!playScenes[scene - 1]) continue;
        // Scenes count from 1, their flags from 0. A scene without a list adds nothing, and the
        // tasks added are the same objects that `eventDic` holds, not clones.
        if (const EventList* tasks = eventDic.find(sceneKey(scene))) {
            for (const Shared<DovelEventTask>& task : *tasks) all.add(task);
        }
    }
    return all;
}

void DovelGameManager::PlayGame() {
    gameStatus = GAME_STATUS::PLAYING;
    run(taskPlayer->PlayEventTasks(false));
}

void DovelGameManager::StartGame() {
    if (isAutoPlay) PlayGame();
}

void DovelGameManager::OnTargetFound() {
    if (!AR_Target || m_ARTargetFound) return;
    AR_Target->OnTrackingFound.remove({this, &DovelGameManager::OnTargetFound});
    m_ARTargetFound = true;
}

void DovelGameManager::update() {
    // A marker found before the guide shows isn't lost: the flag stays set until the guide is
    // active. The script starts once only if `HideMarkerGuide` leaves the guide inactive, for this
    // test runs every frame.
    if (!m_ARTargetFound || !commonAssets || !commonAssets->Group_MarkerGuide->active()) return;
    DovelLog::Log(">>> OnTargetFound_2");
    if (mainCamera) mainCamera->node().show();
    UI_Main->show();
    commonAssets->HideMarkerGuide();
    PlayGame();
}

void DovelGameManager::ChangeStep() {
    const int k = static_cast<int>(arrows()->currentStep);
    if (!CheckStepComplete(k)) return;
    // Running routines stop before their task list is emptied. The empty list then makes
    // `PlayEventTasks` fetch the scenes chosen below.
    stopAllRoutines();
    DovelSoundManager::Get()->StopAll();
    taskPlayer->eventTasks.clear();
    if (Popup_Finish) Popup_Finish->hide();
    isForcePause = false;
    isPause = false;
    released_ = false;
    if (k >= 0 && k <= 5) {
        // Step k starts at scene k + 1: for k = 2, scenes 1 and 2 are switched off and 3 to 5 on.
        // From k = 6 the flags stay as they were.
        for (int scene = 1; scene <= playScenes.size(); ++scene) playScenes[scene - 1] = scene > k;
    }
    onStepChange();
    // The lists are built again because playing a custom task moves its routine out, so the old
    // tasks can't be replayed.
    InitData();
    PlayGame();
}

void DovelGameManager::ClearObjects(const List<String>& names) {
    for (const String& name : names) {
        if (const Ref<Node> object = registered(name)) object->hide();
    }
}

void DovelGameManager::OnClick_GoFirst() {
    arrows()->SetStep(DovelNaviArrowManager::STEP_TYPE::STEP_0);
    ChangeStep();
    playClick();
}

void DovelGameManager::OnClick_SetPause(bool setPause) {
    isPause = setPause;
    playClick();
}

void DovelGameManager::ReleaseWait() {
    if (isPause) {
        isPause = false;
    } else {
        // A flag, not a count: two early releases let only one wait pass.
        released_ = true;
    }
}

void DovelGameManager::WaitForPupil() {
    if (released_) {
        released_ = false;
        return;
    }
    isPause = true;
}

Routine DovelGameManager::SetObjectActive(String name, bool isActive, bool setPause, bool ignoreClear) {
    if (const Ref<Node> object = registered(name)) {
        object->setActive(isActive);
        // Showing also writes `isPause`, so `setPause` false ends a held wait. With `ignoreClear`
        // both the pause and the clear list are left alone.
        if (isActive && !ignoreClear) {
            if (!clearObjectList.contains(name)) clearObjectList.add(name);
            isPause = setPause;
        }
    } else {
        logError("{0} is not among the lesson's objects", name);
    }
    logInfo("SetObjectActive name:{0}", name);
    co_await endOfFrame();
}

Routine DovelGameManager::SetNaviStep(int step, bool clearObject) {
    if (clearObject) ClearObjects(clearObjectList);
    arrows()->SetStep(static_cast<DovelNaviArrowManager::STEP_TYPE>(step));
    co_await endOfFrame();
}

Routine DovelGameManager::SetStepFinish(int step) {
    if (!finishedStep.contains(step)) finishedStep.add(step);
    co_await endOfFrame();
}

Routine DovelGameManager::BlinkNextArrow() {
    arrows()->SetBlinkNextStep();
    co_await endOfFrame();
}

Routine DovelGameManager::RebindAnimation(String name) {
    const Ref<Node> object = registered(name);
    if (const Ref<Animator> animator = object ? object->get<Animator>() : Ref<Animator>()) animator->rebind();
    co_await endOfFrame();
}

Routine DovelGameManager::ShowFinish() {
    co_await seconds(3);
    Popup_Finish->show();
    isPause = true;
}

Routine DovelGameManager::SetBlackScreen() {
    fadeCtrl->SetBlack();
    co_await endOfFrame();
}

Routine DovelGameManager::GetShowObject(Ref<Node> target) {
    // One wait in either case: a delay of 0.5 waits 0.5 seconds and then shows, while 0 shows
    // first and then ends the frame.
    if (showHideDelay > 0) co_await seconds(showHideDelay);
    if (target) target->show();
    if (showHideDelay <= 0) co_await endOfFrame();
}

Routine DovelGameManager::GetHideObject(Ref<Node> target) {
    if (showHideDelay > 0) co_await seconds(showHideDelay);
    if (target) target->hide();
    if (showHideDelay <= 0) co_await endOfFrame();
}

Routine DovelGameManager::GetDelay(float delay) { co_await seconds(delay); }

void DovelGameManager::addNarration(EventList& list, int clip) {
    list.add(sound(SOUND_TYPE::MAIN, clip));
    // The sound task doesn't wait for its clip, so this one holds the script. The length is read
    // while the list is built, not when it plays.
    list.add(delayTask(DovelSoundManager::Get()->GetClipLength(SOUND_TYPE::MAIN, clip)));
}

}  // namespace vq::app::event_task
