/*
 * Plays numbered clips on a pool of audio sources read from one host object, and runs lists of
 * clips as a routine. A request passes from `SetSound` to `play`, which either starts one clip on
 * a source or hands a list to `SetSounds`. `tempClip` carries the chosen clip from `play` into
 * `playOnPool` and `playOnNewSource`, so it must be set before either runs. Sources that play
 * effects or narrations are noted in two lists, which `update` empties as they fall quiet.
 * `playingSounds` holds the one running list, which a new list or `StopSound` cancels.
 */
#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {
namespace {

bool isIdle(Ref<AudioSource> source) { return !source || !source->isPlaying(); }

template <class T>
bool isInGroup(const List<T>& group, int number) {
    if (!group.hasIndex(number)) logError("Array overrange");
    return group.hasIndex(number);
}

}  // namespace

Ref<Node> Manager_Sound::host() {
    if (hostsOwnSources) return &node();
    const Ref<Camera> camera = Camera::main();
    return camera ? Ref<Node>(&camera->node()) : Ref<Node>();
}

// Returns straight after a removal, so the shifted indexes are not walked. The background source
// may be listed too, if it once played an effect; it leaves the list but is not destroyed.
bool Manager_Sound::releaseOne(Sources& played) {
    for (int i = 0; i < played.size(); ++i) {
        const Ref<AudioSource> source = played[i];
        if (source && source->isPlaying()) continue;
        if (source && destroysFinishedSources && !(source == bgmSource)) source->destroyComponent();
        played.removeAt(i);
        return true;
    }
    return false;
}

void Manager_Sound::update() {
    if (releasesOnePerFrame) {
        if (!releaseOne(playedEffects)) releaseOne(playedNarration);
        return;
    }
    // Destroying has to come before the two `removeIf` calls below, which forget the quiet
    // sources.
    if (destroysFinishedSources) {
        for (Sources* played : {&playedEffects, &playedNarration}) {
            for (const Ref<AudioSource>& source : *played) {
                if (source && !source->isPlaying() && !(source == bgmSource)) source->destroyComponent();
            }
        }
    }
    playedEffects.removeIf(isIdle);
    playedNarration.removeIf(isIdle);
}

void Manager_Sound::GetSources() {
    // The cached pool is read again only when it is empty or one of its sources has gone. The
    // searches that follow dereference its entries, so call this before them.
    if (audioSources.empty() || audioSources.contains(nullptr)) audioSources = host()->getAll<AudioSource>();
}

ClipInfo Manager_Sound::SetSound(int _soundNum, Type_AudioClip _clipType, Ref<AudioSource> _targetSource,
                                 Callback<> _callback, bool _isOnce, bool _isInstant) {
    if (!narratesOnTargetSource) _targetSource = {};
    if (!callsBackWhenRefused) return play(_soundNum, _clipType, _callback, _isOnce, _isInstant, _targetSource);
    if (!host()) {
        logError("No main camera for sound {0}", _soundNum);
        callBackRefused(_callback);
        return {};
    }
    const ClipInfo info = play(_soundNum, _clipType, _callback, _isOnce, _isInstant, _targetSource);
    // A narration can report -1 even while it plays, when `reportsNarrationLength` is off, so its
    // refusal is judged by its number. For the other kinds a negative length means no clip was
    // found.
    const bool refused =
        _clipType == Type_AudioClip::Narration ? !soundGroup_Narrations.hasIndex(_soundNum) : info.clipLenth < 0;
    if (refused) callBackRefused(_callback);
    return info;
}

void Manager_Sound::callBackRefused(Callback<> callback) {
    if (!callback) return;
    if (!callsBackRefusedLater || !isLive()) {
        callback();
        return;
    }
    run(callNextFrame(std::move(callback)));
}

// Static, with the callback taken by value: the routine's frame owns the callback across the wait
// and needs nothing from the manager.
Routine Manager_Sound::callNextFrame(Callback<> callback) {
    co_await nextFrame();
    callback();
}

