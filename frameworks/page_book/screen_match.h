#pragma once

#include "frameworks/page_book/page_common.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// In the stereo viewer the sky camera draws into a picture of the canvas's size, shown by the raw image; the canvas
/// then stands as a screen before the viewer's camera, where the gaze picks what is on it.
class ScreenMatch : public SingletonBase<ScreenMatch> {
public:
    Ref<Camera> mainCam;
    Ref<Camera> viewerCam;     ///< the viewer's: it becomes the main camera
    float viewerDistance = 3;  ///< world units from the viewer's camera to the screen
    float viewerWidth = 4.4f;  ///< world units across the screen

    void Init();

private:
    void start() override;
    void standBeforeViewer();

    Ref<RawImage> image_;
    Ref<UiRect> canvasRect_;
    Shared<RenderTexture> texture_;

    VQ_EXPOSE(ScreenMatch, mainCam, viewerCam, viewerDistance, viewerWidth, Init)
};

}  // namespace vq::app
