#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// Opens a camera of the device, the one facing the pupil where there is one, and shows it on `rawImage`.
class Frax_DeviceWebcam : public Component {
public:
    Ref<RawImage> rawImage;
    int width = 1280, height = 720;  ///< pixels asked for

    Shared<DeviceCamera> WebCamTexture() const { return webCamTexture; }

private:
    void start() override { run(Co_Start()); }
    Routine Co_Start();

    Shared<DeviceCamera> webCamTexture;

    VQ_EXPOSE(Frax_DeviceWebcam, rawImage, width, height)
};

/// Plays a lesson video, and at its end raises `videoPlayEndEvent` and shows a still of the last frame. A video that
/// cannot be opened ends at once the same way, so that the scene is never held by it.
class Frax_ContentVideoPlayer : public Component {
public:
    Ref<VideoPlayer> mediaPlayer;
    Ref<Node> lastFrame;
    String videoFileName;  ///< under "/Video/" of the packaged assets, where a desktop build reads it by name
    Event<> videoPlayEndEvent;

    void Func_Play();
    void Button_Replay();
    bool isStart() const { return isStart_; }

private:
    void wake() override;
    Routine Co_EndWatcher();
    void ended();

    bool isStart_ = false;

    VQ_EXPOSE(Frax_ContentVideoPlayer, mediaPlayer, lastFrame, videoFileName, videoPlayEndEvent, Func_Play,
              Button_Replay)
};

}  // namespace vq::app::content_phase
