#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::marker_kit {

/// A video surface in the scene that tells when its video is prepared and when it has started.
class Video3D_O : public Component {
public:
    Ref<vq::VideoPlayer> VideoPlayer;
    Ref<MeshRenderer> VideoRenderer;
    Ref<C_Event_Runner_k> VideoPreparedEvent, VideoStartEvent;  ///< optional
    float WaitTime = 0.5f;                                      ///< seconds

    void Prepare() { run(prepareAndTell()); }
    /// Waits for good unless `Prepare` is called too.
    void PlayAfterWaiting() { run(waitAndPlay()); }
    void Play() {
        VideoRenderer->setEnabled(true);
        VideoPlayer->play();
    }
    void Stop() {
        VideoPlayer->stop();
        VideoRenderer->setEnabled(false);
    }

private:
    Routine waitUntilPrepared();
    Routine prepareAndTell();
    Routine waitAndPlay();

    VQ_EXPOSE(Video3D_O, VideoPlayer, VideoRenderer, VideoPreparedEvent, VideoStartEvent, WaitTime, Prepare,
              PlayAfterWaiting, Play, Stop)
};

/// Plays one of the streaming files, with its sound through an audio source.
class VideoPlay_G : public Component {
public:
    String m_Url = "2-6_jeju.mp4";
    Ref<VideoPlayer> m_VideoPlayer;
    Ref<AudioSource> m_audioSource;  ///< default: its own

    void OnClick() {
        start();
        run(prepareAndPlay());
    }

private:
    void start() override;
    Routine prepareAndPlay();

    VQ_EXPOSE(VideoPlay_G, m_Url, m_VideoPlayer, m_audioSource, OnClick)
};

/// Jumps to a frame and sets the speed.
class VideoPlayerFrameSkip_G : public Component {
public:
    Ref<VideoPlayer> m_targetVideo;
    int m_skipFrame = 0;
    float m_videoSpeed = 1;

    void OnClick() {
        m_targetVideo->setFrame(m_skipFrame);
        m_targetVideo->speed = m_videoSpeed;
    }

    VQ_EXPOSE(VideoPlayerFrameSkip_G, m_skipFrame, m_targetVideo, m_videoSpeed, OnClick)
};

/// Fills a bar frame by frame, and meanwhile clicks a runner whenever the video is at that runner's frame.
class FillTextureFromVideoTime_G : public Component {
public:
    Ref<Image> m_targetTexture;
    Ref<VideoPlayer> m_targetVideo;
    float m_maxFillAmount = 1;
    float m_FillTick = 0.01f;  ///< a frame
    float curFillAmount = 0;
    bool m_StartEvent = false;  ///< it is filling
    bool m_isLoop = false;      ///< stays enabled once it is full
    List<Ref<C_Event_Runner_k>> m_eventRunner;
    List<float> m_targetFrame;

    void OnClick(float frameNum) {
        m_StartEvent = true;
        m_targetVideo->setFrame(int64_t(frameNum));
    }
    void FillTickChange(float m_fillTicktemp) { m_FillTick = m_fillTicktemp; }
    void FillChangeNum(float m_Fill) { curFillAmount = m_Fill; }

private:
    void update() override;

    VQ_EXPOSE(FillTextureFromVideoTime_G, m_targetTexture, m_targetVideo, m_maxFillAmount, m_FillTick, curFillAmount,
              m_StartEvent, m_isLoop, m_eventRunner, m_targetFrame, OnClick, FillTickChange, FillChangeNum)
};

/// Each time it is enabled, prepares a downloaded video and then shows it on a raw image.
class VideoHandler_wendl : public Component {
public:
    String m_strPath = "Big_Buck_Bunny_720_10s_5MB.mp4";
    Ref<RawImage> mScreen;
    Ref<VideoPlayer> mVideoPlayer;
    Event<> m_eventEnd;
    bool m_bAuto = false;  ///< plays as soon as it is prepared

    void PlayVideo() {
        if (mVideoPlayer && mVideoPlayer->isPrepared()) mVideoPlayer->play();
    }
    /// Only pauses.
    void StopVideo() {
        if (mVideoPlayer && mVideoPlayer->isPrepared()) mVideoPlayer->pause();
    }
    void EndReached() { m_eventEnd(); }

private:
    void onEnable() override {
        if (mScreen && mVideoPlayer) run(prepareVideo());
    }
    Routine prepareVideo();

    VQ_EXPOSE(VideoHandler_wendl, m_strPath, mScreen, mVideoPlayer, m_eventEnd, m_bAuto, PlayVideo, StopVideo)
};

/// Points players at their downloaded videos, once, when the watched object (a download panel) is hidden.
class C_CheckVideo : public Component {
public:
    Ref<Node> m_objTarget;
    List<String> m_strName;
    List<Ref<VideoPlayer>> m_srcVideo;
    bool m_bCheck = false;

private:
    void update() override;

    VQ_EXPOSE(C_CheckVideo, m_objTarget, m_strName, m_srcVideo)
};

/// Takes the players' render textures away.
class DestroyVideoOnClose_G : public Component {
public:
    List<Ref<VideoPlayer>> m_targetVideo;

    void OnClick() {
        for (Ref<VideoPlayer> player : m_targetVideo) {
            if (player) player->targetTexture = {};
        }
    }

    VQ_EXPOSE(DestroyVideoOnClose_G, m_targetVideo, OnClick)
};

/// Turns its screen to a fixed angle a while after it is enabled.
class TurnVideoPlayer : public Component {
public:
    float floatTime = 0;  ///< seconds

private:
    void onEnable() override {
        after(floatTime, {this, [this] { node().setLocalEuler({-90, -60, 0}); }});
    }
    void onDisable() override { cancelAllCalls(); }

    VQ_EXPOSE(TurnVideoPlayer, floatTime)
};

}  // namespace vq::app::marker_kit
