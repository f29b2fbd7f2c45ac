/*
 * Plays lesson videos from copied files and runs the blinking notice. The waits are coroutines
 * that poll the player or the clock, so the calls return before the video plays.
 */
#include "frameworks/manager_kit/media.h"

#include "frameworks/manager_kit/sound.h"
#include "frameworks/program_kit/videos.h"

namespace vq::app::manager_kit {

void Frax_MovieReady::Set_Video(int _uwpNum, String _videoName, bool isLoadOnly, Callback<> onFailed) {
    if (!uwps.hasIndex(_uwpNum) || !uwps[_uwpNum]) {
        logError("Movie: no player {0}", _uwpNum);
        if (onFailed) onFailed();
        return;
    }
    const Ref<VideoPlayer> player = uwps[_uwpNum];
    if (player->targetTexture) player->targetTexture->release();
    player->setUrl(Paths::join(program_kit::lessonMediaDirectory(contentId), _videoName));
    if (!isLoadOnly) {
        run(Func_PlayVideo(player, onFailed));
        return;
    }
    player->prepare();
    player->setTime(0);
}

// A player that is neither prepared nor still opening has failed, which is what ends the polling.
Routine Frax_MovieReady::Func_PlayVideo(Ref<VideoPlayer> player, Callback<> onFailed) {
    player->prepare();
    while (!player->isPrepared()) {
        if (!player->isOpening()) {
            logError("Movie: {0} cannot be played: {1}", player->node().name(), player->error());
            if (onFailed) onFailed();
            co_return;
        }
        co_await nextPhysicsStep();
    }
    player->play();
}

// With the default interval of 0.3 s a half is 0.15 s: the beeps come at 0.3, 0.75 and 1.2 s, and
// the node hides at 1.5 s.
Routine Frax_NoticeEffect::blink() {
    const float half = interval * 0.5f;
    co_await seconds(half);
    co_await seconds(half);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) co_await seconds(half);
        if (noticeIMG) noticeIMG->show();
        beep ? beep() : void(playSound(noticeSoundNum, Type_AudioClip::Effect));
        co_await seconds(half);
        if (noticeIMG) noticeIMG->hide();
        co_await seconds(half);
    }
    node().hide();
}

Routine playToShare(Ref<VideoPlayer> player, double share) {
    // A length of 10 s and a share of 0.5 give 5 s. The position is polled every 0.1 s, so the
    // pause can come slightly after that point.
    const double end = player->length() * share;
    while (!player->isPrepared()) co_await endOfFrame();
    player->play();
    while (!player->isPlaying()) co_await endOfFrame();
    if (end == 0) co_return;
    while (player->time() < end) co_await seconds(0.1f);
    player->pause();
}

}  // namespace vq::app::manager_kit
