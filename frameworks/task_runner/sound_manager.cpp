/*
 * Plays clips on one audio source per sound type and answers how long the caller has to wait for
 * them. wake() adds the sources in the enum's order, and channel() relies on that order because it
 * indexes the list with the type's number. Both play calls end in PlaySound, so a clip found by
 * name behaves like one chosen by position.
 */
#include "frameworks/task_runner/sound_manager.h"

namespace vq::app::task_runner {

// "Sounds/FX_Touch" gives "FX_Touch"; a name without a slash comes back unchanged.
String clipName(const AudioClip& clip) {
    const String& name = clip.name();
    const int slash = lastIndexOf(name, "/");
    return slash < 0 ? name : name.substr(slash + 1);
}

void SoundManager::wake() {
    const float volumes[] = {volume.Voice, volume.SE, volume.BGM};
    for (float each : volumes) {
        const Ref<AudioSource> source = node().add<AudioSource>();
        source->volume = each;
        m_Channels.add(source);
    }
}

List<Shared<AudioClip>>* SoundManager::clipsOf(SOUND_TYPE type) {
    switch (type) {
        case SOUND_TYPE::VOICE: return &m_Voice;
        case SOUND_TYPE::SE: return &m_SE;
        case SOUND_TYPE::BGM: return &m_BGM;
    }
    return nullptr;
}

Ref<AudioSource> SoundManager::channel(SOUND_TYPE type) const { return m_Channels[static_cast<int>(type)]; }

float SoundManager::PlaySound(SOUND_TYPE InType, int InIndex, float InDelay) {
    List<Shared<AudioClip>>* clips = clipsOf(InType);
    if (!clips) return 0;
    const Ref<AudioSource> source = channel(InType);
    const Shared<AudioClip> clip = (*clips)[InIndex];
    if (!source || !clip) return 0;
    source->setClip(clip);
    source->playDelayed(InDelay);
    // Set on each play, so the 0.2 of an alert does not stay on the source for the clip that
    // follows.
    source->volume = clipName(*clip) == "FX_Alert" ? 0.2f : 1.0f;
    return clip->length() + InDelay;
}

float SoundManager::PlaySoundByClipName(SOUND_TYPE InType, const String& InClipName, float InDelay) {
    List<Shared<AudioClip>>* clips = clipsOf(InType);
    if (!clips) return 0;
    const String wanted = trim(InClipName);
    for (int i = 0; i < clips->size(); ++i) {
        // Empty slots are passed over, and the first match wins when two clips share a name.
        if ((*clips)[i] && trim(clipName(*(*clips)[i])) == wanted) return PlaySound(InType, i, InDelay);
    }
    logError("{0}, AudioClip does not exist.", InClipName);
    return 0;
}

void SoundManager::StopSound(SOUND_TYPE InType) {
    // Before wake() the list is empty, and indexing it would go out of range.
    if (static_cast<int>(InType) >= m_Channels.size()) return;
    const Ref<AudioSource> source = channel(InType);
    if (source && source->isPlaying()) source->stop();
}

float SoundManager::GetClipLength(SOUND_TYPE InType, int InIndex) {
    List<Shared<AudioClip>>* clips = clipsOf(InType);
    if (!clips || InIndex < 0 || InIndex >= clips->size() || !(*clips)[InIndex]) return 0;
    return (*clips)[InIndex]->length();
}

}  // namespace vq::app::task_runner
