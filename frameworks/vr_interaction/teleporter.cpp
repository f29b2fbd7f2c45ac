/*
 * Samples a thrown arc in each physics step while the display is on, and moves the player to its
 * landing point on request. The step leaves its result in groundDetected, groundPos and the area
 * fields, and Teleport reads them later without casting again. Moves by aim or to a node go
 * through walkTo, which also remembers the old place, restarts the delay and plays the sound.
 */
#include "frameworks/vr_interaction/teleporter.h"

#include "frameworks/vr_interaction/sound_at_point.h"

namespace vq::app::vr_interaction {

void VRTeleporter::wake() {
    arcRenderer = node().get<LineRenderer>();
    arcRenderer->worldSpace = true;
    arcRenderer->setEnabled(false);
    hide(EnablePositionMarker, DisablePositionMarker);
}

void VRTeleporter::ToggleDisplay(bool active) {
    arcRenderer->setEnabled(active);
    displayActive = active;
}

void VRTeleporter::physicsStep() {
    if (!displayActive) return hide(EnablePositionMarker, DisablePositionMarker);

    sampleArc();
    // Overrides a valid landing until the delay has been displayed in full. The count starts at 0,
    // so the first display waits as well, and it stands still while the arc is hidden.
    if (_walkDelay < walkDelay) {
        _walkDelay += Time::delta();
        groundDetected = false;
    }

    EnablePositionMarker->setActive(groundDetected);
    DisablePositionMarker->setActive(!groundDetected);
    const Ref<Node> marker = groundDetected ? EnablePositionMarker : DisablePositionMarker;
    marker->setPosition(groundPos + lastNormal * 0.01f);
    // Lifted 0.01 off the surface, the marker has a direction to look in: straight back into the
    // ground.
    marker->lookAt(groundPos);
    arcRenderer->points = vertexList;
}

void VRTeleporter::sampleArc() {
    groundDetected = false;
    vertexList = {node().position()};
    Vec3 velocity = Quat::angleAxis(-angle, node().right()) * node().forward() * strength;
    // At most 100 points means 99 steps of 0.08 seconds, or 7.92 seconds of flight, before the arc
    // counts as a miss.
    while (vertexList.size() < maxVertexcount) {
        const Vec3 from = vertexList.last();
        const Vec3 step = velocity * vertexDelta + Physics::gravity * (0.5f * vertexDelta * vertexDelta);
        velocity += Physics::gravity * vertexDelta;
        vertexList.add(from + step);
        if (const RayHit hit = Physics::raycast(Ray{from, step.normalized()}, step.length(), ~excludeLayers)) {
            return land(hit);
        }
    }
}

void VRTeleporter::land(const RayHit& hit) {
    groundDetected = !teleportExcludeLayers.contains(hit.owner->layer());
    const Ref<TeleportArea> area = hit.owner->get<TeleportArea>();
    isArea = area && area->usePlayerPoint;
    if (isArea) areaPoint = area->playerPoint->position();
    groundPos = hit.point;
    lastNormal = hit.normal;
}

void VRTeleporter::Teleport() {
    if (!canTeleport || !groundDetected) return;
    walkTo(isArea ? areaPoint : groundPos);
    if (isArea) logInfo("Area Teleport!");
}

void VRTeleporter::walkTo(Vec3 point) {
    // Saved before the move. TeleportLastPosition calls placeBody directly, so going back does not
    // overwrite it.
    lastTeleportPos = bodyTransforn->position();
    placeBody(point);
    _walkDelay = 0;
    audioSource->setClip(walkAudioClip);
    playClipAt(walkAudioClip, vrPlayArea->position());
}

/// The play area shifts so that the head stands straight above the point.
void VRTeleporter::placeBody(Vec3 point) {
    bodyTransforn->setPosition(point);
    // A head at (0.3, 1.6, -0.2) puts the play area at (-0.3, 0, 0.2), which cancels the level
    // offset and keeps the height.
    const Vec3 head = Camera::main()->node().localPosition();
    vrPlayArea->setLocalPosition({-head.x, 0, -head.z});
}

}  // namespace vq::app::vr_interaction
