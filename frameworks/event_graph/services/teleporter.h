#pragma once

#include "frameworks/event_graph/services/teleport_area.h"

namespace vq::app::event_graph {

/// On the aiming object, with a line renderer: draws an arc and takes the player to where it lands.
class VRTeleporter : public Component {
public:
    Ref<Node> EnablePositionMarker;
    Ref<Node> DisablePositionMarker;
    Ref<Node> bodyTransforn;
    Ref<Node> vrPlayArea;                                 ///< the body's child and the camera's parent
    LayerMask excludeLayers = LayerMask::none();          ///< the arc passes through these
    LayerMask teleportExcludeLayers = LayerMask::none();  ///< these stop it, but are no ground
    float angle = 45;                                     ///< degrees upward
    float strength = 10;                                  ///< launch speed
    Ref<AudioSource> audioSource;
    Shared<AudioClip> walkAudioClip;
    bool canTeleport = false;
    bool displayActive = false;
    float walkDelay = 1;  ///< seconds of aiming after a teleport in which no ground is valid

    void ToggleDisplay(bool active);
    bool GetIsActive() const { return displayActive; }
    void CanTeleport(bool isCan) { canTeleport = isCan; }
    /// To the aimed ground, if that is allowed.
    void Teleport();
    /// In any case.
    void TeleportTo(Ref<Node> teleportObj) { walkTo(teleportObj->position()); }
    void TeleportLastPosition() { placeBody(lastTeleportPos); }

private:
    void wake() override;
    void physicsStep() override;
    void sampleArc();
    void walkTo(Vec3 position);
    void placeBody(Vec3 position);

    Ref<LineRenderer> arcRenderer;
    Vec3 groundPos, lastNormal, areaPoint, lastTeleportPos;
    bool groundDetected = false;
    bool isArea = false;
    float _walkDelay = 0;

    VQ_EXPOSE(VRTeleporter, EnablePositionMarker, DisablePositionMarker, bodyTransforn, vrPlayArea, excludeLayers,
              teleportExcludeLayers, angle, strength, audioSource, walkAudioClip, canTeleport, displayActive, walkDelay,
              ToggleDisplay, CanTeleport, Teleport, TeleportTo, TeleportLastPosition)
};

/// Aims while the screen is pressed, and teleports at the release.
class SampleVRTeleporterController : public Component {
public:
    Ref<VRTeleporter> teleporter;

private:
    void update() override;

    VQ_EXPOSE(SampleVRTeleporterController, teleporter)
};

}  // namespace vq::app::event_graph
