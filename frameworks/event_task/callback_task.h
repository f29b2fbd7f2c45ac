#pragma once

#include "engine/engine.h"
#include "frameworks/event_task/task_loop.h"

/// The earlier form of the task record, in the lessons whose tasks show popups by name and call back when they are
/// done.
namespace vq::app::event_task::callback_tasks {

struct DovelEnum {
    enum class PROJECT_TYPE { AR };
    enum class GAME_STEP_TYPE {
        GAME_STEP1 = 1,
        GAME_STEP2,
        GAME_STEP3,
        GAME_STEP4,
        GAME_STEP5,
        GAME_STEP6,
        GAME_STEP7,
        GAME_STEP8,
        GAME_STEP_MAX = GAME_STEP8
    };
    enum class EVENTTYPE { FULL_PLAY_AUDIO, PLAY_AUDIO, STOP_AUDIO, SHOW_UI, HIDE_UI, DELAY, CUSTOM };
    enum class SOUND_TYPE { MAIN, FX, AMBIENT };
};

/// A task that names a popup, a clip or a pause, with the callback that its end calls.
class DovelEventTask : public Object {
public:
    using EVENTTYPE = DovelEnum::EVENTTYPE;
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;

    /// Show, hide, stop and custom tasks call it.
    Callback<> OnCallback;
    /// Audio tasks call it with the clip's playing time.
    Callback<float> OnCallback_OneParam;

    /// For `SHOW_UI` and `HIDE_UI`.
    DovelEventTask(EVENTTYPE InEventType, String InPopupName, Callback<> InOnCallback = {})
        : OnCallback(std::move(InOnCallback)), eventType_(InEventType), popupName_(std::move(InPopupName)) {}
    /// For the audio kinds: the clip starts `InPostDelay` seconds after the task begins.
    DovelEventTask(EVENTTYPE InEventType, SOUND_TYPE InSoundType, int InAudioClipIndex,
                   Callback<float> InOnCallback = {}, float InPostDelay = 0.2f)
        : OnCallback_OneParam(std::move(InOnCallback)),
          eventType_(InEventType),
          soundType_(InSoundType),
          audioClipIndex_(InAudioClipIndex),
          postDelay_(InPostDelay) {}
    /// For `DELAY`.
    DovelEventTask(EVENTTYPE InEventType, float InDelay) : eventType_(InEventType), delay_(InDelay) {}
    /// For `CUSTOM`.
    explicit DovelEventTask(EVENTTYPE InEventType, Callback<> InOnCallback = {})
        : OnCallback(std::move(InOnCallback)), eventType_(InEventType) {}

    EVENTTYPE EventType() const { return eventType_; }
    const String& PopupName() const { return popupName_; }
    SOUND_TYPE SoundType() const { return soundType_; }
    int AudioClipIndex() const { return audioClipIndex_; }
    float PostDelay() const { return postDelay_; }  ///< seconds
    float Delay() const { return delay_; }          ///< seconds

private:
    EVENTTYPE eventType_;
    String popupName_;
    SOUND_TYPE soundType_ = SOUND_TYPE::MAIN;
    int audioClipIndex_ = 0;
    float postDelay_ = 0;
    float delay_ = 0;
};

}  // namespace vq::app::event_task::callback_tasks

namespace vq::app::event_task::callback_tasks {

using CallbackTaskList = List<Shared<DovelEventTask>>;

/// The flags the player reads between tasks, kept by the lesson's game manager.
struct PlayerFlags {
    /// Holds the player before its next task until cleared.
    bool IsForcePause = true;
    /// Set by a timed pause; the pause timer clears it.
    bool IsPause = false;
};

/// Plays a list of the earlier task records one at a time, on the routines of the manager that owns it, so that
/// stopping those stops it. Between tasks it holds while the forced pause, then the pause, is set. The handlers are a
/// class-wide table, so the player made last serves.
class DovelEventTaskPlayer
    : public TaskLoop<DovelEventTaskPlayer, DovelEventTask, static_cast<int>(DovelEnum::EVENTTYPE::CUSTOM) + 1> {
public:
    using EVENTTYPE = DovelEnum::EVENTTYPE;
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;

    Ref<Component> m_Manager;
    PlayerFlags* flags = nullptr;
    float PauseDelay = 0;  ///< seconds of the timed pause
    CallbackTaskList TaskList;
    float m_PausedTime = 0;  ///< game time at which the timed pause began; 0 when none

    DovelEventTaskPlayer(Ref<Component> InManager, PlayerFlags* InFlags);

    void InitDelegate();
    /// An empty list ends at once.
    Routine PlayEventTasks(bool InUsePauseTimer = false);
    void SetPauseTimer(float InPauseDelay);
    Routine GetEvent(Shared<DovelEventTask> InTask);

    /// Plays the channel's clip after `delay` seconds: its length plus the delay, or 0 when there is no source or no
    /// such clip.
    static float PlaySound(SOUND_TYPE type, int index, float delay);
    static void StopSound(SOUND_TYPE type);

    Routine SetFullPlayAudioClip(Shared<DovelEventTask> InTask);
    Routine SetPlayAudioClip(Shared<DovelEventTask> InTask);
    Routine SetStopAudio(Shared<DovelEventTask> InTask);
    Routine SetShowUI(Shared<DovelEventTask> InTask);
    Routine SetHideUI(Shared<DovelEventTask> InTask);
    Routine SetDelay(Shared<DovelEventTask> InTask);
    Routine PlayCustomEvent(Shared<DovelEventTask> InTask);

    Component& loopHost() { return *m_Manager; }
    CallbackTaskList& loopTasks() { return TaskList; }
    bool& loopForcePause() { return flags->IsForcePause; }
    bool& loopPause() { return flags->IsPause; }
    float& loopPauseDelay() { return PauseDelay; }
    float& loopPausedTime() { return m_PausedTime; }
};

}  // namespace vq::app::event_task::callback_tasks
