/*
 * Streams a video into the viewer in steps: a player is added with its sound and begins to
 * prepare, a routine then looks at it once a frame, and playing starts when it is ready.
 * VideoPatience bounds that wait. Its sum of frame times is never set back, so each wait needs a
 * fresh one.
 */
#include "frameworks/viewer360/video_helpers.h"

namespace vq::app::viewer360 {

String FormatTime(int64_t ms) {
    // Cut to whole seconds, not rounded: 3,725,000 ms gives 3725, which is 1 hour, 3725 / 60 % 60
    // = 2 minutes and 5 seconds.
    const int total = static_cast<int>(ms / 1000);
    const int hours = total / 3600, minutes = total / 60 % 60, seconds = total % 60;
    if (hours <= 0) return formatText("{0:00}:{1:00}", minutes, seconds);
    return formatText("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

bool VideoPatience::isSpent(const VideoPlayer& player) {
    waited_ += Time::unscaledDelta();
    if (player.error().empty() && waited_ < limit) return false;
    logError("Gave up waiting for the video \"{0}\"", player.url());
    return true;
}

Ref<VideoPlayer> addStreamPlayer(Node& node, const String& url) {
    const Ref<VideoPlayer> player = node.add<VideoPlayer>();
    player->playOnWake = true;
    player->fit = VideoFit::Inside;
    player->audioSource = node.add<AudioSource>();
    player->audioSource->pause();
    player->setUrl(url);
    player->prepare();
    return player;
}

Routine playWhenPrepared(Ref<VideoPlayer> player, Shared<RenderTexture> target) {
    VideoPatience patience;
    while (!player->isPrepared()) {
        if (patience.isSpent(*player)) {
            player->stop();
            co_return;
        }
        co_await nextFrame();
    }
    logInfo("Done Preparing Video");
    player->targetTexture = target;
    setPaused(*player, player->audioSource, false);
    logInfo("Playing video");
}

void setPaused(VideoPlayer& player, Ref<AudioSource> sound, bool paused) {
    if (paused) {
        player.pause();
        if (sound) sound->pause();
    } else {
        player.play();
        if (sound) sound->play();
    }
}

}  // namespace vq::app::viewer360
