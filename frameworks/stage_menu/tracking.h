#pragma once

#include "engine/engine.h"

// The image-tracking set of the stage-menu lessons: a session that feeds each new camera frame to a tracker, which
// calls the target controllers that stand for the printed markers.

namespace vq::app::stage_menu {

class ImageTargetControllerCustom;

/// What a session hands to its tracker for one new camera frame.
struct ARSessionUpdateEventArgsCustom {
    int frameIndex = -1;
    List<TargetInstance> results;  ///< the tracker's, in this frame
    /// About the view axis, by minus the camera picture's turn on the screen. Pictures come upright: the identity.
    Mat4 ImageRotationMatrixGlobal;
    float screenRotation = 0;
};

/// Follows its controllers' targets and places the AR camera as the centre mode says.
class ImageTrackerBehaviourCustom : public Component {
public:
    enum class CenterMode { SpecificTarget, FirstTarget, Camera };
    enum class TrackerMode { PreferQuality, PreferPerformance };

    int SimultaneousNum = 1;
    CenterMode CenterTarget = CenterMode::Camera;
    Ref<ImageTargetControllerCustom> CenterImageTarget;  ///< with FirstTarget, the one chosen last
    Ref<Camera> TargetCamera;                            ///< empty: the main one
    TrackerMode Mode = TrackerMode::PreferQuality;
    bool startsOnEnable = false;  ///< enabling it again tracks again; otherwise only its start does

    List<Ref<ImageTargetControllerCustom>> targetControllers;
    Mat4 centerTransform;

    void StartTracker();
    void StopTracker();
    void CloseTracker();
    bool isRunning() const { return open_ && tracker_.isRunning(); }
    bool isOpen() const { return open_; }
    /// Registers the controller at once; `callback` hears of the load in a later frame.
    void LoadImageTarget(Ref<ImageTargetControllerCustom> controller, Callback<Shared<PictureTarget>, bool> callback);
    /// Leaves the controller's `Tracked` as it is.
    void UnloadImageTarget(Ref<ImageTargetControllerCustom> controller, Callback<Shared<PictureTarget>, bool> callback);
    /// Calls found, tracking and lost for one new camera frame.
    void UpdateFrame(const ARSessionUpdateEventArgsCustom& args);
    List<TargetInstance> results() { return tracker().results(); }

private:
    void wake() override;
    void start() override {
        started_ = true;
        StartTracker();
    }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    PictureTracker& tracker();

    PictureTracker tracker_;
    bool open_ = false;
    bool started_ = false;

    VQ_EXPOSE(ImageTrackerBehaviourCustom, SimultaneousNum, CenterTarget, CenterImageTarget, TargetCamera, Mode,
              startsOnEnable, StartTracker, StopTracker, CloseTracker)
};

/// Opens the camera once it may, shows its picture behind the AR camera, and hands each new frame to the tracker.
class ARSessionCustom : public Component {
public:
    enum class CameraPrefer { ObjectSensing, SurfaceTracking, MotionTracking };
    enum class FocusMode { Normal, ContinuousAuto = 2, Infinity, Macro, Medium };
    enum class FrameSource { marqet };

    CameraPrefer MarqetCameraPrefer = CameraPrefer::ObjectSensing;
    FocusMode CameraFocusMode = FocusMode::ContinuousAuto;
    Vec2 CameraSize = Vec2(1280, 720);
    FrameSource FrameSourceType = FrameSource::marqet;
    bool UseSecondCamera = false;
    int ForkOutputNum = 2, JoinNum = 2;
    Ref<ImageTrackerBehaviourCustom> ImgTracker;
    Ref<Camera> CameraBackgroundRenderer;  ///< shows the camera picture; empty: the tracker's camera

    int frameIndex = -1;
    bool initialized = false;

    void Init();
    /// The newest camera picture, upright; empty while the camera is closed.
    Shared<Texture> picture() const { return initialized ? feed_.picture() : Shared<Texture>(); }
    void SwitchCamera();
    void OpenCamera(bool isBack);

private:
    void wake() override;
    void update() override;
    Ref<Camera> background() const;

    CameraFeed feed_;
    ARSessionUpdateEventArgsCustom args_;
    bool back_ = true;
    bool missing_ = false;

    VQ_EXPOSE(ARSessionCustom, MarqetCameraPrefer, CameraFocusMode, CameraSize, FrameSourceType, UseSecondCamera,
              ForkOutputNum, JoinNum, ImgTracker, CameraBackgroundRenderer, SwitchCamera, OpenCamera)
};

/// Stands for one printed marker: loads its picture, and puts its node and content on the marker while it is
/// tracked. A lesson's controller adds its own poses in the three `…Content` steps.
class ImageTargetControllerCustom : public Component {
public:
    enum class TargetType { LocalImage, LocalTargetData, Cloud };
    /// Where a lost marker leaves the content: where it was, or at the lost pose in the parent's or the world's space.
    enum class LostPose { None, Local, World };

    bool Tracked = false;  ///< written by the tracker and by lessons, never by the controller
    String TargetName;
    String TargetPath;
    float TargetSize = 1;
    PathKind Type = PathKind::StreamingAssets;
    Ref<ImageTrackerBehaviourCustom> ImageTracker;
    TargetType targetType = TargetType::LocalImage;
    bool xFlip = false;

