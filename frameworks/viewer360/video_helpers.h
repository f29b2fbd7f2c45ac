#pragma once

#include "engine/engine.h"

namespace vq::app::viewer360 {

/// "01:15", and from an hour on "01:02:05".
String FormatTime(int64_t ms);

/// Tells a routine that waits for a video when to give up.
class VideoPatience {
public:
    static constexpr float limit = 30;  ///< seconds

    /// Ask once a frame. True, with a line in the log, once the player has failed or the time is up.
    bool isSpent(const VideoPlayer& player);

private:
    float waited_ = 0;
};

/// Adds a player and its sound to a node, and has it prepare the video at `url`.
Ref<VideoPlayer> addStreamPlayer(Node& node, const String& url);

/// Starts such a player, drawing into `target`, once it is prepared. Stops it if that never happens.
Routine playWhenPrepared(Ref<VideoPlayer> player, Shared<RenderTexture> target);

/// Pauses or resumes a player together with its sound, if it has one.
void setPaused(VideoPlayer& player, Ref<AudioSource> sound, bool paused);

}  // namespace vq::app::viewer360