ClipInfo Manager_Sound::play(int _soundNum, Type_AudioClip _clipType, Callback<> _callback, bool _isOnce,
                             bool _isInstant, Ref<AudioSource> _targetSource) {
    GetSources();
    const bool isOwnInstant = _isInstant && instantOnNewSource && _clipType != Type_AudioClip::Narration;
    // An instant narration without `instantOnNewSource` skips this branch and takes its clip from
    // the effects below.
    if (_clipType == Type_AudioClip::Narration && (!_isInstant || instantOnNewSource)) {
        if (!isInGroup(soundGroup_Narrations, _soundNum)) return {};
        const List<Shared<AudioClip>>& clips = soundGroup_Narrations[_soundNum].clips;
        const Ref<AudioSource> source = _clipType == Type_AudioClip::Narration && _targetSource ? _targetSource
                                        : _isInstant ? host()->add<AudioSource>()
                                                     : Ref<AudioSource>();
        SetSounds(clips, source, _callback, _clipType);
        if (!reportsNarrationLength) return {};
        // With a start of -1 and two clips of 1 s the report is 1. Empty entries add nothing, and
        // the 0.3 s pause after the list is not counted.
        float length = narrationLengthStart;
        for (const Shared<AudioClip>& clip : clips) length += clip ? clip->length() : 0;
        return {.clipLenth = length};
    }

    // Cleared so that an earlier request's clip cannot play again: kind `All`, when not instant,
    // picks no clip and ends at the message below.
    tempClip = nullptr;
    if (_isInstant || _clipType != Type_AudioClip::All) {
        const bool isMusic = _clipType == Type_AudioClip::BGM && (!_isInstant || isOwnInstant);
        const auto& group = isMusic ? soundGroup_BGMs : soundGroup_Effects;
        if (!isInGroup(group, _soundNum)) return {};
        tempClip = group[_soundNum];
    }
    if (!tempClip) {
        logInfo("Clip Not Found");
        return {};
    }
    if (isOwnInstant) return playOnNewSource(_clipType, !_isOnce);
    if (!_isInstant) return playOnPool(_clipType, !_isOnce);
    // Going through the list routine means this sound cancels a narration that is still running.
    SetSounds({tempClip}, {}, {}, _clipType);
    return {.clipLenth = tempClip->length()};
}

ClipInfo Manager_Sound::playOnPool(Type_AudioClip type, bool loops) {
    // Sources that never had a clip are preferred to those that have finished one. If neither
    // exists and no new source is allowed, the result still carries the clip's length, with a
    // source number of -1.
    int chosen = audioSources.indexWhere([](Ref<AudioSource> source) { return !source->clip(); });
    if (chosen < 0) chosen = audioSources.indexWhere(isIdle);
    // The new source is outside the pool, so its id is dropped and -1 is reported.
    if (chosen < 0 && fallsBackToNewSource) return {-1, playOnNewSource(type, loops).clipLenth};
    if (chosen < 0) {
        logInfo("Clip Setting failed.");
    } else {
        const Ref<AudioSource> source = audioSources[chosen];
        if (type == Type_AudioClip::BGM) bgmSource = source;
        ListController(source, true, type);
        source->loop = loops;
        source->playClip(tempClip);
    }
    return {chosen, tempClip->length()};
}

ClipInfo Manager_Sound::playOnNewSource(Type_AudioClip type, bool loops) {
    const Ref<AudioSource> source = host()->add<AudioSource>();
    if (type == Type_AudioClip::BGM) {
        // The music it replaces stops, or each return to a scene would stack one more.
        if (bgmSource && !(bgmSource == source)) bgmSource->stop();
        bgmSource = source;
    }
    ListController(source, true, type);
    source->loop = loops;
    source->playClip(tempClip);
    // The instance id, unlike a pool index, can be given to `StopSound` to stop this one effect.
    return {instanceId(*source), tempClip->length()};
}
void Manager_Sound::SetSounds(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback,
                              Type_AudioClip _clipType) {
    // A cancelled list never reaches its end, so its callback does not come.
    playingSounds.stop();
    playingSounds = run(PlayList(_clips, _actorSource, _callback, _clipType));
}

