/*
 * Adds events and handling of the end to `VideoPlayer`: one player rewinds and reports a stop, the
 * other moves through its list.
 */
#include "engine/media/player_wrappers.h"

namespace vq {

void StreamPlayer::stop() {
    // Asked before the base class stops, so that stopping an idle player raises no event.
    const bool wasRunning = frame() >= 0;
    VideoPlayer::stop();
    if (wasRunning) stopped();
}

void StreamPlayer::onEnded() {
    if (!loop) setFrame(0);
    endReached();
    if (!loop) stopped();
}

void PlaylistPlayer::onEnable() {
    if (playOnWake && jumpTo(std::max(index_, 0))) return;
    VideoPlayer::onEnable();
}

void PlaylistPlayer::open(const String& path, bool autoPlay) {
    stop();
    setUrl(path);
    if (autoPlay)
        play();
    else
        prepare();
}

bool PlaylistPlayer::jumpTo(int index) {
    if (index < 0 || index >= int(items.size())) return false;
    index_ = index;
    open(items[index]);
    return true;
}

void PlaylistPlayer::onEnded() {
    if (loop) return;
    changed(this, PlaylistEvent::Finished);
    // Asked after the event, whose handlers may have opened something else.
    if (autoAdvance && hasEnded()) next();
}

}  // namespace vq
