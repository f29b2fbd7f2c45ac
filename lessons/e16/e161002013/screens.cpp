/*
 * Runs the lesson's screens and panels: videos that reopen after a lost connection, narrated
 * pages, pictures that grow under the gaze, and hints that go away by time or by angle. For the
 * videos, two streams meet in `isPlaying` and `disconnected`: player events tell whether a clip is
 * under way, and a repeated probe tells whether the internet is there. The other parts act on
 * calls, on being enabled or on each frame.
 */
#include "lessons/e16/e161002013/screens.h"

#include "common/media/media_download_manager.h"

namespace vq::app::e161002013 {

void TV_ScreenPlayer::wake() {
    mediaPlayer = node().get<VideoPlayer>();
    applyToMesh = node().get<Renderer>();
    mediaPlayer->started.add({this, [this](Ref<VideoPlayer> player) {
                                  MediaPlayerEvent(player, MediaPlayerEventType::Started, ErrorCode::None);
                              }});
    mediaPlayer->ended.add({this, [this](Ref<VideoPlayer> player) {
                                MediaPlayerEvent(player, MediaPlayerEventType::FinishedPlaying, ErrorCode::None);
                            }});
    mediaPlayer->failed.add({this, [this](Ref<VideoPlayer> player, const String&) {
                                 MediaPlayerEvent(player, MediaPlayerEventType::Error, ErrorCode::LoadFailed);
                             }});
}

void TV_ScreenPlayer::Play(int videoIndex) {
    // Kept so that `connectionChecked` can open the same clip again.
    index = videoIndex;
    mediaPlayer->stop();  // opened anew, from its start
    mediaPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(videosURL[index]));
    mediaPlayer->play();
}

void TV_ScreenPlayer::Reset() {
    applyToMesh->setEnabled(false);
    mediaPlayer->stop();
}

void TV_ScreenPlayer::MediaPlayerEvent(Ref<VideoPlayer> player, MediaPlayerEventType type, ErrorCode error) {
    const String name = player->node().name();
    if (type == MediaPlayerEventType::Started) {
        isPlaying = true;
        mediaPlayer = player;
        logInfo("[" + name + "] ===== [Started] =====");
    } else if (type == MediaPlayerEventType::FinishedPlaying) {
        isPlaying = false;
        logInfo("[" + name + "] ===== [FinishedPlaying] =====");
    }
    if (error == ErrorCode::LoadFailed) {
        logInfo("[" + name + "] ===== [Error][LoadFailed] =====");
        isPlaying = true;  // opened again on the next reconnection
    }
}

Routine TV_ScreenPlayer::CorWifiCheck() {
    disconnected = false;
    while (true) {
        // The probe runs as a routine of its own, so a slow reply does not hold up the next one.
        run(CorCheckInternetConnection());
        co_await seconds(2);
    }
}

Routine TV_ScreenPlayer::CorCheckInternetConnection() {
    const HttpRequest request = Network::probe();
    co_await request;
    connectionChecked(request.ok());
}

void TV_ScreenPlayer::connectionChecked(bool connected) {
    if (!connected) {
        disconnected = true;
        objWifiPopup->show();
        return;
    }
    objWifiPopup->hide();
    // A restart needs a clip under way and a loss noted earlier, so a steady connection leaves a
    // playing video alone.
    if (isPlaying && disconnected) {
        logInfo("========== [비디오 재시작] ==========");
        Play(index);
        disconnected = false;
    }
}

void ImageChangeView::ShowImageView() {
    index = 0;
    SetImage();
    viewObject->show();
    if (!autonNext) return;
    // An earlier wait is dropped first, so that two of them cannot both click.
    currentEnumerator.stop();
    currentEnumerator = run(AudioCheckNextPlaye());
}

void ImageChangeView::HideImageView() {
    viewObject->hide();
    source->stop();
}

void ImageChangeView::SetImage() {
    if (!arrowObejct.empty()) {
        const bool last = index == imageObject.size() - 1;
        // The last page has a way back even when it is also the first: with one page, index 0
        // turns back on and next off.
        arrowObejct[0]->setActive(last || index != 0);
        arrowObejct[1]->setActive(!last);
        showOnly(imageObject, index);
    }
    if (audioClip.empty()) return;
    if (index >= 0 && index < audioClip.size() && audioClip[index]) {
        source->setClip(audioClip[index]);
        source->play();
    } else {
        // A page without a clip silences the narration of the page before.
        source->stop();
    }
}

void ImageChangeView::OnClickNextImage() {
    ++index;
    SetImage();
}

void ImageChangeView::OnClickBackImage() {
    --index;
    SetImage();
}

Routine ImageChangeView::AudioCheckNextPlaye() {
    // Gives the narration time to begin; a source that is not playing after this second counts as
    // finished.
    co_await seconds(1);
    while (source->isPlaying()) co_await nextFrame();
    if (vrevent) vrevent->Click();
}

void TweenImage::wake() {
    parent = node().parent();
    grandParent = parent->parent();
    initPos = node().localPosition();
    initScale = node().localScale();
    canvasGroup = parent->get<CanvasGroup>();
}

void TweenImage::GoFront() {
    if (state != TweenImageState::Back) return;
    state = TweenImageState::Tweening;
    // The fade below works on the parent's group, so the picture leaves it first or it would fade
    // with its neighbours. Position and scale are read again because they now relate to the
    // grandparent.
    node().setParent(grandParent);
    initPos = node().localPosition();
    initScale = node().localScale();
    tween::scale(node(), initScale.x * 2, duraiton).ease(Ease::Linear);
    tween::fade(canvasGroup, 0, duraiton).ease(Ease::Linear).onComplete([this] { state = TweenImageState::Front; });
}

void TweenImage::GoBack() {
    state = TweenImageState::Tweening;
    // Stops a growth still under way, which would otherwise pull against the way back.
    tween::kill(node());
    tween::kill(canvasGroup);
    tween::scale(node(), initScale.x, duraiton).ease(Ease::Linear);
    tween::fade(canvasGroup, 1, duraiton).ease(Ease::Linear).onComplete([this] {
        // The picture rejoins the group only when that is opaque again.
        node().setParent(parent);
        state = TweenImageState::Back;
    });
}

void AutoImageHide::onEnable() {
    current.stop();
    current = run(showAWhile());
}

void AutoImageHide::onDisable() {
    current.stop();
    panelObject->hide();
}

Routine AutoImageHide::showAWhile() {
    panelObject->show();
    co_await seconds(3);
    panelObject->hide();
}

void LookDownFade::lateUpdate() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    if (!group || !view) return;
    const Quat level = body ? body->rotation() : Quat::identity;
    const Vec3 ahead = level.inverse() * view->forward();
    // Rounding can carry the value just past 1, where `asin` has no result, hence the clamp.
    const float down = toDegrees(std::asin(clamp(-ahead.y, -1, 1)));
    // With the bounds at 40 and 50, a view 45 degrees down gives (50 - 45) / 10, an alpha of 0.5.
    group->setAlpha((fadesTo - down) / (fadesTo - fadesFrom));
}

}  // namespace vq::app::e161002013
