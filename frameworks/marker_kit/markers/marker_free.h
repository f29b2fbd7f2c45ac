#pragma once

#include "frameworks/marker_kit/markers/handlers.h"

namespace vq::app::marker_kit {

/// Holds content on its marker while that is found, and otherwise eases it to a pose near an anchor.
class MarkerFree_O : public Component {
public:
    Ref<C_TrackableEventHandler> mTrackableBehaviour;
    Vec3 OriginPosition, OriginRotation, OriginScale = Vec3::one;  ///< local
    Vec3 LostPosition;                                             ///< from the anchor, in the world
    Vec3 LostRotation;                                             ///< in the world
    Vec3 LostScale = Vec3::one;
    Ref<Node> Target;  ///< the anchor
    Vec3 position;     ///< where the anchor was at the start or at the last `RePosition`

    void RePosition() {
        if (Target) position = Target->position();
    }

private:
    void start() override { RePosition(); }
    void update() override;

    VQ_EXPOSE(MarkerFree_O, mTrackableBehaviour, OriginPosition, OriginRotation, OriginScale, LostPosition,
              LostRotation, LostScale, Target, RePosition)
};

/// Eases between two local poses: the "Org" one while the marker is found, the other while it is lost.
class C_3DFadeCtrl : public Component {
public:
    Ref<C_TrackableEventHandler> m_srcMarker;
    Vec3 m_vec3OrgPos, m_vec3OrgRotate, m_vec3OrgScale = Vec3::one;
    Vec3 m_vec3Pos, m_vec3Rotate, m_vec3Scale = Vec3::one;

private:
    void update() override;

    VQ_EXPOSE(C_3DFadeCtrl, m_srcMarker, m_vec3OrgPos, m_vec3OrgRotate, m_vec3OrgScale, m_vec3Pos, m_vec3Rotate,
              m_vec3Scale)
};

/// Applies its found or its lost state in every frame, events included.
class MarkerlessManager_O : public Component {
public:
    Nodes TargetFoundActive, TargetLostActive;
    Event<> TargetFoundEvent, TargetLostEvent;
    Ref<C_TrackableEventHandler> trackable;  ///< empty: that of a tracked marker, once there is one
    bool target_detected = true;

    /// Switches the renderers, colliders and canvases below it, except those on the nodes of `TargetLostActive`.
    void RenderActive(bool active);

private:
    void start() override { RenderActive(false); }
    void update() override;

    VQ_EXPOSE(MarkerlessManager_O, TargetFoundActive, TargetLostActive, TargetFoundEvent, TargetLostEvent, trackable,
              RenderActive)
};

/// The "Find" lists hold while all markers are found, the "NotFind" lists while none is.
class C_Markerless : public Component {
public:
    List<Ref<C_TrackableEventHandler>> m_maker;
    Nodes m_objFindEnable, m_objFindDisable, m_objNotFindEnable, m_objNotFindDisable;

private:
    void update() override;

    VQ_EXPOSE(C_Markerless, m_maker, m_objFindEnable, m_objFindDisable, m_objNotFindEnable, m_objNotFindDisable)
};

/// A button that shows again, a moment later, what a handler has hidden on the active nodes below `m_targetTR`.
class MarkerLessVisualOn_G : public Component {
public:
    Ref<Node> m_targetTR;

    void OnClick() { run(OnTrackingLost()); }

private:
    Routine OnTrackingLost() {
        co_await seconds(0.05f);
        showVisuals();
    }
    virtual void showVisuals() { enableVisuals(*m_targetTR, true, Inactive::Skip); }

    VQ_EXPOSE(MarkerLessVisualOn_G, m_targetTR, OnClick)
};

/// The same for inactive nodes and 2D colliders too.
class MarkerLessVisualOn_ZUB : public MarkerLessVisualOn_G {
public:
    void JustCollider() {
        enableBelow<Collider>(*m_targetTR, true);
        enableBelow<Collider2D>(*m_targetTR, true);
    }

private:
    void showVisuals() override {
        enableBelow<Collider2D>(*m_targetTR, true);
        enableVisuals(*m_targetTR, true);
    }

    VQ_EXPOSE(MarkerLessVisualOn_ZUB, JustCollider)
};

/// Works out the smaller scale of marker-free content; it applies nothing.
class C_MarkerLessScale : public Component {
public:
    Ref<C_TrackableEventHandler> TrackableEventHandler;
    Ref<Node> Target;  ///< default: its own node
    float ResizeScale = 0.8f;
    Vec3 original_scale, resize_scale;

private:
    void start() override;

    VQ_EXPOSE(C_MarkerLessScale, TrackableEventHandler, Target, ResizeScale)
};

}  // namespace vq::app::marker_kit
