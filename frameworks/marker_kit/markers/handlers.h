#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Glides content to a fixed spot when its marker is lost, and back when it is found.
class C_AnimationManager : public Component {
public:
    Ref<Node> m_trsTagetPos;  ///< the spot
    Ref<Node> m_trsContents;
    float m_fSpeed = 1;
    bool m_bUpdate = false;      ///< a glide is running
    bool m_bTargetLost = false;  ///< it leads, or led, to the spot

    void DoAction3D();
    void DoAction2D() { beginGlide(true); }

private:
    void wake() override { m_vecOrgScale = m_trsContents->localScale(); }
    void update() override;
    void beginGlide(bool toSpot);
    void stepBy(float share);

    float m_fDeltaTime = 0;
    Vec3 m_vecOrgScale;

    VQ_EXPOSE(C_AnimationManager, m_trsTagetPos, m_trsContents, m_fSpeed, m_bTargetLost, DoAction3D, DoAction2D)
};

/// Turns the status reports of the image target on its node into "found" and "lost".
class TrackableListener : public Component {
public:
    /// Only the change from tracked to no pose clears it.
    bool m_bTargetDetected = false;
    Ref<ImageTarget> mTrackableBehaviour;
    TrackingStatus m_PreviousStatus = TrackingStatus::NoPose;
    TrackingStatus m_NewStatus = TrackingStatus::NoPose;

    virtual void OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus);
    virtual void OnTrackingFound() = 0;
    virtual void OnTrackingLost() = 0;

protected:
    /// Registers, and takes the status as it is now for the first report.
    void start() override;
    void onDestroy() override;

    VQ_EXPOSE(TrackableListener, m_bTargetDetected)
};

/// Switches lists of objects when its marker is found or lost.
class C_TrackableEventHandler : public TrackableListener {
public:
    Nodes m_objFindEnable, m_objFindDisable, m_objLostEnable, m_objLostDisable;
    Ref<C_AnimationManager> m_srcAnim;  ///< optional
    /// Once its marker was found, what finding it hid stays hidden, as the content then stands before the camera
    /// after a loss too: a start button that shows the "no marker" button again does not bring it over the content's
    /// controls.
    bool m_bKeepHidden = false;

    void OnTrackingFound() override;
    void OnTrackingLost() override;
    /// As if reported, but they leave `m_bTargetDetected` to the overrides.
    void Find() { OnTrackingFound(); }
    void Lost() { OnTrackingLost(); }

protected:
    bool m_bFoundOnce = false;  ///< the find lists were switched

private:
    void lateUpdate() override;

    VQ_EXPOSE(C_TrackableEventHandler, m_objFindEnable, m_objFindDisable, m_objLostEnable, m_objLostDisable, m_srcAnim,
              m_bKeepHidden, Find, Lost)
};

/// Whether the handler on the marker's node reports it found; false without a node or a handler.
bool markerDetected(const Ref<Node>& marker);
/// Whether the two nodes stand closer than the limit, in world units; false when one is missing.
bool markersWithin(const Ref<Node>& first, const Ref<Node>& second, float limit);

/// Shows what is below it only while its marker is found, and raises each event once per cycle.
class TrackableEventRunner_G : public TrackableListener {
public:
    Event<> m_trackingEvent, m_lostEvent;
    bool m_bUsingTrackingEvent = false;  ///< the found event was raised last

    void OnTrackingFound() override { follow(true); }
    void OnTrackingLost() override { follow(false); }
    void ResetMarkerTrackingEvent() { m_bUsingTrackingEvent = false; }

private:
    void follow(bool found);

    VQ_EXPOSE(TrackableEventRunner_G, m_trackingEvent, m_lostEvent, ResetMarkerTrackingEvent)
};

/// The handler of one of several markers.
class TrackableEventRunner_O : public C_TrackableEventHandler {
public:
    Event<Ref<TrackableEventRunner_O>> OnTrackEvent;  ///< after every found and lost
    int Index = -1;                                   ///< set by its manager
    bool BlockBeforehand = false;                     ///< asks `MultiTargetManager_O` before it shows anything
    bool OnlyMarkerOn = false;                        ///< renderers follow found and lost

    void OnTrackingFound() override;
    void OnTrackingLost() override;
    void Show();
    void Hide();

    VQ_EXPOSE(TrackableEventRunner_O, BlockBeforehand, OnlyMarkerOn, OnTrackEvent, Show, Hide)
};

/// Makes its node's image target 104 units high.
class ImageTargetConfig : public Component {
    void start() override { node().get<ImageTarget>()->setHeight(104); }

    VQ_EXPOSE(ImageTargetConfig)
};

/// Keeps its mesh renderer and the listed colliders on, whatever a handler switches off.
class IgnoreCalder : public Component {
public:
    List<Ref<Collider>> colliders;
    List<Ref<Collider2D>> collider2Ds;

private:
    void wake() override { run(keepEnabled()); }
    Routine keepEnabled();

    VQ_EXPOSE(IgnoreCalder, colliders, collider2Ds)
};

/// Lists a lesson's markers.
class MarkerManager : public Component {
public:
    Nodes imageTargets;
    bool isMarerFree = false;

    VQ_EXPOSE(MarkerManager, imageTargets, isMarerFree)
};

}  // namespace vq::app::marker_kit
