#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Turns the reports of image targets into callbacks, and shows what hangs below a target while it is tracked.
class ImageTargetControl : public Component {
public:
    /// Each gets the marker's name.
    Callback<String> foundCallback, lostCallback;

    /// Listens to one more target.
    void SetTrackableBehaviour(Ref<ImageTarget> trackable);
    void RegisterTrackableBehaviour(Ref<ImageTarget> trackable) { SetTrackableBehaviour(trackable); }
    void SetFoundCallback(Callback<String> callback) { foundCallback = callback; }
    void SetLostCallback(Callback<String> callback) { lostCallback = callback; }

    virtual void OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus);

protected:
    void onDestroy() override;
    virtual void OnTrackingFound();
    virtual void OnTrackingLost();
    /// Switches the renderers, and the colliders and canvases, on and below the target.
    void enableContent(bool drawn, bool usable);

    Ref<ImageTarget> mTrackableBehaviour;  ///< the one that reported last
    TrackingStatus m_PreviousStatus = TrackingStatus::NoPose;
    TrackingStatus m_NewStatus = TrackingStatus::NoPose;

private:
    List<Ref<ImageTarget>> registered_;

    VQ_EXPOSE(ImageTargetControl)
};

/// The handler of a marker that only opens the lesson: once it is found the tracker stops, `Models::OnTacking` runs,
/// and what hangs below the target is no longer drawn but still takes touches. It listens to its own node's target.
class MarkerGateControl : public ImageTargetControl {
protected:
    void start() override;
    void OnTrackingFound() override;
    void OnTrackingLost() override;

private:
    VQ_EXPOSE(MarkerGateControl)
};

/// Starts and stops the tracker, and hands its targets to the `ImageTargetControl` on the same object.
class ImageTrackControl : public Singleton<ImageTrackControl> {
public:
    List<Ref<ImageTarget>> trackableBehaviours;
    bool canStopTracker = true;  ///< false makes `StopTacking` do nothing

    void SetFoundCallback(Callback<String> callback) { imageTargetControl->SetFoundCallback(callback); }
    void SetLostCallback(Callback<String> callback) { imageTargetControl->SetLostCallback(callback); }
    void StarTacking() { Ar::startTracker(); }
    void StopTacking();
    /// Has the markers that were found before anybody listened reported again, in the next frame.
    void reportMarkersInView();
    /// Counts as lost the markers that were in view when the tracker stopped, so that no late loss is reported.
    void forgetMarkers();

protected:
    void wake() override;

    Ref<ImageTargetControl> imageTargetControl;

private:
    VQ_EXPOSE(ImageTrackControl, trackableBehaviours, canStopTracker, StarTacking, StopTacking)
};

}  // namespace vq::app::state_lesson
