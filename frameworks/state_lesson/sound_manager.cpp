/*
 * Looks clips up by name and plays them on separate sources, so that effects and music do not cut
 * off the narration. A narration's callback hangs on a delayed call, timed from the clip's length,
 * and not on the source itself. One callback is held at a time, so a new narration must cancel the
 * pending call before it schedules its own.
 */
#include "frameworks/state_lesson/sound_manager.h"

namespace vq::app::state_lesson {

void SoundManager::wake() {
    audioSource = node().get<AudioSource>();
    audioSourceEffect = Node::create("audioSourceEffect", node())->add<AudioSource>();
    if (hasBGM) audioSourceBGM = Node::create("audioSourceBGM", node())->add<AudioSource>();
}

Shared<AudioClip> SoundManager::GetAudioClip(const String& clipName, Sound_Type type) const {
    const List<Shared<AudioClip>>& table = type == Sound_Type::Narration ? audioNarrationClips
                                           : type == Sound_Type::BGM     ? audioBGMClips
                                                                         : audioEffectClips;
    for (const auto& clip : table) {
        if (clip && (ignoresCase ? toLower(clip->name()) == toLower(clipName) : clip->name() == clipName)) return clip;
    }
    logInfo("*** [ SoundManager ] GetAudioClip [{0}]은 등록 되지 않았습니다.", clipName);
    return {};
}

float SoundManager::GetClipTime(Shared<AudioClip> clip) const {
    if (!clip) return 0;
    // A clip of 3.7 s counts as 3 in whole seconds; otherwise the length is rounded to
    // milliseconds.
    const float length = countsWholeSeconds ? std::floor(clip->length()) : std::round(clip->length() * 1000) / 1000;
    logInfo("*** [ SoundManager ] GetClipTime : {0}", length);
    return length;
}

void SoundManager::PlaySound(const String& clipName, float delayTime, Callback<> callback) {
    const String finish = "OnPlayFinished";
    const auto logPending = [&] {
        logInfo("*** [ SoundManager ] PlaySound : {0} : {1}", clipName, isCallPending(finish));
    };

    finishCallback = callback;
    logPending();
    logInfo("*** [ SoundManager ] PlaySound callback : {0}", String(callback ? "Callback" : ""));
    // Without this, the call left by the previous narration would run the new callback too early.
    cancelCalls(finish);
    const Shared<AudioClip> clip = GetAudioClip(clipName, Sound_Type::Narration);
    // The source is left alone here, so an earlier narration plays on, but its callback is already
    // replaced and its pending call cancelled.
    if (!clip && missingCallsBackAtOnce) {
        logInfo("*** [ SoundManager ] PlaySound [{0}]은 등록 되지 않았습니다.", clipName);
        callback();
        return;
    }
    narClip = clip;
    if (audioSource) {
        audioSource->stop();
        audioSource->setClip(narClip);
        if (narClip) audioSource->play();
    }
    // A clip of 3.2 s with a delay of 1 calls back after 4.2 s; a missing clip has length 0, so
    // the delay alone remains.
    callLater(finish, GetClipTime(narClip) + delayTime, {this, &SoundManager::OnPlayFinished});
    logPending();
}

void SoundManager::OnPlayFinished() {
    logInfo("*** [ SoundManager ] PlaySound Finished.");
    finishCallback();
}

void SoundManager::StopSound() {
    if (audioSource) audioSource->stop();
    // The delayed call stays pending, but finds an empty callback when it comes.
    finishCallback = {};
}

String SoundManager::NarrationPlaying() const {
    return audioSource && narClip && audioSource->isPlaying() ? narClip->name() : String();
}

void SoundManager::PlayEffect(const String& clipName) {
    logInfo("*** [ SoundManager ] PlayEffect : " + clipName);
    const Shared<AudioClip> clip = GetAudioClip(clipName, Sound_Type::Effect);
    if (!clip) return logInfo("*** [ SoundManager ] PlayEffect [{0}]은 등록 되지 않았습니다.", clipName);
    audioSourceEffect->playOneShot(clip);
}

void SoundManager::PlayBGM(const String& clipName) {
    const Shared<AudioClip> clip = GetAudioClip(clipName, Sound_Type::BGM);
    // A missing clip is still set below, which silences the music that was playing.
    if (!clip) logInfo("*** [ SoundManager ] PlayBGM [{0}]은 등록 되지 않았습니다.", clipName);
    if (!audioSourceBGM) return;
    audioSourceBGM->setClip(clip);
    audioSourceBGM->loop = true;
    audioSourceBGM->play();
}

void narrate(const String& clipName, Callback<> then) { SoundManager::Instance()->PlaySound(clipName, then); }
void playEffect(const String& clipName) { SoundManager::Instance()->PlayEffect(clipName); }
void playClick() { playEffect("Sound_EF_Click"); }

}  // namespace vq::app::state_lesson
