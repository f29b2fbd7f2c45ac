/*
 * Plays a lesson's music, effects and narration on three channels, finding each clip by name in
 * one table. The channels and the table are filled in Init from the clips list, or in start where
 * the copy names clip folders. The play methods look a clip up first and do nothing further when
 * it is unknown. Narration can lower the other two channels and run an action afterwards; both are
 * routines that watch the voice channel. Recorded volumes come from the program manager and are
 * put back after narration or a fade-out.
 */
#include "frameworks/program_kit/sound_manager.h"

#include "frameworks/program_kit/program_manager.h"

namespace vq::app::program_kit {

void Frax_SoundManager::Init() {
    if (!KitCopy::current().managersPerScene) node().keepAcrossScenes();
    // With clip folders the channels and the table are not made before start, so nothing should be
    // played earlier than that.
    if (!KitCopy::current().clipFolders.empty()) return;
    // The channels are the node's own; a node that has none gets them now.
    if (!bgm || !effect || !voice) addSources();
    clipContaniner.clear();
    for (const Shared<AudioClip>& each : clips) {
        if (each) registerClip(each);
    }
}

void Frax_SoundManager::start() {
    const KitCopy& copy = KitCopy::current();
    if (!copy.clipFolders.empty()) {
        // Here the channels are always new ones, and they replace references set in the scene.
        addSources();
        clipContaniner.clear();
        for (const String& folder : copy.clipFolders) {
            for (const Shared<AudioClip>& each : Assets::folder<AudioClip>(folder)) registerClip(each);
        }
    }
    // Has to follow addSources, since the volumes are written to the three channels.
    if (copy.setsVolumesAtStart) restoreVolumes();
}

void Frax_SoundManager::addSources() {
    bgm = node().add<AudioSource>();
    effect = node().add<AudioSource>();
    voice = node().add<AudioSource>();
}

void Frax_SoundManager::registerClip(const Shared<AudioClip>& clip) { clipContaniner.set(clip->name(), clip); }

// Returns null after logging, so callers need no message of their own; hasClip asks without
// logging.
Shared<AudioClip> Frax_SoundManager::clip(const String& name) const {
    if (const Shared<AudioClip>* found = clipContaniner.find(name)) return *found;
    logError("Sound manager: no clip {0}", name);
    return nullptr;
}

void Frax_SoundManager::restoreVolumes() {
    const Frax_SoundVolume& volumes = Frax_ProgramManager::Instance()->soundVolume;
    bgm->volume = volumes.volume_BGM;
    effect->volume = volumes.volume_Effect;
    voice->volume = volumes.volume_Voice;
}

void Frax_SoundManager::BGMLoop(const String& _name) {
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    bgm->setClip(found);
    bgm->loop = true;
    bgm->play();
}

void Frax_SoundManager::EffectLoop(const String& _name) {
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    effect->setClip(found);
    effect->loop = true;
    effect->play();
}

void Frax_SoundManager::VoiceLoop(const String& _name) {
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    voice->setClip(found);
    voice->loop = true;
    voice->play();
}

void Frax_SoundManager::BGMPlayOneShot(const String& _name) {
    if (const Shared<AudioClip> found = clip(_name)) bgm->playOneShot(found);
}

void Frax_SoundManager::EffectPlayOneShot(const String& _name) {
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    // Without oneShotReplaces the clip goes out through playOneShot. With it the clip takes over
    // the channel, and loop is cleared because an earlier EffectLoop may have left it on.
    if (!KitCopy::current().oneShotReplaces) return effect->playOneShot(found);
    effect->setClip(found);
    effect->loop = false;
    effect->play();
}

void Frax_SoundManager::EffectPlay(const String& _name) {
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    effect->setClip(found);
    effect->loop = false;
    effect->play();
}

void Frax_SoundManager::EffectDelayOneShot(const String& _name, float _time) { run(coDelayOneShot(_name, _time)); }

// The name is taken by value because the routine outlives the caller's string. The clip is looked
// up after the delay, so an unknown name is logged only then.
Routine Frax_SoundManager::coDelayOneShot(String name, float time) {
    co_await realSeconds(time);
    if (const Shared<AudioClip> found = clip(name)) effect->playOneShot(found);
}

void Frax_SoundManager::VoicePlayOneShot(const String& _name) {
    if (const Shared<AudioClip> found = clip(_name)) voice->playOneShot(found);
}

void Frax_SoundManager::VoicePlay(const String& _name, Callback<> _action) {
    // Comes before the lookup, so even an unknown name silences the narration that was playing.
    if (voice->isPlaying()) voice->stop();
    const Shared<AudioClip> found = clip(_name);
    if (!found) return;
    voice->setClip(found);
    voice->play();
    const KitCopy& copy = KitCopy::current();
    // A fixedDucking of 0 counts as set and silences both channels; only a negative value hands
    // the choice to noInterference.
    if (copy.fixedDucking >= 0 || noInterference) run(coDucking());
    if (!_action) return;
    const RoutineHandle handle = run(coActionAfterVoice(std::move(_action)));
    // VoiceStop can drop the action only through this handle, so where it is not kept the action
    // runs in any case once the voice is silent.
    if (copy.keepsVoiceAction) coPlayActionAfterVoice = handle;
}

Routine Frax_SoundManager::coDucking() {
    const KitCopy& copy = KitCopy::current();
    const Frax_SoundVolume& volumes = Frax_ProgramManager::Instance()->soundVolume;
    // A recorded music volume of 0.8 with a factor of 0.5 gives 0.4; a fixedDucking of 0.2 gives
    // 0.2 on both channels, whatever was recorded.
    bgm->volume = copy.fixedDucking >= 0 ? copy.fixedDucking : volumes.volume_BGM * interference.bgm;
    effect->volume = copy.fixedDucking >= 0 ? copy.fixedDucking : volumes.volume_Effect * interference.effect;
    while (voice->isPlaying()) co_await nextPhysicsStep();
    // The volumes are asked for again, so that a change made during the narration takes effect
    // now.
    const Frax_SoundVolume& now = Frax_ProgramManager::Instance()->soundVolume;
    bgm->volume = now.volume_BGM;
    effect->volume = now.volume_Effect;
}

Routine Frax_SoundManager::coActionAfterVoice(Callback<> action) {
    while (voice->isPlaying()) co_await nextPhysicsStep();
    action();
}

Routine Frax_SoundManager::coRunNextStep(Callback<> action) {
    co_await nextPhysicsStep();
    action();
}

void Frax_SoundManager::BGMStop() {
    bgm->loop = false;
    bgm->stop();
}

void Frax_SoundManager::VoiceStop(bool _isPlayActionAfterVoice) {
    voice->stop();
    if (!_isPlayActionAfterVoice && KitCopy::current().keepsVoiceAction) coPlayActionAfterVoice.stop();
}

void Frax_SoundManager::VolumeDecrescendo(float _time) {
    tween::field(bgm, "volume", 0, _time);
    tween::field(effect, "volume", 0, _time);
    // The three fades last equally long, so the end of this one stands for all. The channels stop
    // before their volumes return, or the sound would come back for a moment at full strength.
    tween::field(voice, "volume", 0, _time).onComplete({this, [this] {
                                                            bgm->stop();
                                                            effect->stop();
                                                            voice->stop();
                                                            restoreVolumes();
                                                        }});
}

void Frax_SoundManager::VolumeMuteOnOFF(bool _isMute) {
    bgm->mute = _isMute;
    effect->mute = _isMute;
    voice->mute = _isMute;
}

}  // namespace vq::app::program_kit
