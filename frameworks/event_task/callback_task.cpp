/*
 * Carries out the earlier task records, with one handler for each kind of task. InitDelegate
 * enters the handlers in the table, and GetEvent picks one by the task's kind. Each handler does
 * its work, makes the task's callback if that kind has one, and waits for the end of the frame
 * before the list goes on. A delay is not waited out in its handler but left to the pause flag
 * that the loop reads between tasks.
 */
#include "frameworks/event_task/callback_task.h"

#include "frameworks/event_task/services.h"
#include "frameworks/task_runner/popups.h"

namespace vq::app::event_task::callback_tasks {

namespace {

// Maps by name, so the two enums needn't list their values in the same order. Other values fall
// back to MAIN.
event_task::DovelEnum::SOUND_TYPE channelOf(DovelEnum::SOUND_TYPE type) {
    switch (type) {
        case DovelEnum::SOUND_TYPE::FX: return event_task::DovelEnum::SOUND_TYPE::FX;
        case DovelEnum::SOUND_TYPE::AMBIENT: return event_task::DovelEnum::SOUND_TYPE::AMBIENT;
        default: return event_task::DovelEnum::SOUND_TYPE::MAIN;
    }
}

}  // namespace

// InFlags is kept as a plain pointer and not owned, so it must outlive the player.
DovelEventTaskPlayer::DovelEventTaskPlayer(Ref<Component> InManager, PlayerFlags* InFlags)
    : m_Manager(InManager), flags(InFlags) {
    InitDelegate();
}

void DovelEventTaskPlayer::InitDelegate() {
    hook(EVENTTYPE::FULL_PLAY_AUDIO, &DovelEventTaskPlayer::SetFullPlayAudioClip);
    hook(EVENTTYPE::PLAY_AUDIO, &DovelEventTaskPlayer::SetPlayAudioClip);
    hook(EVENTTYPE::STOP_AUDIO, &DovelEventTaskPlayer::SetStopAudio);
    hook(EVENTTYPE::SHOW_UI, &DovelEventTaskPlayer::SetShowUI);
    hook(EVENTTYPE::HIDE_UI, &DovelEventTaskPlayer::SetHideUI);
    hook(EVENTTYPE::DELAY, &DovelEventTaskPlayer::SetDelay);
    hook(EVENTTYPE::CUSTOM, &DovelEventTaskPlayer::PlayCustomEvent);
    serve();
}

Routine DovelEventTaskPlayer::PlayEventTasks(bool InUsePauseTimer) { return playList(InUsePauseTimer); }

void DovelEventTaskPlayer::SetPauseTimer(float InPauseDelay) { lookAtPause(InPauseDelay); }

Routine DovelEventTaskPlayer::GetEvent(Shared<DovelEventTask> InTask) {
    // Read before the call below: within one call, the move could empty InTask before its kind is
    // read.
    const EVENTTYPE kind = InTask->EventType();
    return dispatch(kind, std::move(InTask));
}

float DovelEventTaskPlayer::PlaySound(SOUND_TYPE type, int index, float delay) {
    const Ref<DovelSoundManager> sound = DovelSoundManager::Get();
    const auto channel = channelOf(type);
    if (!sound->source(channel)) return 0;
    const float length = sound->GetClipLength(channel, index);
    sound->PlaySound(channel, index, delay);
    // A clip of 3 seconds with a delay of 0.2 gives 3.2. With no length the delay is dropped too,
    // so callers see a plain 0.
    return length > 0 ? length + delay : 0;
}

void DovelEventTaskPlayer::StopSound(SOUND_TYPE type) { DovelSoundManager::Get()->StopSound(channelOf(type)); }

Routine DovelEventTaskPlayer::SetFullPlayAudioClip(Shared<DovelEventTask> InTask) {
    const String type = enumName(InTask->SoundType());
    DovelLog::Log("[Task] PlayAudioClip SoundType({0}), ClipIndex({1})", type, InTask->AudioClipIndex());
    const float t = PlaySound(InTask->SoundType(), InTask->AudioClipIndex(), InTask->PostDelay());
    // Waits out the delay and the clip, plus a margin: 3.2 becomes 3.3 seconds. When nothing can
    // play, t is 0 and the list goes on after 0.1 seconds.
    co_await seconds(t + 0.1f);
    // Gets the time with the start delay included but without the margin, here 3.2.
    if (InTask->OnCallback_OneParam) InTask->OnCallback_OneParam(t);
    DovelLog::Log("[{0}_{1}] playback complete.", type, InTask->AudioClipIndex());
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetPlayAudioClip(Shared<DovelEventTask> InTask) {
    DovelLog::Log("[Task] PlayAudioClip SoundType({0}), ClipIndex({1})", enumName(InTask->SoundType()),
                  InTask->AudioClipIndex());
    const float t = PlaySound(InTask->SoundType(), InTask->AudioClipIndex(), InTask->PostDelay());
    // Called as the clip is started, not when it is over; the task then lasts only to the end of
    // the frame.
    if (InTask->OnCallback_OneParam) InTask->OnCallback_OneParam(t);
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetStopAudio(Shared<DovelEventTask> InTask) {
    StopSound(InTask->SoundType());
    if (InTask->OnCallback) InTask->OnCallback();
    DovelLog::Log("[Task] StopAudio({0})", enumName(InTask->SoundType()));
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetShowUI(Shared<DovelEventTask> InTask) {
    task_runner::PopupManager::Instance()->ShowPopup(make<task_runner::PopupRequest>(InTask->PopupName(), 0));
    // Follows the request at once and doesn't wait for the popup to be closed.
    if (InTask->OnCallback) InTask->OnCallback();
    DovelLog::Log("[Task] ShowUI({0})", InTask->PopupName());
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetHideUI(Shared<DovelEventTask> InTask) {
    const Shared<task_runner::PopupState> state =
        task_runner::PopupManager::Instance()->GetPopupState(InTask->PopupName());
    // A popup that has no state or no asset is left alone, and the callback still runs.
    if (state && state->AssetExists()) state->PopupController->Close();
    if (InTask->OnCallback) InTask->OnCallback();
    DovelLog::Log("[Task] HideUI({0})", InTask->PopupName());
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::SetDelay(Shared<DovelEventTask> InTask) {
    // Only sets the pause up. The handler ends with the frame, and the loop then holds the next
    // task until the flag is cleared.
    flags->IsPause = true;
    PauseDelay = InTask->Delay();
    co_await endOfFrame();
}

Routine DovelEventTaskPlayer::PlayCustomEvent(Shared<DovelEventTask> InTask) {
    if (InTask->OnCallback) InTask->OnCallback();
    co_await endOfFrame();
}

}  // namespace vq::app::event_task::callback_tasks
