/*
 * Plays a lesson's tasks by giving each kind its own handler routine. `PlayEventTasks` gets the
 * list from the manager and hands it to the play loop; `GetEvent` finds the handler for a task,
 * and the time that handler takes is the time the task takes. Pausing isn't kept here: the loop
 * gets references to the manager's `isPause` and `isForcePause`, so clicks, waits and step changes
 * act on the same two flags. Fades and custom routines also go through the manager.
 */
#include "frameworks/event_task/player.h"

#include "frameworks/event_task/controls.h"
#include "frameworks/event_task/game_manager.h"

namespace vq::app::event_task {

DovelEventTaskPlayer::DovelEventTaskPlayer(Ref<DovelGameManager> m, bool play_event_only)
    : manager(m), playEventOnly(play_event_only) {
    // Only registers the handlers. `settings` still has its defaults here; `InitTaskPlayer`
    // assigns it after construction.
    InitDelegate();
}

void DovelEventTaskPlayer::InitDelegate() {
    clearHooks();
    hook(EVENTTYPE::PLAY_AUDIO, &DovelEventTaskPlayer::SetPlayAudioClip);
    hook(EVENTTYPE::STOP_AUDIO, &DovelEventTaskPlayer::SetStopAudio);
    hook(EVENTTYPE::SHOW_UI, &DovelEventTaskPlayer::SetShowUI);
    hook(EVENTTYPE::INSTANT_MOVE, &DovelEventTaskPlayer::SetInstantMove);
    hook(EVENTTYPE::MOVE, &DovelEventTaskPlayer::SetMoveBySpeed);
    hook(EVENTTYPE::FADE_IN_OUT, &DovelEventTaskPlayer::SetFadeInOutTransition);
    hook(EVENTTYPE::FADE_IN, &DovelEventTaskPlayer::SetFadeIn);
    hook(EVENTTYPE::FADE_OUT, &DovelEventTaskPlayer::SetFadeOut);
    // Of the two `SetWaitFlag` overloads this is the one that takes a task, which respects an
    // early release. The one with a bool writes `isPause` outright.
    hook(EVENTTYPE::WAIT, &DovelEventTaskPlayer::SetWaitFlag);
    hook(EVENTTYPE::DELAY, &DovelEventTaskPlayer::SetDelayEvent);
    hook(EVENTTYPE::SET_ANIMATION, &DovelEventTaskPlayer::SetPlayAnimation);
    hook(EVENTTYPE::LOOKAT, &DovelEventTaskPlayer::SetLookAtTarget);
    hook(EVENTTYPE::CUSTOM, &DovelEventTaskPlayer::PlayCustomEvent);
    serve();
}

Routine DovelEventTaskPlayer::PlayEventTasks(bool usePauseTimer) {
    if (settings.startAfterTaskDelay) {
        co_await seconds(manager->taskDelay);
    } else {
        co_await nextFrame();
    }
    // Tasks already in the list are kept and played as they are. That is why `ChangeStep` empties
    // it before it plays another selection of scenes.
    if (eventTasks.empty()) eventTasks = manager->GetEventList();
    co_await playList(usePauseTimer);
}

void DovelEventTaskPlayer::SetPauseTimer(float delay) { lookAtPause(delay); }

Component& DovelEventTaskPlayer::loopHost() { return *manager; }

// A reference, so that the loop works on the manager's live flag and not on a copy taken at the
// start.
bool& DovelEventTaskPlayer::loopForcePause() { return manager->isForcePause; }

bool& DovelEventTaskPlayer::loopPause() { return manager->isPause; }

void DovelEventTaskPlayer::SetWaitFlag(bool flag) { manager->isPause = flag; }

void DovelEventTaskPlayer::FadeToBlack() { manager->fadeCtrl->SetFadeOut(); }

void DovelEventTaskPlayer::FadeFromBlack() { manager->fadeCtrl->SetFadeIn(); }

Routine DovelEventTaskPlayer::GetEvent(Shared<DovelEventTask> task) {
    // Read before `task` is moved into the call below.
    const EVENTTYPE kind = task->eventType;
    if (settings.logEveryTask) logInfo("eventType : " + enumName(kind));
    return dispatch(kind, std::move(task));
}

Routine DovelEventTaskPlayer::SetPlayAudioClip(Shared<DovelEventTask> task) {
    // Plays nothing, but still takes a second, so the script keeps a visible pace without its
    // audio.
    if (playEventOnly) {
        co_await seconds(1);
        co_await endOfFrame();
        co_return;
    }
    const String type = enumName(task->soundType);
    DovelLog::Log("[Task] SetPlayAudioClips : {0}_{1}", type, task->audioClipIndex);
    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    sound->PlaySound(task->soundType, task->audioClipIndex, task->delay);
    using AudioWait = TaskPlayerSettings::AudioWait;
    // For a 3 second clip, `ClipLength` waits 3.1 seconds. `AsTaskSays` waits 3.2 when the task
    // asks for it, since the 0.1 below is added, and just 0.1 when it doesn't. The task's `delay`
    // goes to `PlaySound` and isn't part of this wait.
    if (settings.audioWait == AudioWait::ClipLength ||
        (settings.audioWait == AudioWait::AsTaskSays && task->waitAudioPlaytime)) {
        co_await seconds(sound->GetClipLength(task->soundType, task->audioClipIndex) + 0.1f);
    }
    if (settings.audioWait != AudioWait::ClipLength) co_await seconds(0.1f);
    DovelLog::Log("[{0}_{1}] playback complete.", type, task->audioClipIndex);
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetStopAudio(Shared<DovelEventTask> task) {
    if (playEventOnly) {
        co_await seconds(settings.passStopAudioWait);
    } else {
        DovelLog::Log("[Task] SetStopAudio : {0}", enumName(task->soundType));
        DovelSoundManager::Get()->StopSound(task->soundType);
    }
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetShowUI(Shared<DovelEventTask>) {
    DovelLog::Log("[Task] SetShowUI");
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetInstantMove(Shared<DovelEventTask> task) {
    DovelLog::Log("[Task] SetInstantMove : " + enumName(task->npcType));
    co_await seconds(task->delay);
    // Looked up after the delay, so the object only has to be registered by then. An unknown name
    // moves nothing.
    if (const Ref<Node> object = DovelObjectManager::Get()->GetKavel(task->selectObjectName)) {
        object->setPosition(task->targetPosition);
    }
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetMoveBySpeed(Shared<DovelEventTask> task) {
    DovelLog::Log("[Task] SetMoveBySpeed : " + enumName(task->npcType));
    co_await seconds(task->delay);
    if (const Ref<Node> object = DovelObjectManager::Get()->GetKavel(task->selectObjectName)) {
        const Ref<DovelMoveCtrl> control = object->getOrAdd<DovelMoveCtrl>();
        // Started but not awaited: the script goes on after `post_delay` even if the object is
        // still moving. A task that must follow the arrival needs a `post_delay` that covers the
        // whole move.
        control->run(control->MoveToPosition(task));
    }
    co_await seconds(task->post_delay);
}

Routine DovelEventTaskPlayer::SetFadeInOutTransition(Shared<DovelEventTask>) {
    DovelLog::Log("[Task] SetFadeInOutTransition");
    FadeToBlack();
    // Each half gets 1.5 seconds, so the task takes about 3 before the overlay is hidden.
    co_await seconds(1.5f);
    FadeFromBlack();
    co_await seconds(1.5f);
    manager->fadeCtrl->node().hide();
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetFadeIn(Shared<DovelEventTask>) {
    // An earlier fade may have left the overlay hidden, so it is shown before it fades.
    manager->fadeCtrl->node().show();
    FadeFromBlack();
    co_await seconds(1.5f);
    manager->fadeCtrl->node().hide();
}

Routine DovelEventTaskPlayer::SetFadeOut(Shared<DovelEventTask>) {
    manager->fadeCtrl->node().show();
    FadeToBlack();
    co_await seconds(1.5f);
    // With the setting on, the overlay stays in place after the fade until something else hides
    // it, such as a later `FADE_IN` task.
    if (!settings.fadeOutKeepsOverlay) manager->fadeCtrl->node().hide();
}

Routine DovelEventTaskPlayer::SetWaitFlag(Shared<DovelEventTask>) {
    DovelLog::Log("[Task] SetWaitFlag");
    // This sets the pause or uses up an early release; the routine itself ends with the frame. The
    // holding is left to the loop that reads `isPause`.
    manager->WaitForPupil();
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetDelayEvent(Shared<DovelEventTask> task) {
    // Skips `DELAY` tasks only. The delays inside move tasks still run, and so do those from
    // `delayTask`, which are custom routines.
    if (settings.ignoreDelay) co_return;
    co_await seconds(task->delay);
}

Routine DovelEventTaskPlayer::SetPlayAnimation(Shared<DovelEventTask> task) {
    DovelLog::Log("[Task] SetCharAnimation : " + task->selectObjectName);
    DovelLog::Log("[Task] ㄴ Ani parm  : " + enumName(task->aniParamType));
    DovelLog::Log("[Task] ㄴ Ani type  : " + task->aniName);
    const Ref<Node> object = DovelObjectManager::Get()->GetKavel(task->selectObjectName);
    if (const Ref<Animator> animator = object ? object->get<Animator>() : Ref<Animator>()) {
        animator->setEnabled(true);
        // Comes before the parameter is set, because a rebind afterwards could reset the new
        // value.
        if (settings.rebindBeforeAnimation) animator->rebind();
        animator->speed = task->speed;
        // `aniName` is the name of an animator parameter here, and the type picks which of the
        // task's values goes into it. A trigger has no value.
        switch (task->aniParamType) {
            case DovelEnum::ANI_PARAM_TYPE::FLOAT: animator->setFloat(task->aniName, task->ani_value_float); break;
            case DovelEnum::ANI_PARAM_TYPE::INT: animator->setInt(task->aniName, task->ani_value_int); break;
            case DovelEnum::ANI_PARAM_TYPE::BOOL: animator->setBool(task->aniName, task->ani_value_bool); break;
            case DovelEnum::ANI_PARAM_TYPE::TRIGGER: animator->setTrigger(task->aniName); break;
        }
    }
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetLookAtTarget(Shared<DovelEventTask> task) {
    co_await seconds(0.1f);
    DovelLog::Log("[Task] SetLookAtTarget : " + task->selectObjectName + " / target : " + task->targetObjectName);
    const Ref<DovelObjectManager> registry = DovelObjectManager::Get();
    if (const Ref<Node> object = registry->GetKavel(task->selectObjectName)) {
        const Ref<DovelMoveCtrl> control = object->getOrAdd<DovelMoveCtrl>();
        control->logLookAt = settings.logLookAt;
        // A target name wins over `targetTransform`. If that name isn't registered there is no
        // fallback, and the object isn't turned.
        const Ref<Node> target =
            task->targetObjectName.empty() ? task->targetTransform : registry->GetKavel(task->targetObjectName);
        if (target) control->SetLookAt(target, task->rotateSmooth);
    }
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::PlayCustomEvent(Shared<DovelEventTask> task) {
    if (!task->customEvent) co_return;
    // The routine is moved out of the task, so it can run only once and the lists have to be built
    // again for a replay. It runs on the manager, whose routines `ChangeStep` stops, and it is
    // awaited, so the next task starts after it ends.
    co_await manager->run(std::move(task->customEvent));
}

}  // namespace vq::app::event_task
