/*
 * Shares two fixed pools of audio sources among callers who know only clips. Playing picks a
 * source by whether it is idle, and `take` sets its volume and pitch before the clip starts.
 * Stopping goes the other way: `sourcePlaying` finds the source by its current clip, and
 * `stopAndReset` puts volume and pitch back to 1. Calls that concern both pools go through
 * `allSources`.
 */
#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::marker_kit {

namespace {

// A destroyed source doesn't count as idle, so the searches pass over it.
bool isIdle(Ref<AudioSource> source) { return source && !source->isPlaying(); }

Ref<AudioSource> sourcePlaying(const List<Ref<AudioSource>>& pool, Shared<AudioClip> clip) {
    for (Ref<AudioSource> source : pool) {
        if (clip && source && source->clip() == clip && source->isPlaying()) return source;
    }
    return {};
}

void stopAndReset(Ref<AudioSource> source) {
    if (!source) return;
    source->stop();
    source->volume = 1;
    source->pitch = 1;
}

// Lowers the volume by 0.5 a second, so a fade from 1 takes about two seconds; a frame of 0.02 s
// removes 0.01. The source is checked again after each wait, because it may be destroyed in the
// meantime. The reset at the end matters: without it the source would stay at volume 0.
Routine fadeAway(Ref<AudioSource> source) {
    while (source && source->volume > 0) {
        source->volume = std::max(0.0f, source->volume - 0.5f * Time::delta());
        co_await nextFrame();
    }
    stopAndReset(source);
}

}  // namespace

void SoundPlayManager::wake() {
    Instance = this;
    // The pools are filled only here, so sources that are added below the parents later don't take
    // part. A missing parent leaves its pool empty.
    if (OnceParent) m_AudioSourceList = OnceParent->getAllInChildren<AudioSource>(Inactive::Include);
    if (LoopParent) m_LoopAudioSourceList = LoopParent->getAllInChildren<AudioSource>(Inactive::Include);
}

SoundPlayManager::Sources SoundPlayManager::allSources() const {
    Sources sources = m_AudioSourceList;
    sources.addAll(m_LoopAudioSourceList);
    // Callers use the result without checking each source, so destroyed ones must go here.
    sources.removeIf([](Ref<AudioSource> source) { return !source; });
    return sources;
}

Ref<AudioSource> SoundPlayManager::take(const Sources& pool, int index, float volume, float pitch) const {
    // A search that finds no idle source gives -1, which becomes 0 and so means the first source,
    // busy or not. In an empty pool index 0 fails the check below.
    index = std::max(index, 0);
    if (!checkIndex(pool, index, *this) || !pool[index]) return {};
    pool[index]->volume = volume;
    pool[index]->pitch = pitch;
    return pool[index];
}

void SoundPlayManager::PlayOneShotWith(Shared<AudioClip> clip, float volume, float pitch) {
    if (!clip) return;
    if (const auto source = take(m_AudioSourceList, m_AudioSourceList.indexWhere(isIdle), volume, pitch))
        source->playOneShot(clip);
}

void SoundPlayManager::PlayAudioClipWith(Shared<AudioClip> clip, float volume, float pitch) {
    if (!clip) return;
    if (const auto source = take(m_AudioSourceList, m_AudioSourceList.indexWhere(isIdle), volume, pitch))
        source->playClip(clip);
}

void SoundPlayManager::PlayLoopAudioClipWith(Shared<AudioClip> clip, float volume, float pitch) {
    if (!clip || sourcePlaying(m_LoopAudioSourceList, clip)) return;
    // Searches from the back. With three sources of which only the last is busy, the index goes
    // from 2 to 1 and stops there. It ends at 0 without asking whether that source is idle.
    int index = m_LoopAudioSourceList.size() - 1;
    while (index > 0 && !isIdle(m_LoopAudioSourceList[index])) --index;
    if (const auto source = take(m_LoopAudioSourceList, index, volume, pitch)) source->playClip(clip);
}

void SoundPlayManager::StopAudioClip(Shared<AudioClip> clip) { stopAndReset(sourcePlaying(m_AudioSourceList, clip)); }

void SoundPlayManager::StopFadeAudioClip(Shared<AudioClip> clip) {
    run(fadeAway(sourcePlaying(m_AudioSourceList, clip)));
}

void SoundPlayManager::StopLoopAudioClip(Shared<AudioClip> clip) {
    stopAndReset(sourcePlaying(m_LoopAudioSourceList, clip));
}

void SoundPlayManager::StopAllOnceAudios() {
    for (Ref<AudioSource> source : m_AudioSourceList) {
        if (source) source->stop();
    }
}

void SoundPlayManager::StopAllLoopAudios() {
    for (Ref<AudioSource> source : m_LoopAudioSourceList) {
        if (source) source->stop();
    }
}

void SoundPlayManager::StopAllAudios() {
    for (Ref<AudioSource> source : allSources()) source->stop();
}

void SoundPlayManager::PauseAllSound() {
    for (Ref<AudioSource> source : allSources()) {
        if (source->isPlaying()) source->pause();
    }
}

void SoundPlayManager::UnPauseAllSound() {
    for (Ref<AudioSource> source : allSources()) source->unpause();
}

void SoundPlayManager::SetMute(bool mute) {
    for (Ref<AudioSource> source : allSources()) source->mute = mute;
}

}  // namespace vq::app::marker_kit
