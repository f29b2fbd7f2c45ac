/*
 * Routines here prepare or await a video player, suspend until they can go on, and then show, play
 * or announce the video. The two updates poll instead: one grows a fill amount and clicks runners
 * at chosen video frames, the other waits for an object to be hidden before it sets the players'
 * URLs.
 */
#include "frameworks/marker_kit/video/video_controls.h"

#include "common/media/media_download_manager.h"

namespace vq::app::marker_kit {

Routine Video3D_O::waitUntilPrepared() {
    // The wait comes first even for a player that is already prepared, so WaitTime is the shortest
    // delay.
    co_await seconds(WaitTime);
    while (!VideoPlayer->isPrepared()) co_await nextFrame();
}

Routine Video3D_O::prepareAndTell() {
    VideoPlayer->prepare();
    co_await waitUntilPrepared();
    if (VideoPreparedEvent) VideoPreparedEvent->OnClick();
}

Routine Video3D_O::waitAndPlay() {
    VideoRenderer->setEnabled(true);
    co_await waitUntilPrepared();
    VideoPlayer->play();
    co_await seconds(WaitTime);
    if (VideoStartEvent) VideoStartEvent->OnClick();
}

void VideoPlay_G::start() {
    if (!m_audioSource) m_audioSource = node().get<AudioSource>();
    m_VideoPlayer->setUrl(Paths::join(Storage::streamingDirectory(), m_Url));
    m_VideoPlayer->playOnWake = false;
    m_audioSource->playOnWake = false;
}

Routine VideoPlay_G::prepareAndPlay() {
    m_VideoPlayer->prepare();
    if (!m_VideoPlayer->isPrepared()) {
        logInfo("Preparing Video");
        co_await seconds(0.3f);
    }
    m_audioSource->volume = 1;
    m_VideoPlayer->audioSource = m_audioSource;
    m_VideoPlayer->play();
    m_audioSource->play();
}

void FillTextureFromVideoTime_G::update() {
    if (!m_StartEvent) return;
    const int due = m_targetFrame.indexOf(float(m_targetVideo->frame()));
    if (m_eventRunner.hasIndex(due) && m_eventRunner[due]) m_eventRunner[due]->OnClick();

    curFillAmount += m_FillTick;
    m_targetTexture->setFillAmount(curFillAmount);
    // With a tick of 0.01 and a maximum of 1, filling from 0 takes about 100 updates.
    if (curFillAmount < m_maxFillAmount) return;
    m_StartEvent = false;
    curFillAmount = m_maxFillAmount;
    if (!m_isLoop) setEnabled(false);
}

Routine VideoHandler_wendl::prepareVideo() {
    // Enabling again repeats this routine, so the old handler is removed before it is added anew.
    mVideoPlayer->ended.removeAll(this);
    mScreen->setEnabled(false);
    mVideoPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(m_strPath));
    mVideoPlayer->ended.add({this, &VideoHandler_wendl::EndReached});
    if (!mVideoPlayer->isLive()) co_await nextFrame();  // it may be enabled after this, in the same call
    mVideoPlayer->prepare();
    while (!mVideoPlayer->isPrepared()) co_await seconds(0.5f);
    // The texture is taken only after preparation, and the screen stays off until it has it.
    mScreen->texture = mVideoPlayer->texture();
    mScreen->setEnabled(true);
    if (m_bAuto) PlayVideo();
}

void C_CheckVideo::update() {
    if (m_bCheck || (m_objTarget && m_objTarget->active())) return;
    m_bCheck = true;
    for (int index = 0; index < m_strName.size(); ++index) {
        // A name without a player at the same index is passed over.
        if (!checkIndex(m_srcVideo, index, *this) || !m_srcVideo[index]) continue;
        m_srcVideo[index]->setUrl(MediaDownloadManager::Instance()->GetMediaPath(m_strName[index]));
    }
}

}  // namespace vq::app::marker_kit
