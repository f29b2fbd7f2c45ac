#pragma once

#include "engine/media/video_player.h"

namespace vq {

/// A player that counts in milliseconds and fractions, and rewinds and stops at the end.
class StreamPlayer : public VideoPlayer {
public:
    Event<> playing;
    Event<> endReached;
    Event<> stopped;  ///< after the end, and when `stop` ends a video

    void stop() override;
    int64_t lengthMs() const { return int64_t(length() * 1000 + 0.5); }
    /// 0 to 1.
    float position() const { return isPrepared() ? float(time() / length()) : 0; }
    void setPosition(float fraction) { setTime(fraction * length()); }

private:
    void onStarted() override { playing(); }
    void onEnded() override;

    VQ_EXPOSE(StreamPlayer, playing, endReached, stopped)
};

enum class PlaylistEvent { Started, Finished, LoadFailed };

/// A player that opens files by path, or goes through a list of them.
class PlaylistPlayer : public VideoPlayer {
public:
    List<String> items;        ///< paths or URLs
    bool autoAdvance = false;  ///< goes on to the next item at the end
    Event<Ref<PlaylistPlayer>, PlaylistEvent> changed;

    /// Opens it anew, even if it is the one that is open.
    void open(const String& path, bool autoPlay = true);
    void rewind() { setFrame(0); }
    /// The item opened last; -1 before the first.
    int index() const { return index_; }
    /// These play the item; they give false, and change nothing, if there is none.
    bool jumpTo(int index);
    bool next() { return jumpTo(index_ + 1); }

private:
    void onEnable() override;
    void onStarted() override { changed(this, PlaylistEvent::Started); }
    void onEnded() override;
    void onFailed() override { changed(this, PlaylistEvent::LoadFailed); }

    int index_ = -1;

    VQ_EXPOSE(PlaylistPlayer, items, autoAdvance, changed, rewind, jumpTo, next)
};

}  // namespace vq
