/*
 * Starts a clip by name and records the new state at once, without waiting for the movement.
 */
#include "common/objects/blinds.h"

namespace vq::app {

void TGBlinds::start() {
    player_ = node().get<ClipPlayer>();
    source_ = node().get<AudioSource>();
    if (StartOpened) playClip(AnimOpened);
}

void TGBlinds::move(const String& clip, const Shared<AudioClip>& sound, bool opened) {
    // Open or Close may come before start, so both components are looked up here if still unset.
    if (!player_) player_ = node().get<ClipPlayer>();
    if (!source_) source_ = node().get<AudioSource>();
    playClip(clip);
    if (source_ && sound) source_->playOneShot(sound);
    Opened = opened;
}

void TGBlinds::playClip(const String& clip) {
    if (!player_ || !player_->clipNames().contains(clip)) return;
    player_->play(clip);
}

}  // namespace vq::app
