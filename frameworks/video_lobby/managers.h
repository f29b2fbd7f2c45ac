#pragma once

#include "common/media/screen_capture.h"
#include "frameworks/state_lesson/accelerometer.h"
#include "frameworks/state_lesson/state_lesson.h"

/// The toolkit of the 360-video lobby lessons. Its managers are those of the state-machine lessons, with these
/// differences.
namespace vq::app::video_lobby {

using state_lesson::Accelerometer;
using state_lesson::AnimationControl;
using state_lesson::Button_Extension;
using state_lesson::Singleton;

/// A narration's callback comes after its length in whole seconds, so up to a second early. The narration can be muted;
/// with `switchesVolume` only until it ends or stops.
class SoundManager : public Singleton<SoundManager, state_lesson::SoundManager> {
public:
    bool switchesVolume = false;

    SoundManager() {
        finishDelay = 0;
        countsWholeSeconds = true;
    }

    void StopSound() override {
        logInfo("*** [ SoundManager ] StopSound ");
        if (switchesVolume) VolumeOn();
        state_lesson::SoundManager::StopSound();
    }
    void VolumeOn() { setVolume(1); }
    void VolumeOff() { setVolume(0); }
    bool IsVolumeOn() const { return _isVolumeOn; }
    /// Pauses the narration that plays, else plays it on. Its callback keeps its time.
    void PauseNPlaySound() {
        logInfo("*** [ SoundManager ] Pause ");
        if (!audioSource) return;
        audioSource->isPlaying() ? audioSource->pause() : audioSource->play();
    }
    void PlayClickEffect() { PlayEffect("Sound_EF_Click"); }
    /// Seconds, as a narration's callback counts them; 0 for a missing clip.
    float GetClipTime(const String& clipName, Sound_Type type) const {
        return state_lesson::SoundManager::GetClipTime(GetAudioClip(clipName, type));
    }

protected:
    void OnPlayFinished() override {
        if (switchesVolume) VolumeOn();
        state_lesson::SoundManager::OnPlayFinished();
    }

private:
    void setVolume(float volume) {
        _isVolumeOn = volume > 0;
        if (audioSource) audioSource->volume = volume;
    }

    bool _isVolumeOn = true;

    VQ_EXPOSE(SoundManager, switchesVolume, VolumeOn, VolumeOff, PlayClickEffect, PauseNPlaySound)
};

/// The exit of the VR lessons: the same rule, with log lines of its own.
class ExitController : public Singleton<ExitController, state_lesson::ExitController> {
public:
    void InitExit() override {
        logInfo("*** [Exit] InitExit");
        state_lesson::ExitController::InitExit();
    }
    void ApplicationExit() override;

    VQ_EXPOSE(ExitController)
};

class Timer : public Singleton<Timer, state_lesson::Timer> {
public:
    Timer() { refusesEmptyCallback = true; }

    VQ_EXPOSE(Timer)
};

class Action : public Singleton<Action, state_lesson::Action> {
public:
    void MoveToWorld(Ref<Node> target, float duration, Vec3 position, Callback<> callback = {}) {
        tween::move(target, position, duration).onComplete(callback);
    }

    VQ_EXPOSE(Action)
};

class ScreenCapture : public ScreenCaptureButton {
    VQ_EXPOSE(ScreenCapture)
};

/// Glows red from its start on, whether or not it takes presses.
class ObjectTouch : public state_lesson::ObjectTouch {
public:
    ObjectTouch() {
        tarGetColor = Color::red;
        glowsAlpha = glowsBeforePress = keepsColorAtRunGlow = true;
        glowNeedsButton = false;
    }

private:
    void start() override { RunGlow(); }

    VQ_EXPOSE(ObjectTouch)
};

}  // namespace vq::app::video_lobby
