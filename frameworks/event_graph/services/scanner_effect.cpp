/*
 * Runs a scan as a growing radius around ScannerOrigin. ScanStart resets the radius, update widens
 * it and pings the markers inside, and onRenderImage hands it to the material that draws the wave.
 * The event ends once, in the update after the radius has reached its maximum.
 */
#include "frameworks/event_graph/services/scanner_effect.h"

namespace vq::app::event_graph {

void ScannerEffect::onEnable() {
    _camera = node().get<Camera>();
    _camera->depthTexture = true;
}

void ScannerEffect::ScanStart(Ref<GameEvent> gameEvent, float maxDistance) {
    _scanning = true;
    ScanDistance = 0;
    maxScanDistance = maxDistance;
    targetEvent = gameEvent;
}

void ScannerEffect::ScanEnd() {
    // At full radius the call below clears every marker the scan could have reached, and the next
    // update finds the scan finished with no event to end.
    ScanDistance = maxScanDistance;
    targetEvent = {};
    pingReached(false);
}

void ScannerEffect::update() {
    if (!_scanning) return;
    if (ScanDistance < maxScanDistance) {
        ScanDistance += Time::delta() * waveSpeed;
        // At 0.1 s a frame and a maximum of 10, the radius goes to 5, then 10, and the third
        // update ends the scan.
        return pingReached(true);
    }
    _scanning = false;
    if (targetEvent) targetEvent->OnEndEvent(true);
}

void ScannerEffect::pingReached(bool isPing) {
    for (const Ref<Scannable>& marker : _scannables) {
        if (marker && distance(marker->node().position(), ScannerOrigin->position()) <= ScanDistance)
            marker->Ping(isPing);
    }
}

void ScannerEffect::onRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // Half the height of the view at distance 1: a field of view of 90 degrees gives 1. The aspect
    // ratio widens it for _ToRight.
    const float half = std::tan(toRadians(_camera->fieldOfView / 2));
    EffectMaterial->setVector("_WorldSpaceScannerPos", Vec4(ScannerOrigin->position(), 0));
    EffectMaterial->setFloat("_ScanDistance", ScanDistance);
    EffectMaterial->setVector("_Eye", Vec4(node().position(), 0));
    EffectMaterial->setVector("_Forward", Vec4(node().forward(), 0));
    EffectMaterial->setVector("_ToRight", Vec4(node().right() * half * _camera->aspect(), 0));
    EffectMaterial->setVector("_ToTop", Vec4(node().up() * half, 0));
    Draw::blit(source, destination, EffectMaterial, 0);
}

}  // namespace vq::app::event_graph
