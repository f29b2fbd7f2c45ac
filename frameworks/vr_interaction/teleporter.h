#pragma once

#include "frameworks/event_graph/services/teleport_area.h"

namespace vq::app::vr_interaction {

using event_graph::TeleportArea;

/// Throws an arc from its node, drawn by the node's line renderer, and moves the player to where it lands.
class VRTeleporter : public Component {
public:
    static constexpr int maxVertexcount = 100;
    static constexpr float vertexDelta = 0.08f;  ///< seconds of flight between two points

    Ref<Node> EnablePositionMarker;
    Ref<Node> DisablePositionMarker;
    Ref<Node> bodyTransforn;
    LayerMask excludeLayers = LayerMask::none();          ///< the arc passes through these
    LayerMask teleportExcludeLayers = LayerMask::none();  ///< these stop it, but are no place to stand
    float angle = 45;                                     ///< degrees upwards
    float strength = 10;                                  ///< launch speed
    bool displayActive = false;
    Ref<Node> vrPlayArea;  ///< a child of the body, and the main camera's parent
    Ref<AudioSource> audioSource;
    Shared<AudioClip> walkAudioClip;
    bool canTeleport = false;  ///< by aim
    float walkDelay = 1;       ///< seconds of display after a teleport in which no target is valid

    void ToggleDisplay(bool active);
    bool GetIsActive() const { return displayActive; }
    void CanTeleport(bool isCan) { canTeleport = isCan; }
    /// To where the last arc landed, if that is allowed and valid.
    void Teleport();
    /// To that node, unconditionally.
    void TeleportTo(Ref<Node> teleportObj) { walkTo(teleportObj->position()); }
    void TeleportLastPosition() { placeBody(lastTeleportPos); }

private:
    void wake() override;
    void physicsStep() override;
    void sampleArc();
    void land(const RayHit& hit);
    void walkTo(Vec3 point);
    void placeBody(Vec3 point);

    Ref<LineRenderer> arcRenderer;
    List<Vec3> vertexList;
    Vec3 groundPos;
    Vec3 lastNormal;
    bool groundDetected = false;
    bool isArea = false;
    Vec3 areaPoint;
    float _walkDelay = 0;
    Vec3 lastTeleportPos;

    VQ_EXPOSE(VRTeleporter, EnablePositionMarker, DisablePositionMarker, bodyTransforn, excludeLayers,
              teleportExcludeLayers, angle, strength, displayActive, vrPlayArea, audioSource, walkAudioClip,
              canTeleport, walkDelay, ToggleDisplay, CanTeleport, Teleport, TeleportTo, TeleportLastPosition)
};

}  // namespace vq::app::vr_interaction
