#pragma once

#include "engine/engine.h"

namespace vq::app::viewer360 {

/// Streams one fixed video into a render texture, with a scrubber, a buffered bar and a status line.
class CustomVideoControl : public Component {
public:
    enum class VideoPlayerState { Idle = 1, Preparing, Buffering, Ready, Ended };
    enum class VideoResolution { Lowest = 1, _720 = 720, _1080 = 1080, _2048 = 2048, Highest = 4096 };

    Shared<RenderTexture> _targetRenderTexture;
    Ref<Node> playIcon;    ///< optional
    Ref<Text> statusText;  ///< optional
    Ref<Slider> videoScrubber;
    Ref<Node> videoScrubber_background, bufferedBackground, newPositionHandle;
    Vec3 basePosition;  ///< where the scrubber's handle rests; zero: taken from the handle

    // Only the scene sets these.
    bool VideoReady = false;
    int64_t CurrentPosition = 0, BufferedPosition = 0;  ///< milliseconds
    int BufferedPercentage = 0;
    VideoPlayerState PlayerState = VideoPlayerState::Idle;

    Shared<Texture> CurrentFrameTexture() const { return surfaceTexture; }
    int Width() const { return texWidth; }
    int Height() const { return texHeight; }
    float AspectRatio() const { return texHeight == 0 ? 0 : float(texWidth) / float(texHeight); }

    void PlayPause();
    void CloseSubPanels() {}

    // While the pointer rests on the scrubber, the video is held at its value.
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerClick() { scrubbering = true; }

private:
    void start() override;
    void update() override;

    Routine playVideo();
    void StartScrubberEvents();
    void UpdateStatusText();
    Routine DoFade();
    void AdjustAspectRatio();

    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    Shared<Texture> surfaceTexture;
    bool isPaused = false, firstRun = true, scrubbering = false;
    int texWidth = 1024, texHeight = 1024;
    int64_t lastBufferedPosition = 0;
    float framecount = 0;
    std::array<Vec3, 4> corners;

    VQ_EXPOSE(CustomVideoControl, _targetRenderTexture, playIcon, statusText, videoScrubber, videoScrubber_background,
              bufferedBackground, newPositionHandle, basePosition, VideoReady, CurrentPosition, BufferedPosition,
              BufferedPercentage, PlayerState, PlayPause, CloseSubPanels, OnPointerEnter, OnPointerExit, OnPointerClick)
};

/// The play/pause button and the scrubber of a player that the scene provides. It rewinds the video at its end.
class CustomVideoControl360 : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    Ref<Slider> videoScrubber;  ///< counts frames
    Ref<RawImage> playpause_button_play, playpause_button_pause;
    Ref<Node> videocontrol;
    bool VideoReady = false;  ///< the scrubber follows the player
    bool scrubbering = false;
    bool isPaused = false;
    int aimPointTime = -1;  ///< the frame being sought

    void OnClickPlayPauseBtn();
    void Video360PlayPause();

    // The scrubber's pointer events.
    void OnPointerDown();
    void OnPointeDrag() { OnPointerDown(); }
    void OnPointeUp();
    void OnPointerExit() { scrubbering = false; }
    void OnPointerEnter() {}
    void OnPointerClick() {}

private:
    void start() override;
    void update() override;
    void onDisable() override;

    bool seekFinished = false;

    VQ_EXPOSE(CustomVideoControl360, videoPlayer, audioSource, videoScrubber, playpause_button_play,
              playpause_button_pause, videocontrol, VideoReady, scrubbering, isPaused, aimPointTime,
              OnClickPlayPauseBtn, Video360PlayPause, OnPointerDown, OnPointeDrag, OnPointeUp, OnPointerExit,
              OnPointerEnter, OnPointerClick)
};

}  // namespace vq::app::viewer360
