#pragma once

#include "frameworks/event_task/services.h"
#include "frameworks/event_task/task_loop.h"

namespace vq::app::event_task {

class DovelGameManager;

/// Plays a task list from the first task to the last, one at a time, on the game manager's routines, so that stopping
/// those stops it. Between tasks it holds while the manager's forced pause, then its pause, is set.
class DovelEventTaskPlayer
    : public TaskLoop<DovelEventTaskPlayer, DovelEventTask, static_cast<int>(DovelEnum::EVENTTYPE::CUSTOM) + 1> {
public:
    using EVENTTYPE = DovelEnum::EVENTTYPE;

    Ref<DovelGameManager> manager;
    /// Audio tasks play nothing and take a second.
    bool playEventOnly = false;
    bool isVRMode = false;
    float pauseDelay = 0;  ///< seconds of a timed pause
    EventList eventTasks;
    float pausedTime = 0;  ///< game time at which the timed pause began; 0 when none

    DovelEventTaskPlayer(Ref<DovelGameManager> m, bool play_event_only);

    void InitDelegate();
    Routine PlayEventTasks(bool usePauseTimer = false);
    /// One look of the timed pause: clears the pause once it has lasted longer than `pauseDelay`.
    void SetPauseTimer(float pauseDelay);
    void SetWaitFlag(bool flag);
    void FadeToBlack();
    void FadeFromBlack();
    /// The routine of one task, through the table; a kind without a handler ends at once.
    Routine GetEvent(Shared<DovelEventTask> task);

    Routine SetPlayAudioClip(Shared<DovelEventTask> task);
    Routine SetStopAudio(Shared<DovelEventTask> task);
    Routine SetShowUI(Shared<DovelEventTask> task);
    Routine SetInstantMove(Shared<DovelEventTask> task);
    Routine SetMoveBySpeed(Shared<DovelEventTask> task);
    Routine SetFadeInOutTransition(Shared<DovelEventTask> task);
    Routine SetFadeIn(Shared<DovelEventTask> task);
    /// Leaves the screen black until a later fade.
    Routine SetFadeOut(Shared<DovelEventTask> task);
    Routine SetWaitFlag(Shared<DovelEventTask> task);
    Routine SetDelayEvent(Shared<DovelEventTask> task);
    Routine SetPlayAnimation(Shared<DovelEventTask> task);
    Routine SetLookAtTarget(Shared<DovelEventTask> task);
    Routine PlayCustomEvent(Shared<DovelEventTask> task);

    Component& loopHost();
    EventList& loopTasks() { return eventTasks; }
    bool& loopForcePause();
    bool& loopPause();
    float& loopPauseDelay() { return pauseDelay; }
    float& loopPausedTime() { return pausedTime; }
};

}  // namespace vq::app::event_task
