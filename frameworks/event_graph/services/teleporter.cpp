/*
 * Aims an arc and moves the player to where it lands. While the display is on, each physics step
 * samples the arc, records the landing in groundDetected, groundPos and areaPoint, and places one
 * of two markers. Teleport uses the landing of the latest step, while TeleportTo and
 * TeleportLastPosition do without it.
 */
#include "frameworks/event_graph/services/teleporter.h"

#include "frameworks/event_graph/services/one_shot.h"

namespace vq::app::event_graph {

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
    EnablePositionMarker->setActive(groundDetected);
    DisablePositionMarker->setActive(!groundDetected);
    const Ref<Node> marker = groundDetected ? EnablePositionMarker : DisablePositionMarker;
    // The offset lifts the marker off the surface and also gives lookAt a direction, so the marker
    // faces the ground along the normal.
    marker->setPosition(groundPos + lastNormal * 0.01f);
    marker->lookAt(groundPos);
}

void VRTeleporter::sampleArc() {
    constexpr int maxVertexcount = 100;
    constexpr float vertexDelta = 0.08f;  // seconds
    // The wait advances only while the arc is displayed. It starts from 0, so it also applies to
    // the first aim.
    const bool isResting = _walkDelay < walkDelay;
    if (isResting) _walkDelay += Time::delta();
    // Cleared in each step, so that an arc that meets nothing does not keep an earlier landing
    // valid.
    groundDetected = false;

    Vec3 velocity = Quat::angleAxis(-angle, node().right()) * node().forward() * strength;
    List<Vec3>& points = arcRenderer->points;
    points = {node().position()};
    while (points.size() < maxVertexcount) {
        const Vec3 from = points.last();
        // The stride needs the velocity from before this step's gravity, hence the update after
        // it. With a gravity of 10, the second term lowers the point by 0.032.
        const Vec3 stride = velocity * vertexDelta + Physics::gravity * (0.5f * vertexDelta * vertexDelta);
        velocity += Physics::gravity * vertexDelta;
        points.add(from + stride);
        // The ray is only as long as the stride, so the segments together test the arc without
        // looking past its end.
        const RayHit hit = Physics::raycast(Ray(from, stride.normalized()), stride.length(), ~excludeLayers);
        if (!hit) continue;

        // While resting, or on an excluded layer, the hit still stops the arc and places the
        // disabled marker.
        groundDetected = !isResting && !teleportExcludeLayers.contains(hit.owner->layer());
        const Ref<TeleportArea> area = hit.owner->get<TeleportArea>();
        isArea = area && area->usePlayerPoint;
        if (isArea) areaPoint = area->playerPoint->position();
        groundPos = hit.point;
        lastNormal = hit.normal;
        return;
    }
}

void VRTeleporter::Teleport() {
    if (!canTeleport || !groundDetected) return;
    walkTo(isArea ? areaPoint : groundPos);
    if (isArea) logInfo("Area Teleport!");
}

void VRTeleporter::walkTo(Vec3 position) {
    // Stored before the move. TeleportLastPosition calls placeBody directly, so going back leaves
    // this value alone and brings no sound or new wait.
    lastTeleportPos = bodyTransforn->position();
    placeBody(position);
    _walkDelay = 0;
    audioSource->setClip(walkAudioClip);
    playOnceAt(walkAudioClip, vrPlayArea->position());
}

void VRTeleporter::placeBody(Vec3 position) {
    bodyTransforn->setPosition(position);
    // Cancels the camera's horizontal offset so that the head, not the play area's centre, stands
    // over the target: a camera at (0.3, 1.6, 0.2) puts the area at (-0.3, 0, -0.2).
    vrPlayArea->setLocalPosition(-Camera::main()->node().localPosition().withY(0));
}

void SampleVRTeleporterController::update() {
    if (Input::mouseDown()) teleporter->ToggleDisplay(true);
    if (!Input::mouseUp()) return;
    teleporter->Teleport();
    teleporter->ToggleDisplay(false);
}

}  // namespace vq::app::event_graph
