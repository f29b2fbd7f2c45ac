#pragma once

#include "engine/core/callback.h"
#include "engine/render/camera.h"
#include "engine/xr/image_target.h"

namespace vq {

class ArCamera;
class CameraFade;

enum class ArState { Uninitialized, Initializing, Initialized };
enum class ViewMode { HandheldAr = 0, HandheldVr = 3, ViewerAr = 4, ViewerVr = 7 };
enum class FocusMode { Normal = 0, ContinuousAuto = 2, Infinity = 3, Macro = 4, Medium = 5 };

/// The image-target runtime. An `ArCamera` initialises it and, when it goes, puts everything here back to its default.
struct Ar {
    /// Done in the next frame.
    static void initialize();
    static void deinitialize();
    static ArState state();
    /// Initialised, with an enabled `ArCamera`.
    static bool hasStarted();

    /// These run on a later frame than the call, even if the runtime is already that far, and again at each new start.
    static void onInitialized(Callback<> callback);
    static void onStarted(Callback<> callback);
    /// True when the application loses the focus, false when it is back.
    static void onPaused(Callback<bool> callback);
    static void removeCallbacks(const Object* owner);

    /// The tracker runs unless stopped. Stopping reports no loss; after a start, markers in view are found anew.
    static void startTracker();
    static void stopTracker();
    static bool isTrackerRunning();
    static void setSimultaneousTargets(int count);

    /// The datasets of the scene's targets. All are active at first.
    static List<String> datasets();
    static List<String> activeDatasets();
    static bool datasetExists(const String& name);
    static void setDatasetActive(const String& name, bool active);
    static void setDatasetsActive(bool active);

    /// The viewer modes switch stereo on. The VR modes switch the video background off and turn the camera with the
    /// head, from where the scene placed it.
    static void setMode(ViewMode mode);
    static ViewMode mode();
    static bool isVr() { return mode() == ViewMode::HandheldVr || mode() == ViewMode::ViewerVr; }
    static bool isViewerActive() { return mode() == ViewMode::ViewerAr || mode() == ViewMode::ViewerVr; }
    /// The two halves of the mode, as the eyewear settings switch them.
    static void setVr(bool vr);
    static void setViewerActive(bool active);
    static constexpr int recommendedFrameRate = 60;

    static bool videoBackground();
    static void setVideoBackground(bool shown);

    /// The device camera. A change of mode starts it again. Each reports success.
    static bool startCamera();
    static bool stopCamera();
    static bool setFocusMode(FocusMode mode);
    /// Hands the camera frames to an external driver library with its own data. This platform has only its built-in
    /// driver: an empty name keeps it and succeeds, any other name is refused.
    static bool setDriverLibrary(const String& library, const void* userData);

private:
    friend class ArCamera;
    friend class ImageTarget;
    friend struct ArFrame;

    static List<Ref<ImageTarget>>& targets();
    static void step();
    static void track(ArCamera& camera);
};

/// What stays where the scene put it while the other moves.
enum class WorldCenter { FirstTarget, SpecificTarget, Camera };

/// Makes its node's camera the device's: it shows the camera picture, and keeps itself and the targets placed as the
/// printed markers are. Disabling it stops the runtime and leaves an ordinary camera.
class ArCamera : public Component {
public:
    /// The enabled one, or empty.
    static Ref<ArCamera> current();

    WorldCenter worldCenter = WorldCenter::FirstTarget;
    Ref<ImageTarget> centerTarget;  ///< for `SpecificTarget`
    bool autoInitialize = true;     ///< false waits for `Ar::initialize`
    bool fitClipPlanes = true;      ///< widens the camera's clip planes to suit the targets' size

    Ref<Camera> camera() const;

private:
    friend struct Ar;

    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void showView(bool cameraRuns);
    void place(const List<Ref<ImageTarget>>& seen);

    Ref<ImageTarget> anchor_;
    Vec3 homePosition_;
    Quat homeRotation_;
    float homeFieldOfView_ = 60;
    bool inVr_ = false;

    VQ_EXPOSE(ArCamera, worldCenter, centerTarget, autoInitialize, fitClipPlanes)
};

/// Moves between AR and VR through a dip to black, and keeps the runtime's mode and datasets to match.
class ArTransition : public Component {
public:
    /// True selects the handheld modes, false those of the viewer. Lasts across scenes.
    static inline bool fullScreen = true;

    float duration = 1.5f;  ///< seconds, real time
    float cursor = 0;       ///< up to 0.66 is AR, above it VR; may be written
    List<Ref<Node>> arOnly, vrOnly;

    /// Towards VR, or with `reverse` towards AR. Ignored while playing; towards where it already is, it shows nothing.
    void play(bool reverse);
    bool isPlaying() const { return direction_ != 0; }
    bool inAr() const { return cursor <= 0.66f; }
    ViewMode mode() const;

private:
    void update() override;

    int direction_ = 0;
    std::optional<ViewMode> applied_;
    Ref<CameraFade> mask_;

    VQ_EXPOSE(ArTransition, duration, cursor, arOnly, vrOnly, play)
};

}  // namespace vq
