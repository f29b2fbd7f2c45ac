#pragma once

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/xr/marker.h"

// The second AR interface: targets made from picture files, and results that the caller polls.

namespace vq {

/// A picture to track.
class PictureTarget {
public:
    /// Empty if the bytes are no PNG or JPEG file. `scale` is the picture's width in world units.
    static Shared<PictureTarget> fromImage(std::string_view bytes, const String& name, float scale = 1);
    /// The marker of this name in the running lesson's dataset.
    static Shared<PictureTarget> fromMarker(const String& name, float scale = 1);
    /// The picture file of the marker of this name in the running lesson's dataset: its own, or the stand-in as PNG.
    static std::string markerFile(const String& name);

    PictureTarget(MarkerDesign design, float scale);

    String name() const { return marker_.name(); }
    int runtimeId() const { return marker_.id(); }
    float scale() const { return marker_.width; }
    /// In pixels.
    Vec2 imageSize() const;
    /// Has the simulated desk keep what lies below `content` in view, which lies on the target as its children do; or,
    /// where `stage` is not zero, that space above the target: its width, height off the paper and depth, in the
    /// content's own units, for content that no renderer spans (a world canvas laid on the marker).
    void keepInView(Ref<Node> content, Vec3 stage = {});

private:
    friend class PictureTracker;
    friend class PictureTargetController;
    Marker marker_;
};

/// A target in one camera frame.
struct TargetInstance {
    Shared<PictureTarget> target;
    TrackingStatus status = TrackingStatus::Tracked;
    /// From the target's space (x right, y to its top, z into the paper) to the camera's, without scale.
    Mat4 pose;
};

/// The back camera, with the tracker behind it. It is closed when the last handle goes.
class CameraFeed {
public:
    static bool isAvailable();
    ~CameraFeed() { close(); }

    /// False without a camera or its permission.
    bool open();
    void close();

    /// Of the newest frame, or -1 while there is none. Results change only when it does.
    int frameIndex() const;
    /// Upright, whichever way the device is held.
    Shared<Texture> picture() const { return MarkerCamera::picture(); }
    /// Puts the picture behind what `camera` draws, and gives the camera the same field of view.
    void showOn(Camera& camera) const;

private:
    bool open_ = false;
};

/// Searches its targets in the frames of an open `CameraFeed`.
class PictureTracker {
public:
    ~PictureTracker() { stop(); }

    int simultaneous = 1;  ///< targets reported at once

    void start() { setRunning(true); }
    void stop() { setRunning(false); }
    bool isRunning() const { return running_; }
    /// `done` gets the target and whether it worked, in the next frame.
    void load(Shared<PictureTarget> target, Callback<Shared<PictureTarget>, bool> done = {});
    void unload(Shared<PictureTarget> target, Callback<Shared<PictureTarget>, bool> done = {});

    /// The targets tracked in the newest frame.
    List<TargetInstance> results() const;

private:
    void setRunning(bool running);

    List<Shared<PictureTarget>> targets_;
    bool running_ = false;
};

class PictureTargetController;

/// The ready-made session, on a camera's node: shows the camera picture and moves the controllers that name it. The
/// camera stays where it is.
class TrackingSession : public Component {
public:
    int simultaneous = 1;

    void startTracker() { tracker_.start(); }
    void stopTracker() { tracker_.stop(); }

private:
    friend class PictureTargetController;

    void wake() override { startTracker(); }
    void onEnable() override { feed_.open(); }
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    CameraFeed feed_;
    PictureTracker tracker_;
    List<Ref<PictureTargetController>> controllers_;
    int frameIndex_ = -1;

    VQ_EXPOSE(TrackingSession, simultaneous, startTracker, stopTracker)
};

enum class PathKind { Absolute, StreamingAssets };

/// The ready-made target. While tracked its node lies on the marker (x right, y to the top, z into the paper), scaled
/// so that the marker is one of its units wide.
class PictureTargetController : public Component {
public:
    String targetName;
    /// Of the picture, read on the first frame. If empty, the marker `targetName` of the lesson's dataset serves.
    String path;
    PathKind pathKind = PathKind::StreamingAssets;
    float size = 1;                ///< the marker's width in world units
    Ref<TrackingSession> session;  ///< the scene's if empty
    bool hidesChildren = true;     ///< while not tracked
    /// Written only when the marker is found or lost, so a lesson may set it itself.
    bool tracked = false;
    Event<> onFound, onLost;

private:
    friend class TrackingSession;

    void start() override;
    void onDestroy() override;
    void follow(bool inView, Camera& camera);
    void showChildren(bool shown);

    Shared<PictureTarget> target_;
    bool seen_ = false;

    VQ_EXPOSE(PictureTargetController, targetName, path, pathKind, size, session, hidesChildren, tracked, onFound,
              onLost)
};

}  // namespace vq
