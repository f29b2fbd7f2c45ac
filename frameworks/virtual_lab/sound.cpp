/*
 * Plays narrations through one shared source and tells by clip and clock whether one still sounds.
 * A player hands over its clip and times its own events, apart from the source.
 */
#include "frameworks/virtual_lab/sound.h"

namespace vq::app::virtual_lab {

void AudioManagery::wake() {
    audi = node().get<AudioSource>();
    claimInstance();
}

// An empty clip still silences the narration before it.
void AudioManagery::PlayTTS(Shared<AudioClip> tts) {
    StopTTS();
    if (!tts) return;
    audi->setClip(tts);
    audi->play();
    narration_ = tts;
    narrationEnds_ = Time::unscaledNow() + tts->length();
}

void AudioManagery::StopTTS() {
    if (audi->isPlaying()) audi->stop();
    narration_ = {};
}

bool AudioManagery::GetIsPlaying() const {
    // The source counts its effects too; the narration is its own clip, playing until its length has passed.
    return narration_ && audi->isPlaying() && audi->clip() == narration_ && Time::unscaledNow() < narrationEnds_;
}

void AudioPlayer::PlayClip() {
    if (!clip) logError(node().name() + "Clip이 null임");
    AudioManagery::Instance()->PlayOneShot(clip);
}

void TTSPlayer::PlayTTS() {
    if (!tts) logError(node().name() + "TTS가 null임");
    AudioManagery::Instance()->PlayTTS(tts);
    run(ends(tts ? tts->length() : 0));
}

// A clip of 3 s raises the first event at 3 s and the second at 4.25 s; an empty one raises the
// first at once.
Routine TTSPlayer::ends(float length) {
    if (length > 0) co_await realSeconds(length);
    onTTSEnd.raise();
    co_await seconds(1.25f);
    onActionEnd.raise();
}

}  // namespace vq::app::virtual_lab