    int firstShownChild = 0;  ///< found shows the children from this one on
    int shownChildren = -1;   ///< found shows this many of them; -1: all
    bool hidesChildrenAtStart = true;
    LostPose lostPose = LostPose::World;
    Vec3 trackingLostPosition = Vec3(0, 0, 5);
    Vec3 trackingLostRotation;                          ///< Euler degrees
    Vec3 trackingLostScale;                             ///< zero: the scale stays
    Ref<ImageTargetControllerCustom> parentController;  ///< when set, placed in the plane of that marker
    bool gravityAlongForward = false;                   ///< the world's gravity follows the node's z axis
    bool logsTracking = false;
    bool tracksOnFound = false;    ///< found sets `Tracked` itself, also when a lesson calls it without a marker
    bool smoothsTracking = false;  ///< each tracked frame eases the node by `PreventShaking`
    bool lostCheck = false;        ///< from found until lost: the node follows the marker
    /// While tracking is not possible a found or tracking call clears `Tracked`, so that a lesson polling it never
    /// sees the marker; hiding the content also clears `Tracked` and makes tracking impossible.
    bool gatesFound = false;
    /// The second lost pose, in the world, which `isDamMode` chooses.
    Vec3 trackingLostPositionDamMode = Vec3(0.25f, 0.7f, 0.88f);
    Vec3 trackingLostRotationDamMode = Vec3(71.8f, 0, 0);  ///< Euler degrees
    /// The width, height off the paper and depth, in the node's units, of the space above the marker that the
    /// simulated desk keeps in view. If zero, the desk measures the renderers below the node.
    Vec3 stage;

    /// (tracked, setOnly) on found and on lost, for every controller of the scene.
    static Event<bool, bool>& OnTrackedChanged();

    Shared<PictureTarget> Target() const { return target; }
    float TargetWidth() const { return node().localScale().x; }
    float TargetHeight() const { return node().localScale().y; }
    void SetXFlip() { xFlip = !xFlip; }
    void SetTargetFromCloud(Shared<PictureTarget> cloudTarget);
    void HideChilden();
    /// Shows every child and makes tracking possible, then places the content as a lost marker's.
    void ShowChildren();
    void StopPause() { HideChilden(); }
    bool isTrackingPossible() const { return trackingPossible_; }
    bool isDamMode() const { return damMode_; }
    /// On: parked at the second lost pose, at scale 1, and not tracked. Off: tracking possible again, and parked at
    /// the first lost pose unless the marker is tracked.
    void setIsDamMode(bool on);
    /// Also parks the node at the lost pose, at scale 1, unless the lost pose is none.
    void setIsTrackingPossible(bool possible);
    /// Holds the node still against small jitter: a move of more than `trasMin` on some axis is eased in by
    /// `lerpTime` when it is less than `trasMax` on some axis; a jump on all three axes is not followed.
    void PreventShaking();
    float trasMin = 0.06f, trasMax = 0.13f, lerpTime = 0.2f;
    bool preventShakingStarted = false;  ///< the smoothing holds its start; cleared when the marker goes

    void OnFound();
    void OnTracking(const Mat4& pose);
    void OnLost();
    static void SetMatrixOnTransform(Node& t, Node& tParent, const Mat4& mat);

    Shared<PictureTarget> target;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;
    virtual void onFoundContent() {}
    /// Every tracked frame, before the tracking-possible gate.
    virtual void onTrackingSeen() {}
    virtual void onTrackingContent() {}
    /// Only while tracking is possible, after the lost pose.
    virtual void onLostContent() {}
    /// Whether found shows the node and its content; found still sets `lostCheck` when it does not.
    virtual bool admitsFound() const { return true; }
    /// Every find, after the rest.
    virtual void onFoundSeen() {}
    /// Every loss, after the rest.
    virtual void onLostSeen() {}

private:
    /// A task, so that hiding the marker's content while the file is read does not end it.
    Task<> LoadImageTarget();
    void placeLost();
    void park();
    void parkLost();
    String targetLabel() const { return target ? target->name() : TargetName; }

    bool trackingPossible_ = true;
    bool damMode_ = false;
    Vec3 last_;

    VQ_EXPOSE(ImageTargetControllerCustom, Tracked, TargetName, TargetPath, TargetSize, Type, ImageTracker, targetType,
              xFlip, firstShownChild, shownChildren, hidesChildrenAtStart, lostPose, trackingLostPosition,
              trackingLostRotation, trackingLostScale, parentController, gravityAlongForward, logsTracking,
              tracksOnFound, smoothsTracking, lostCheck, gatesFound, trackingLostPositionDamMode,
              trackingLostRotationDamMode, stage, trasMin, trasMax, lerpTime, isTrackingPossible, setIsTrackingPossible,
              isDamMode, setIsDamMode, SetXFlip, HideChilden, ShowChildren, StopPause, OnFound, OnLost)
};

/// Writes the lesson's marker picture into its media folder when the scene wakes, and points a controller at it: the
/// one it names, and the engine's own target on its object, if there is one.
class Frax_MarqetMarkerSetting : public Component {
public:
    Ref<ImageTargetControllerCustom> imageTargetController;
    String markerData;  ///< the lesson's marker whose picture is written
    String contentId;   ///< empty: the running lesson's
    String fileName;
    String failureText = "Marqet 마커가 정상적으로 생성되지 않았습니다.";

    /// `MediaData/CODE/` in the storage folder.
    String directory() const;

private:
    void wake() override;

    VQ_EXPOSE(Frax_MarqetMarkerSetting, imageTargetController, markerData, contentId, fileName, failureText)
};

}  // namespace vq::app::stage_menu
