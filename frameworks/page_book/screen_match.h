#pragma once

#include <optional>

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
    /// The screen's size in canvas units in the viewer, whatever the device's shape; 0 keeps the canvas's own.
    Vec2 viewerSize;
    /// What the pupil reads and chooses on the screen, which in the viewer stands in its middle at `sheetSize` and
    /// `sheetScale`, so that it lies whole within each eye while the head rests; none leaves it as it is.
    Ref<UiRect> sheet;
    Vec2 sheetSize;
    float sheetScale = 1;
    /// How far, in canvas units, what the scene shows lies lower on the screen in the viewer, below the sheet's top:
    /// `mainCam` looks up by as much, and its picture still fills the screen.
    float pictureDrop = 0;

    void Init();

private:
    void start() override;
    void standBeforeViewer();
    void layOutForViewer();

    Ref<RawImage> image_;
    std::optional<Quat> ownTurn_;  ///< `mainCam`'s own, before the viewer turned it
    Ref<UiRect> canvasRect_;
    Shared<RenderTexture> texture_;

    VQ_EXPOSE(ScreenMatch, mainCam, viewerCam, viewerDistance, viewerWidth, viewerSize, sheet, sheetSize, sheetScale,
              pictureDrop, Init)
};

}  // namespace vq::app