Routine Manager_Sound::PlayList(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback,
                                Type_AudioClip _clipType) {
    GetSources();
    Ref<AudioSource> source = _actorSource, added;
    // An empty list without a target borrows no source; only the closing pause and the callback
    // remain.
    if (!source && !_clips.empty()) {
        const int idle = audioSources.indexWhere(isIdle);
        if (idle < 0) added = host()->add<AudioSource>();
        source = added ? added : audioSources[idle];
        source->loop = false;  // it may have played music
    }
    const bool ducks = ducksMusic && _clipType == Type_AudioClip::Narration;
    if (ducks) setMusicVolume(narrBGMValue);
    for (const Shared<AudioClip>& clip : _clips) {
        if (!clip) continue;  // an empty entry is a silence of no length
        // Noted again for each clip, since `update` may have dropped the source in the gap after
        // the previous one.
        ListController(source, true, _clipType);
        source->playClip(clip);
        co_await seconds(clip ? clip->length() : 0);
    }
    co_await seconds(0.3f);
    if (ducks) setMusicVolume(primBGMValue);
    ListController(source, false, _clipType);
    // Only a source added for this list is removed; a borrowed or target source stays.
    if (added) added->destroyComponent();
    // Comes last because the callback may start another narration, which stops this routine and
    // lowers the music again.
    if (_callback) _callback();
}

void Manager_Sound::ListController(Ref<AudioSource> _target, bool _isAdd, Type_AudioClip _type) {
    if (_type != Type_AudioClip::Effect && _type != Type_AudioClip::Narration) return;
    Sources& played = _type == Type_AudioClip::Effect ? playedEffects : playedNarration;
    // Removing first keeps a source from being listed twice.
    played.remove(_target);
    if (_isAdd) played.add(_target);
}

void Manager_Sound::StopSound(Type_AudioClip _type, int _sourceID) {
    playingSounds.stop();
    if (_type == Type_AudioClip::All || _type == Type_AudioClip::BGM) {
        // `bgmSource` is emptied as it is stopped, so a second stop finds none and logs the
        // warning.
        bgmSource ? std::exchange(bgmSource, nullptr)->stop() : logWarning("BGM source not found.");
    }
    if (_type == Type_AudioClip::All) ClearList(playedEffects);
    if (_type == Type_AudioClip::Effect) ClearList(playedEffects, _sourceID);
    if (_type == Type_AudioClip::Narration) {
        ClearList(playedNarration);
        // The list cancelled above can no longer bring the music's volume back, so it is done
        // here.
        if (ducksMusic) setMusicVolume(primBGMValue);
    }
}

void Manager_Sound::VolumeControl(float _targetV, Type_AudioClip _type) {
    if (_type == Type_AudioClip::BGM) setMusicVolume(_targetV);
}

void Manager_Sound::setMusicVolume(float volume) {
    if (bgmSource) bgmSource->volume = volume;
}

// Only stops the sources; their entries stay until `update` finds them quiet.
void Manager_Sound::ClearList(const Sources& _target, int _sourceID) {
    for (const Ref<AudioSource> source : _target) {
        if (source && (_sourceID == -1 || instanceId(*source) == _sourceID)) source->stop();
    }
}

// Replaces all three inherited tables on waking, even where the scene's own are empty.
void Frax_Manger_Sound_Scene::InitClips() {
    soundGroup_BGMs = bGMs;
    soundGroup_Effects = effects;
    soundGroup_Narrations = narrations;
}

}  // namespace vq::app::safety_kit

namespace vq::app::safety_kit {

bool kitEffect(int number, bool instant) {
    // A manager in the scene takes the request even if it then refuses the number, so true does
    // not mean that a sound was heard.
    if (const Ref<Manager_Sound> sound = Manager_Sound::Inn()) {
        sound->SetSound(number, Type_AudioClip::Effect, {}, {}, true, instant);
        return true;
    }
    if (const std::function<void(int, bool)>& own = *ownEffects) {
        own(number, instant);
        return true;
    }
    return false;
}

}  // namespace vq::app::safety_kit
