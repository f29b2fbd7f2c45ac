/*
 * Holds three independent scene effects: background music, a glow that fades on materials, and a
 * group of fire particles. One music player survives scene changes and cross-fades between an
 * interior and an exterior source according to the loaded scene's name. The glow records the
 * current emission colours before fading to its target, and the way back relies on that record.
 * Both fades are routines spread over many steps, so their state must stay consistent between
 * steps.
 */
#include "frameworks/vr_interaction/lobby.h"

namespace vq::app::vr_interaction {

void BGMPlayer::wake() {
    // A later player removes itself before claiming the flag, so its `onDestroy` leaves the first
    // one's claim alone.
    if (isCreateBGMPLayer) return node().destroyNow();
    isCreateBGMPLayer = isTheOne_ = true;
    interiorSource = addSource(interiorClip);
    exteriorSource = addSource(exteriorClip);
    node().keepAcrossScenes();
    Scenes::loaded.add({this, &BGMPlayer::onSceneLoaded});
}

void BGMPlayer::onDestroy() {
    if (isTheOne_) isCreateBGMPLayer = false;
    Scenes::loaded.removeAll(this);
}

Ref<AudioSource> BGMPlayer::addSource(Shared<AudioClip> clip) {
    const Ref<AudioSource> source = node().add<AudioSource>();
    source->loop = true;
    source->setClip(clip);
    return source;
}

void BGMPlayer::onSceneLoaded(String name) {
    logInfo(name);
    lastPlayingType = currentPlayingType;
    // A scene in neither list keeps the current music; one in both ends up with the exterior
    // source.
    if (interiorScenes.contains(name)) changeTo(interiorSource, BGMType::Interior);
    if (exteriorScenes.contains(name)) changeTo(exteriorSource, BGMType::Exterior);
    if (name == "LobbyScene_02" && curPlayingAudioSource) curPlayingAudioSource->stop();
}

void BGMPlayer::changeTo(Ref<AudioSource> source, BGMType type) {
    // Moving between scenes of the same kind lets the music run on without a restart.
    if (curPlayingAudioSource == source) return;
    currentPlayingType = type;
    // The running fade reads the source members at every step, so it must end before they change,
    // or two fades would set the same volumes.
    stopAllRoutines();
    lastPlayingAudioSource = curPlayingAudioSource;
    curPlayingAudioSource = source;
    run(crossFade());
}

Routine BGMPlayer::crossFade() {
    if (const Shared<AudioClip> clip = curPlayingAudioSource->clip()) logInfo(clip->name() + " Play");
    curPlayingAudioSource->play();
    for (float done = 0; done < 1;) {
        // With a `fadeTime` of 2 s and a step of 0.02 s, each pass adds 0.01, about 100 passes in
        // all. The clamp makes the last pass land on exactly full volume and silence.
        done = clamp01(done + Time::physicsStep() / fadeTime);
        if (lastPlayingAudioSource) lastPlayingAudioSource->volume = BGMVolume * (1 - done);
        curPlayingAudioSource->volume = BGMVolume * done;
        co_await nextPhysicsStep();
    }
    if (!lastPlayingAudioSource) co_return;
    if (const Shared<AudioClip> clip = lastPlayingAudioSource->clip()) logInfo(clip->name());
    lastPlayingAudioSource->stop();
}

void EmmisionColorLerpByMaterial::StartLerpEmmisionTargetColor() {
    origianlColor.clear();
    // An unset renderer still gets an entry, so that both lists share their indices.
    for (const Ref<Renderer>& renderer : target)
        origianlColor.add(renderer ? renderer->material()->emission() : Color());
    run(fade(true));
}

void EmmisionColorLerpByMaterial::onDisable() {
    // Without this, a fade cut short would leave `update` waiting for good. If just the component
    // is disabled, the flag is left for the fade to clear.
    if (!node().activeInHierarchy()) isPlaying = false;  // the fade ends with its node
}

void EmmisionColorLerpByMaterial::update() {
    if (!isAuto || isPlaying) return;
    isUp = !isUp;
    if (isUp) {
        StartLerpEmmisionTargetColor();
    } else {
        StartLerpEmmisionOriginalColor();
    }
}

Routine EmmisionColorLerpByMaterial::fade(bool toTarget) {
    isPlaying = true;
    for (float done = 0; done < 1;) {
        // A `lerpTime` of zero or less finishes in one pass. With 2 s and a frame of 0.5 s, the
        // first pass gives 0.25: a quarter of the way to the target, or 0.75 of it left when
        // fading back.
        done += lerpTime > 0 ? Time::delta() / lerpTime : 1;
        for (int index = 0; index < origianlColor.size(); ++index) {
            if (!target[index]) continue;
            target[index]->material()->setEmission(lerp(origianlColor[index], targetColor, toTarget ? done : 1 - done));
        }
        co_await nextFrame();
    }
    isPlaying = false;
}

void WildFire::Play() {
    for (const Ref<Particles>& emitter : particles) {
        // Unset emitters are passed over, here and in `Stop`.
        if (emitter) emitter->play();
    }
}

void WildFire::Stop() {
    for (const Ref<Particles>& emitter : particles) {
        if (emitter) emitter->stop();
    }
}

}  // namespace vq::app::vr_interaction
