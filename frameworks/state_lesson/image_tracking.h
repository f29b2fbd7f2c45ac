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

/// The handler of a marker that only opens the lesson: once it is found the tracker stops, `Models::OnMarkerFound`
/// runs, and what hangs below the target is no longer drawn but still takes touches. It listens to its own node's
/// target.
class MarkerGateControl : public ImageTargetControl {
public:
    bool showsContent = false;  ///< what hangs below the target is drawn too

protected:
    void start() override;
    void OnTrackingFound() override;
    void OnTrackingLost() override;

private:
    VQ_EXPOSE(MarkerGateControl, showsContent)
};

/// The handler of one target that `ImageTrackControl` makes when it handles each target by name. While the target is
/// tracked its first child shows; reaching the tracked status calls the found callback, losing its pose the lost one.
class TargetHandler : public Object {
public:
    Callback<String> foundCallback, lostCallback;  ///< each gets the target's name
    Ref<Node> MarkerObject;                        ///< the target's first child, if any

    void SetTrackableBehaviour(Ref<ImageTarget> target);
    void SetTackedEvent(Callback<String> callback) { foundCallback = callback; }
    void SetUnTackedEvent(Callback<String> callback) { lostCallback = callback; }
    String GetName() const { return trackableBehaviour ? trackableBehaviour->markerName() : String(); }
    /// Leaves the target alone from then on.
    void Unregister();
    void OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus);
    /// Switch what lies below the target and call back; the status notices do not use them.
    void OnTrackingFound();
    void OnTrackingLost();

private:
    void enableContent(bool on);

    Ref<ImageTarget> trackableBehaviour;
    TrackingStatus m_PreviousStatus = TrackingStatus::NoPose;
    TrackingStatus m_NewStatus = TrackingStatus::NoPose;
};

/// Starts and stops the tracker, and hands its targets to the `ImageTargetControl` on the same object.
class ImageTrackControl : public Singleton<ImageTrackControl> {
public:
    List<Ref<ImageTarget>> trackableBehaviours;
    bool canStopTracker = true;  ///< false makes `StopTacking` do nothing
    /// Gives each target a `TargetHandler` of its own, whose callbacks are set by the target's name.
    bool handlesEachTarget = false;

    void SetFoundCallback(Callback<String> callback) { imageTargetControl->SetFoundCallback(callback); }
    void SetLostCallback(Callback<String> callback) { imageTargetControl->SetLostCallback(callback); }
    /// For every target of that name; the last callback given for a name holds. Also before this has woken.
    void SetTackedEvent(const String& name, Callback<String> callback);
    void SetUnTackedEvent(const String& name, Callback<String> callback);
    const List<Shared<TargetHandler>>& handlers() { return makeHandlers(); }
    void StarTacking() { Ar::startTracker(); }
    void StopTacking();
    /// Has the markers that were found before anybody listened reported again, in the next frame.
    void reportMarkersInView();
    /// Counts as lost the markers that were in view when the tracker stopped, so that no late loss is reported.
    void forgetMarkers();

protected:
    void wake() override;
    void onDestroy() override;

    Ref<ImageTargetControl> imageTargetControl;
    List<Shared<TargetHandler>> imageTargetControlList;

private:
    const List<Shared<TargetHandler>>& makeHandlers();

    bool hasHandlers = false;

    VQ_EXPOSE(ImageTrackControl, trackableBehaviours, canStopTracker, handlesEachTarget, StarTacking, StopTacking)
};

}  // namespace vq::app::state_lesson
