#pragma once

#include "engine/engine.h"

namespace vq::app {

enum class VideoSource { Url, VideoClip };
enum class VideoRenderMode { RenderTexture, CameraNearPlane };

/// A panel that plays one lesson video into a raw image, with a progress bar that is also a scrubber, and play, pause,
/// replay, enlarge and shrink buttons. The lesson picks the video with `SetVideoPlayerSetting` and starts it with
/// `OnClick_Play`; pointer presses and drags on the panel seek.
class MoviePlayer : public Component, public PointerDownHandler, public DragHandler {
public:
    Shared<RenderTexture> _videoTexture;
    Ref<RawImage> _videoImage;
    Ref<Image> _bgImage;  ///< dims the lesson behind the enlarged panel
    Ref<UiRect> _playerTrans;
    Ref<Image> _progress;           ///< filled horizontally; its rectangle is the scrub area
    Ref<VideoPlayer> _videoPlayer;  ///< empty: the first one on this object or above it
    Ref<Node> _playBtn, _pauseBtn, _replayBtn, _expandBtn, _reductionBtn;
    Ref<Canvas> _parentCanvas;
    Ref<Image> _videoBGImg;
    bool _isPlayAndPauseOverlap = false;  ///< play and pause share a spot: only one shows
    bool _isShowReplay = false;
    bool _isShowExpand = false;
    /// The plain panel: no end state, no rewind when set up, a replay only rewinds, and enlarging lets the film
    /// cover the camera's view on `_nearPlaneScreen` in place of growing the panel.
    bool compact = false;
    Ref<RawImage> _nearPlaneScreen;

    void SetVideoPlayerSetting(VideoSource source, VideoRenderMode mode, const String& urlPath,
                               Shared<VideoClip> videoClip, bool playOnAwake, bool isLoop);
    void SetBtnViewController(bool isPlayAndPauseOverlap, bool isShowReplay, bool isShowExpand);
    void OnClick_Play();
    void OnClick_Pause();
    void OnClick_Replay();
    void OnClick_Expand();
    void OnClick_Reduction();
    /// Stops the video and frees the picture's memory; the texture serves the next video.
    void OnRelease();
    void TrySkip(PointerEvent& event);
    void SkipToPercent(float pct);

    void onPointerDown(PointerEvent& event) override { TrySkip(event); }
    void onDrag(PointerEvent& event) override { TrySkip(event); }

private:
    void wake() override;
    void start() override;
    void update() override;
    /// Moves the panel's edges: left, right, bottom, top.
    void moveEdges(float left, float right, float bottom, float top);
    /// Whether the film covers the camera's view or shows on the panel.
    void coverView(bool covers);

    VQ_EXPOSE(MoviePlayer, _videoTexture, _videoImage, _bgImage, _playerTrans, _progress, _videoPlayer, _playBtn,
              _pauseBtn, _replayBtn, _expandBtn, _reductionBtn, _parentCanvas, _videoBGImg, _isPlayAndPauseOverlap,
              _isShowReplay, _isShowExpand, compact, _nearPlaneScreen, OnClick_Play, OnClick_Pause, OnClick_Replay,
              OnClick_Expand, OnClick_Reduction, OnRelease, SkipToPercent)
};

}  // namespace vq::app
