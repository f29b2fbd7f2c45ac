#pragma once

#include "frameworks/event_task/services.h"
#include "frameworks/event_task/task_loop.h"

namespace vq::app::event_task {

class DovelGameManager;

/// Where the lessons told with the player differ. The defaults are those of the first lessons.
struct TaskPlayerSettings {
    enum class AudioWait {
        AsTaskSays,  ///< 0.1 s; with `waitAudioPlaytime` the clip's length + 0.1 s, then 0.1 s more
        Short,       ///< 0.1 s, whatever the task says
        ClipLength,  ///< the clip's length + 0.1 s, whatever the task says
    };

    /// A list starts after the game manager's `taskDelay`; else on the next frame.
    bool startAfterTaskDelay = true;
    AudioWait audioWait = AudioWait::AsTaskSays;
    /// A fade out leaves the screen black until the next fade; else the overlay goes once the fade is over.
    bool fadeOutKeepsOverlay = true;
    /// Writes "eventType : " and the kind of every task reached to the engine log, whatever `showLog` says.
    bool logEveryTask = false;
    /// Delay tasks end at once: such scripts wait with routines of their own.
    bool ignoreDelay = false;
    /// An animation task first puts the animator back to its default state.
    bool rebindBeforeAnimation = false;
    /// A look-at task's move control logs ">>> SetLookAt".
    bool logLookAt = true;
    /// Seconds that a stop-audio task takes in pass mode, before its last frame.
    float passStopAudioWait = 1;
};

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
    TaskPlayerSettings settings;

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
