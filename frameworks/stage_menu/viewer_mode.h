#pragma once

#include "common/camera/look_controllers.h"

namespace vq::app::stage_menu {

/// Switches a VR lesson between the handheld 3D view, the stereo viewer and the mode choice, and chooses whether the
/// head or a finger turns the camera rig.
class VrModeSelect : public Component {
public:
    Ref<Node> vizoRecticlePointer, canvasReticleTimer;
    Ref<GyroController> gyroController;
    Ref<WithoutGyroController> withoutGyroController;
    /// Shown on the mode choice and in 3D, in 3D only, in the viewer only, and in both modes; each may be empty.
    Ref<Node> rootUIModeSelectAnd3D, rootUIMode3D, rootUIModeHMD, rootUIModeCommon;
    /// `ResumeVR` brings back the mode chosen before `PauseVR`: the viewer while `rootUIModeHMD` shows, else the
    /// single view. Otherwise it leaves everything as it is.
    bool resumesMode = false;
    /// Only the two looks, for a lesson that shows a 360 video in its handheld view: `PauseVR` turns both off, and
    /// `ResumeVR` turns one on in the single view, never the viewer.
    bool headTrackingOnly = false;
    /// The three choices show and hide the interface roots. Otherwise the lesson does, and they are left alone.
    bool switchesRoots = true;
    float rootsDelay = 0;  ///< seconds after a choice before the chosen mode's roots show; the others hide at once

    void SelectMode3D();
    void SelectModeHMD();
    void ShowModeSelect();
    void PauseVR();
    void ResumeVR();
    /// The roots of the 3D view, and of the viewer, as a choice shows them once `rootsDelay` has passed.
    void UIActive_3D();
    void UIActive_HMD();
    /// Stereo changes in the next frame.
    Routine LoadDevice(String name, bool stereo);

private:
    void looks(bool gyro, bool touch);
    void reticle(bool shown);
    void roots(bool choice, bool mode3D, bool hmd);
    /// The roots of a chosen mode, after `rootsDelay`.
    void chosenRoots(bool mode3D);
    static bool hasGyroscope();

    VQ_EXPOSE(VrModeSelect, vizoRecticlePointer, canvasReticleTimer, gyroController, withoutGyroController,
              rootUIModeSelectAnd3D, rootUIMode3D, rootUIModeHMD, rootUIModeCommon, resumesMode, headTrackingOnly,
              switchesRoots, rootsDelay, SelectMode3D, SelectModeHMD, ShowModeSelect, PauseVR, ResumeVR, UIActive_3D,
              UIActive_HMD)
};

/// Whether a rectangle of the UI is seen.
struct VisibilityCheck {
    static int CountCornersVisibleFrom(UiRect& rect, const Camera& camera);
    /// Of an overlay canvas, whose corners are screen points.
    static int CountCornersVisibleOnScreen(UiRect& rect);
    static bool IsFullyVisibleFrom(UiRect& rect, const Camera& camera) {
        return CountCornersVisibleFrom(rect, camera) == 4;
    }
    static bool IsVisibleFrom(UiRect& rect, const Camera& camera) { return CountCornersVisibleFrom(rect, camera) > 0; }
    static bool IsFullyVisibleOnScreen(UiRect& rect) { return CountCornersVisibleOnScreen(rect) == 4; }
    static bool IsVisibleOnScreen(UiRect& rect) { return CountCornersVisibleOnScreen(rect) > 0; }
    /// Whether the model's box lies at least partly in the camera's view, whatever stands between.
    static bool IsVisibleFrom(Renderer& renderer, const Camera& camera) { return camera.sees(renderer.bounds()); }
};

/// Points an arrow at a panel or a model while it is out of view.
class ArrowDirectionController : public Component {
public:
    bool isImageFullyNeed = true;  ///< a panel counts as seen only when all of it is
    /// A model counts as seen when it lies in the view of `lookCamera`, not when any camera draws it.
    bool modelSeenInView = false;
    Ref<Camera> lookCamera;
    Ref<Node> arrowRotationRoot;
    Ref<Renderer> targetRenderer;
    Ref<UiRect> targetPlacard;

    void SetTargetObj(Ref<Renderer> target);
    void SetTargetRect(Ref<UiRect> target);

private:
    void update() override;
    bool targetSeen();

    VQ_EXPOSE(ArrowDirectionController, isImageFullyNeed, modelSeenInView, lookCamera, arrowRotationRoot,
              targetRenderer, targetPlacard)
};

}  // namespace vq::app::stage_menu
