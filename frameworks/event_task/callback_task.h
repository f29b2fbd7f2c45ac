#pragma once

#include "engine/engine.h"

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
