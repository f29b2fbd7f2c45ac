/*
 * Runs a thunderstorm and its flashes. Each lightning waits out its own pause, strikes, and draws
 * the next pause in the same step, so it goes on as long as the manager is updated. A flash
 * follows its opacity curve by itself from the moment it is enabled and fires its timed calls on
 * the way.
 */
#include "lessons/c00/c000300118/storm.h"

namespace vq::app::c000300118 {

void LightningManager::Lightning::Init(float min, float max) {
    // The place is recorded once only: later calls come when a strike has already shifted the
    // source, and recording again would let the thunder wander off.
    if (audioSource && !std::exchange(isInitStartPos, true)) audioStartPos = audioSource->node().position();
    delayTime = Random::range(min, max);
    elapsedTime = 0;
}

void LightningManager::InitLight() {
    for (Lightning& lightning : lightnings) lightning.Init(lightMinDelayTime, lightMaxDelayTime);
}

Shared<AudioClip> LightningManager::thunder() const {
    return thunderClips.empty() ? Shared<AudioClip>() : thunderClips[Random::range(0, thunderClips.size())];
}

void LightningManager::update() {
    for (Lightning& lightning : lightnings) {
        if (lightning.delayTime > lightning.elapsedTime) {
            lightning.elapsedTime += Time::delta();
        } else {
            strike(lightning);
        }
    }
}

void LightningManager::strike(Lightning& lightning) {
    if (lightning.lightning) lightning.lightning->show();
    lightning.Init(lightMinDelayTime, lightMaxDelayTime);
    const Ref<AudioSource> source = lightning.audioSource;
    if (!source) return;
    source->node().setPosition(lightning.audioStartPos + Random::insideUnitSphere());
    source->volume = Random::range(audioMin, audioMax);
    source->pitch = Random::range(1.0f, 1.5f);
    source->playClip(thunder());
}

void LightningManager::ActionTiger() {
    if (tigerLight) tigerLight->show();
    if (!tigerAudio) return;
    tigerAudio->pitch = Random::range(1.0f, 1.5f);
    tigerAudio->playClip(thunder());
}

void LightningEffect::restart() {
    elapsedTime = 0;
    for (EventTime& entry : eventTime) entry.isExcuted = false;
}

void LightningEffect::update() {
    // With an end at 1 second, a step from 0.99 to 1.01 is still drawn and fires its calls; the
    // frame after it stops here.
    if (elapsedTime > curve.endTime()) return;
    elapsedTime += Time::delta();
    if (targetRenderer) {
        const Shared<Material> material = targetRenderer->material();
        material->setColor(material->color().withAlpha(curve.evaluate(elapsedTime)));
    }
    for (EventTime& entry : eventTime) {
        if (entry.isExcuted || entry.time > elapsedTime) continue;
        // Marked before the call, because the call may hide this object: `onDisable` clears the
        // marks, and one set afterwards would survive into the next flash.
        entry.isExcuted = true;
        entry.curveEvent();
    }
}

void ReApplyShaders::start() {
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer) continue;
        materials = renderer->sharedMaterials();
        shaders.clear();
        for (const Shared<Material>& material : materials) shaders.add(material->shader());
        for (int i = 0; i < materials.size(); ++i) materials[i]->setShader(shaders[i]);
    }
}

}  // namespace vq::app::c000300118
