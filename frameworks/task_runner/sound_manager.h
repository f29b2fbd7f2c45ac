#pragma once

#include "frameworks/task_runner/registry.h"

namespace vq::app::task_runner {

enum class SOUND_TYPE { VOICE, SE, BGM };

/// Narration, effects and music on a channel each. A play answers the seconds until its clip ends.
class SoundManager : public Singleton<SoundManager> {
public:
    struct SoundVolume {
        float Voice = 1;
        float SE = 1;
        float BGM = 1;
        VQ_EXPOSE(SoundVolume, Voice, SE, BGM)
    };

    SoundVolume volume;
    List<Shared<AudioClip>> m_Voice;
    List<Shared<AudioClip>> m_SE;
    List<Shared<AudioClip>> m_BGM;

    /// 0 when nothing was played. A position outside the kind's list is the caller's fault.
    float PlaySound(SOUND_TYPE InType, int InIndex, float InDelay);
    /// Blanks around either name do not count; a name no clip bears is logged.
    float PlaySoundByClipName(SOUND_TYPE InType, const String& InClipName, float InDelay);
    void StopSound(SOUND_TYPE InType);
    float GetClipLength(SOUND_TYPE InType, int InIndex);

    Ref<AudioSource> channel(SOUND_TYPE type) const;

protected:
    void wake() override;

private:
    List<Shared<AudioClip>>* clipsOf(SOUND_TYPE type);

    List<Ref<AudioSource>> m_Channels;

    VQ_EXPOSE(SoundManager, volume, m_Voice, m_SE, m_BGM)
};

/// A clip's name without its folders.
String clipName(const AudioClip& clip);

}  // namespace vq::app::task_runner
