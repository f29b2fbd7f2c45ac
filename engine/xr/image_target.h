#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/xr/marker.h"

namespace vq {

/// A printed marker in the scene. It lies in its node's x-z plane, centred, with y off the paper and z to the
/// picture's top. It is searched while it is enabled, its dataset is active and the tracker runs.
class ImageTarget : public Component {
public:
    /// As the lesson's manifest lists it; the node's name if empty.
    String marker;
    float width = 1;  ///< in the node's own units
    /// The content code of the running lesson if empty.
    String dataset;
    /// The width, height and depth (the node's units) of the space above the marker that the simulated desk keeps in
    /// view. If zero, the desk measures the renderers below the node.
    Vec3 stage;
    /// Enables the renderers, colliders and canvases below the node while the marker is tracked, and only then.
    bool hidesContent = false;

    /// (previous, new), after `status` has changed. Only `NoPose` and `Tracked` occur, and nothing is reported at
    /// first or while the tracker is stopped. A tracked target that is switched off is reported lost at the tracker's
    /// next step, and found again once it is back on and its card in view.
    Event<TrackingStatus, TrackingStatus> onStatusChanged;
    Event<> onFound, onLost;

    String markerName() const;
    TrackingStatus status() const { return status_; }
    bool isTracked() const { return status_ == TrackingStatus::Tracked; }
    /// "NORMAL" or "UNKNOWN", for logs.
    String statusDetail() const;

    Vec2 size() const;
    void setHeight(float height);

    /// Sets the status and tells the listeners. A made-up status holds until the real one next changes.
    void report(TrackingStatus status);

private:
    friend class ArCamera;
    friend struct Ar;

    void wake() override;
    void start() override;
    void onDestroy() override;
    void prepare();
    void see(bool inView);
    /// Reports a seen target lost, as its node or itself was switched off.
    void drop();
    void moveTo(Vec3 position, Quat rotation);
    void returnHome();
    float worldWidth() const;
    Bounds measureContent() const;
    void showContent(bool shown);

    std::unique_ptr<Marker> print_;
    TrackingStatus status_ = TrackingStatus::NoPose;
    bool seen_ = false;
    bool interrupted_ = false;        // nobody has listened since `seen_` was set
    std::optional<MarkerPose> home_;  // where the scene put the node, while tracking has moved it

    VQ_EXPOSE(ImageTarget, marker, width, dataset, stage, hidesContent, onStatusChanged, onFound, onLost)
};

}  // namespace vq
