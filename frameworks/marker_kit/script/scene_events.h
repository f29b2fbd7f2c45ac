#pragma once

#include "frameworks/marker_kit/script/scripted_scene.h"

namespace vq::app::marker_kit {

/// Narration. The parameter is an index into `AudioClips`; any other text only stops the running clip.
class Scene_Event_Audio_O : public ISceneEvent_O {
public:
    Ref<vq::AudioSource> AudioSource;
    List<Shared<AudioClip>> AudioClips;
    bool isPlaying = false, isPause = false;

    void StartEvent(String str) override;
    void PauseEvent() override;
    void UnPauseEvent() override;
    void StopEvent() override;
    void SetMute(bool mute) { AudioSource->mute = mute; }
    /// The first clip of that name and its index; none and -1 if there is none.
    int GetIndexAudioClip(const String& str, Shared<AudioClip>& clip) const;

private:
    void update() override {
        if (isPlaying && !isPause && !AudioSource->isPlaying()) StopEvent();
    }

    VQ_EXPOSE(Scene_Event_Audio_O, AudioClips, AudioSource, SetMute)
};

/// The parameter is a trigger of its node's animator. It starts and ends as the state listeners beside it report.
class Scene_Event_Animator_O : public ISceneEvent_O {
public:
    void StartEvent(String str) override {
        if (!str.empty()) animator()->setTrigger(str);
    }
    void PauseEvent() override { animator()->setEnabled(false); }
    void UnPauseEvent() override { animator()->setEnabled(true); }
    void OnStateEnterEvent() { OnEventStart(); }
    void OnStateExitEvent() { OnEventEnd(); }

private:
    Ref<Animator> animator() const { return node().get<Animator>(); }

    VQ_EXPOSE(Scene_Event_Animator_O, OnStateEnterEvent, OnStateExitEvent)
};

/// Opens and closes its node. The colliders of the tweens' nodes work only once their entrance is over.
class Scene_Event_Popup_O : public ISceneEvent_O {
public:
    Shared<AudioClip> OpenSoundClip, CloseSoundClip;
    List<Ref<LegacyTweener>> Tweens;

    void StartEvent(String str) override;
    void StopEvent() override;

private:
    void wake() override;
    void resetTweens();
    static void PlaySoundClip(Shared<AudioClip> clip);

    VQ_EXPOSE(Scene_Event_Popup_O, Tweens, OpenSoundClip, CloseSoundClip)
};

/// Types the parameter, a character at a time. A pause does not hold it.
class Scene_Event_Text_O : public ISceneEvent_O {
public:
    Ref<vq::Text> Text;
    float TypingTime = 0.1f;  ///< seconds a character
    float WaitTime = 2;       ///< seconds that a script may leave the typed line standing

    void StartEvent(String str) override;
    void StopEvent() override;

private:
    Routine TypingText(String fullText);

    bool isPlaying = false;

    VQ_EXPOSE(Scene_Event_Text_O, Text, TypingTime, WaitTime)
};

/// What the state messages tell of an animator's state.
struct AnimationStateInfo {
    String name;
    float length = 0;  ///< seconds
    float normalizedTime = 0;

    bool IsName(StringView other) const { return name == other; }

    VQ_EXPOSE(AnimationStateInfo, name, length, normalizedTime)
};

/// Sends its animator's node a message about some of its states.
class AnimationStateListener : public Component, public AnimatorHandler {
public:
    List<String> states;  ///< empty: all

protected:
    void report(StringView message, const AnimatorState& state);

    VQ_EXPOSE(AnimationStateListener, states)
};

class AnimationStateEnterListener : public AnimationStateListener {
    void onStateEnter(Animator&, const AnimatorState& state, int) override { report("OnStateEnterEvent", state); }

    VQ_EXPOSE(AnimationStateEnterListener)
};

class AnimationStateExitListener : public AnimationStateListener {
    void onStateExit(Animator&, const AnimatorState& state, int) override { report("OnStateExitEvent", state); }

    VQ_EXPOSE(AnimationStateExitListener)
};

/// These two pass the listeners' messages on to lesson code.
class AnimationStateEnterNotifier : public Component {
public:
    Callback<AnimationStateInfo> OnEnterStateEvent;

    void OnStateEnterEvent(AnimationStateInfo state) { OnEnterStateEvent(state); }

    VQ_EXPOSE(AnimationStateEnterNotifier, OnStateEnterEvent)
};

class AnimationStateExitNotifier : public Component {
public:
    Callback<AnimationStateInfo> OnExitStateEvent;

    void OnStateExitEvent(AnimationStateInfo state) { OnExitStateEvent(state); }

    VQ_EXPOSE(AnimationStateExitNotifier, OnStateExitEvent)
};

}  // namespace vq::app::marker_kit
