/*
 * Drives a video player from the panel's buttons and scrub bar, and mirrors its progress back onto
 * them. The source is set up first, then a play click starts it; from then on update fills the bar
 * each frame and brings up the replay button at the end. The compact flag switches off that end
 * state and selects another way to enlarge.
 */
#include "frameworks/page_book/movie_player.h"

#include <algorithm>

namespace vq::app {

void MoviePlayer::wake() {
    if (!_videoPlayer) _videoPlayer = node().getInParent<VideoPlayer>();
    if (!_videoPlayer) logError("{0}: the movie panel has no video player", node().path());
}

void MoviePlayer::start() {
    if (_bgImage) _bgImage->node().hide();
    if (_videoBGImg) _videoBGImg->node().hide();
}

void MoviePlayer::update() {
    if (!_videoPlayer || !_progress) return;
    // A count of zero would divide by zero, so the bar then keeps its last fill.
    if (_videoPlayer->frameCount() != 0) {
        // The last frame is one short of the count: a film that has run out is full.
        const float played = float(_videoPlayer->frame()) / float(_videoPlayer->frameCount());
        _progress->setFillAmount(_videoPlayer->hasEnded() ? 1.0f : played);
    }
    // The frame test keeps a film standing at frame 0 out of the end state even while the bar is
    // still full.
    if (!compact && _progress->fillAmount() >= 1 && _videoPlayer->frame() > 0) {
        _playBtn->hide();
        _pauseBtn->hide();
        _replayBtn->show();
    }
}

void MoviePlayer::SetVideoPlayerSetting(VideoSource source, VideoRenderMode mode, const String& urlPath,
                                        Shared<VideoClip> videoClip, bool playOnAwake, bool isLoop) {
    if (!_videoPlayer) return;
    // Emptying the bar along with the rewind keeps the previous film's full bar from bringing up
    // the replay button for the new one.
    if (!compact) {
        _progress->setFillAmount(0);
        _videoPlayer->setFrame(0);
    }
    _videoPlayer->playOnWake = playOnAwake;
    _videoPlayer->loop = isLoop;
    if (source == VideoSource::Url) {
        _videoPlayer->setUrl(urlPath);
    } else {
        _videoPlayer->setClip(videoClip);
    }
    if (mode == VideoRenderMode::RenderTexture) {
        _videoPlayer->targetTexture = _videoTexture;
    } else if (_videoImage) {
        _videoImage->node().hide();
    }
}

// The overlap flag is only stored here and takes effect at the next play or pause click. The
// panel's size is left alone, so this suits a panel that is not enlarged.
void MoviePlayer::SetBtnViewController(bool isPlayAndPauseOverlap, bool isShowReplay, bool isShowExpand) {
    _isPlayAndPauseOverlap = isPlayAndPauseOverlap;
    _isShowReplay = isShowReplay;
    _isShowExpand = isShowExpand;
    _replayBtn->setActive(isShowReplay);
    _expandBtn->setActive(isShowExpand);
    _reductionBtn->hide();
}

void MoviePlayer::OnClick_Play() {
    _videoPlayer->play();
    // With overlap, pause takes the place of play; without it both buttons stay visible.
    _playBtn->setActive(!_isPlayAndPauseOverlap);
    _pauseBtn->show();
}

void MoviePlayer::OnClick_Pause() {
    _videoPlayer->pause();
    _playBtn->show();
    _pauseBtn->setActive(!_isPlayAndPauseOverlap);
}

void MoviePlayer::OnClick_Replay() {
    // The sound stays on: a replayed film is heard as the first run was.
    if (!compact) _replayBtn->hide();
    _videoPlayer->setFrame(0);
    // A running film needs only the rewind; a paused or ended one must also be started.
    if (_videoPlayer->isPlaying()) return;
    _videoPlayer->play();
    if (!compact) _pauseBtn->hide();
}

// The amounts are added to the present offsets, so enlarging and shrinking must alternate and use
// opposite numbers. Enlarging by -1333, 73, -305 and 302 adds 1406 to the width and 607 to the
// height.
void MoviePlayer::moveEdges(float left, float right, float bottom, float top) {
    _playerTrans->setOffsetMin(_playerTrans->offsetMin() + Vec2(left, 0));
    _playerTrans->setOffsetMax(_playerTrans->offsetMax() + Vec2(right, 0));
    _playerTrans->setOffsetMin(_playerTrans->offsetMin() + Vec2(0, bottom));
    _playerTrans->setOffsetMax(_playerTrans->offsetMax() + Vec2(0, top));
}

void MoviePlayer::coverView(bool covers) {
    _videoImage->node().setActive(!covers);
    if (_nearPlaneScreen) _nearPlaneScreen->node().setActive(covers);
    _videoPlayer->screen = covers && _nearPlaneScreen ? &_nearPlaneScreen->node() : &_videoImage->node();
    _expandBtn->setActive(!covers);
    _reductionBtn->setActive(covers);
}

void MoviePlayer::OnClick_Expand() {
    if (compact) return coverView(true);
    _bgImage->node().show();
    _parentCanvas->sortingOrder = 0;
    moveEdges(-1333, 73, -305, 302);
    // Swapping the buttons also keeps a second click from growing the panel again.
    _expandBtn->hide();
    _reductionBtn->show();
    _videoBGImg->node().show();
}

void MoviePlayer::OnClick_Reduction() {
    if (compact) return coverView(false);
    _bgImage->node().hide();
    _parentCanvas->sortingOrder = -1;
    moveEdges(1333, -73, 305, -302);
    _expandBtn->show();
    _reductionBtn->hide();
    _videoBGImg->node().hide();
}

void MoviePlayer::OnRelease() {
    if (!_videoPlayer) return;
    // The player stops first, so that it is not still drawing into the texture being released.
    _videoPlayer->stop();
    if (_videoPlayer->targetTexture) _videoPlayer->targetTexture->release();
}

void MoviePlayer::TrySkip(PointerEvent& event) {
    if (!_progress) return;
    UiRect& bar = _progress->uiRect();
    const std::optional<Vec2> point = bar.screenToLocal(event.position);
    if (!point) return;
    const Rect area = bar.rect();
    // The bar's left edge need not be 0: with x = -200 and width 400, a point at 100 gives 300 /
    // 400 = 0.75. Clamping holds a drag beyond either end at that end. Only x counts, so the
    // pointer may be above or below the bar.
    const float pct = area.width > 0 ? std::clamp((point->x - area.x) / area.width, 0.0f, 1.0f) : 0.0f;
    SkipToPercent(pct);
}

// Takes a fraction from 0 to 1, not a percentage, and does not clamp it; TrySkip already has. The
// frame is rounded down: 0.33 of 250 frames is 82.
void MoviePlayer::SkipToPercent(float pct) {
    if (!_videoPlayer) return;
    _videoPlayer->setFrame(int64_t(float(_videoPlayer->frameCount()) * pct));
}

}  // namespace vq::app
