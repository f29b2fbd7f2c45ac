#pragma once

#include "frameworks/marker_kit/markers/handlers.h"
#include "frameworks/marker_kit/popups/page_popup.h"
#include "frameworks/marker_kit/script/scene_events.h"
#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::scripted_lesson {

using AudioSources = List<Ref<AudioSource>>;

/// The one component that runs a marker lesson's whole flow. The content starts when the marker is first found; losing
/// it neither pauses nor resets anything.
class ScriptedManager : public Component {
public:
    Ref<marker_kit::TrackableEventRunner_O> TrackableEventRunner;
    AudioSources EffectAudioSounds;

    virtual void SetMuteBgmEffects(bool mute) { setMuted(EffectAudioSounds, mute); }
    virtual void SetMuteNarrations(bool /*mute*/) {}

protected:
    /// Call it after the lesson's own subscriptions.
    void wake() override { TrackableEventRunner->OnTrackEvent += {this, &ScriptedManager::OnTrackEvent}; }

    /// Does nothing the second time.
    virtual void ContentStart() = 0;

    /// Calls `operation` with its index whenever one of the sources raises that event, or calls that callback.
    template <class Source, class EventOf, class Self>
    void subscribeEach(const List<Ref<Source>>& sources, EventOf eventOf, void (Self::*operation)(int)) {
        for (int index = 0; index < sources.size(); ++index) {
            const auto listener = [this, operation, index] { (static_cast<Self*>(this)->*operation)(index); };
            auto& notice = (*sources[index]).*eventOf;
            if constexpr (requires { notice += listener; }) {
                notice += listener;
            } else {
                notice = listener;
            }
        }
    }

    static void setMuted(const AudioSources& sources, bool mute) {
        for (const Ref<AudioSource> source : sources) {
            if (source) source->mute = mute;
        }
    }

    bool isStarted = false;

private:
    void OnTrackEvent() {
        if (TrackableEventRunner->m_bTargetDetected) ContentStart();
    }

    VQ_EXPOSE(ScriptedManager, TrackableEventRunner, EffectAudioSounds, SetMuteBgmEffects, SetMuteNarrations)
};

}  // namespace vq::app::scripted_lesson
