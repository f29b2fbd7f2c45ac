#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::m210001006 {

using namespace marker_kit;

enum class Temperature { t20, t40, t60, t80 };

/// The air at four temperatures: each step cross-fades the scene and the particles, changes the heater's picture, moves
/// the mercury and the dial, and then shows the reached temperature's label.
class m210001006_ContentManager : public Component {
public:
    Temperature temperature = Temperature::t20;
    float LateTime = 1;  ///< seconds of the mercury's and the dial's movement
    Ref<Animator> ContentAnimator;
    List<String> Clips;  ///< by temperature
    Ref<Animator> AirParticles;
    List<String> AirParticleAnim;  ///< by temperature
    Shared<Material> InductionMat;
    List<Shared<Texture>> Inductions;  ///< by temperature
    Ref<Node> Mercury;                 ///< its local y scale is the reading
    List<float> MercuryScale;          ///< by temperature
    Ref<Node> Dial;
    List<Ref<Node>> Greeds;  ///< the dial's world rotation by temperature
    Event<> MercuryFinishEvents;
    Nodes ValueText;  ///< by temperature
    Ref<Node> GraphButton;
    List<Ref<Collider2D>> cols;  ///< off while the temperature changes
    Nodes Btns;                  ///< hidden once it has changed

    void TemperatureUp();
    void TemperatureDown();
    void Init() { run(transition()); }
    void setTemperature(Temperature value) { temperature = value; }
    void ShowValueText() { ValueText[index()]->show(); }

private:
    void start() override { Init(); }
    int index() const { return static_cast<int>(temperature); }
    Routine transition();

    VQ_EXPOSE(m210001006_ContentManager, temperature, LateTime, ContentAnimator, Clips, AirParticles, AirParticleAnim,
              InductionMat, Inductions, Mercury, MercuryScale, Dial, Greeds, MercuryFinishEvents, ValueText,
              GraphButton, cols, Btns, TemperatureUp, TemperatureDown, Init, setTemperature, ShowValueText)
};

/// One button that does what the current temperature's runner says.
class m210001006_manager_G : public Component {
public:
    Ref<m210001006_ContentManager> m_targetm210001006Manager;
    Ref<C_Event_Runner_k> m_eventrunnert20, m_eventrunnert40, m_eventrunnert60, m_eventrunnert80;

    void OnClick();

    VQ_EXPOSE(m210001006_manager_G, m_targetm210001006Manager, m_eventrunnert20, m_eventrunnert40, m_eventrunnert60,
              m_eventrunnert80, OnClick)
};

class VidepPlayerControl_m210001006 : public Component {
public:
    Ref<VideoPlayer> _videoPlayer;

    void PlayVideo() { _videoPlayer->play(); }
    void PauseVideo() { _videoPlayer->pause(); }
    void StopVideo() { _videoPlayer->stop(); }

    VQ_EXPOSE(VidepPlayerControl_m210001006, _videoPlayer, PlayVideo, PauseVideo, StopVideo)
};

/// Runs its events each time the video reaches its end.
class VideoPlayerPlayer_StopEvent_m210001006 : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    Event<> events;

    void VideoStopEvent(Ref<VideoPlayer>) { events(); }

private:
    void start() override { videoPlayer->ended.add({this, &VideoPlayerPlayer_StopEvent_m210001006::VideoStopEvent}); }
    void onDestroy() override {
        if (videoPlayer) videoPlayer->ended.removeAll(this);
    }

    VQ_EXPOSE(VideoPlayerPlayer_StopEvent_m210001006, videoPlayer, events)
};

class AnimCrossFade_m210001006 : public Component {
public:
    Ref<Animator> animator;
    List<String> clipName;
    float duration = 2;  ///< a share of the state's length

    void ChangeAnimClip_CrossFade(int clipNameIndex) { animator->crossFade(clipName[clipNameIndex], duration); }

    VQ_EXPOSE(AnimCrossFade_m210001006, animator, clipName, duration, ChangeAnimClip_CrossFade)
};

/// Switches a widget on and off until `isEnable` is cleared, and leaves it off then.
class blinkAnim_m210001006 : public Component {
public:
    float blink_time = 0.6f;
    Ref<Graphic> _uiWidget;
    bool isEnable = true;

private:
    void start() override { run(blink(blink_time)); }
    Routine blink(float period);

    VQ_EXPOSE(blinkAnim_m210001006, blink_time, _uiWidget, isEnable)
};

class NarrSoundControll_m210001006 : public Component {
public:
    List<Ref<AudioSource>> audio_source_array;

    void AudioPlay() {
        for (Ref<AudioSource> source : audio_source_array) source->play();
    }
    void AudioStop() {
        for (Ref<AudioSource> source : audio_source_array) source->stop();
    }

    VQ_EXPOSE(NarrSoundControll_m210001006, audio_source_array, AudioPlay, AudioStop)
};

}  // namespace vq::app::m210001006
