#pragma once

#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::safety_kit {

/// The kit's scene singletons: the first of the running lesson's loaded scenes, looked up again once it is gone;
/// none is made.
inline constexpr SingletonRules sceneSingleton{.home = ""};

enum class Type_AudioClip { All = -1, BGM, Effect, Narration };

struct ClipInfo {
    int sourceNum = -1;    // in the pool; -1 when none was used
    float clipLenth = -1;  // seconds; -1 when there was no clip
};

/// The clips of one narration, in order.
struct SoundGroups {
    List<Shared<AudioClip>> clips;

    VQ_EXPOSE(SoundGroups, clips)
};

/// A lesson whose sounds are its own, with no `Manager_Sound`, plays the kit's clicks here: (effect number, instant).
/// Its sound manager sets it; a lesson that sets nothing clicks silently.
inline PerLesson<std::function<void(int, bool)>> ownEffects;

/// Plays effect `number` on the scene's `Manager_Sound`, else through the lesson's `ownEffects`; false when neither.
bool kitEffect(int number, bool instant);

/// Plays numbered music, effects and narrations on the main camera's audio sources. One list of clips runs at a time.
/// The safety lessons' copies differ in the options below; the defaults are those of the application-wide one.
class Manager_Sound : public UniqueComponent<Manager_Sound, sceneSingleton> {
public:
    List<Shared<AudioClip>> soundGroup_BGMs;
    List<Shared<AudioClip>> soundGroup_Effects;
    List<SoundGroups> soundGroup_Narrations;

    /// An instant sound plays its own kind on a new camera source (music becomes the background source) and reports
    /// that source's id; otherwise it comes from the effects, as a list.
    bool instantOnNewSource = false;
    /// A narration reports the length of all its clips.
    bool reportsNarrationLength = false;
    /// When every source is busy, a sound plays on a new one rather than not at all.
    bool fallsBackToNewSource = false;
    /// The music's volume drops to `narrBGMValue` while a narration speaks, and comes back at `primBGMValue`.
    bool ducksMusic = false;
    /// The camera sources that have played an effect or a narration are removed once they are quiet, so that the
    /// next sound reads the camera's sources again.
    bool destroysFinishedSources = false;
    /// A request that cannot play (no such number, no clip, no main camera) calls back at once, so that a chain of
    /// narrations goes on.
    bool callsBackWhenRefused = false;
    /// That call back comes on the next frame instead, after the caller's own step has ended.
    bool callsBackRefusedLater = false;
    /// The sources live on the manager's own object rather than on the main camera's.
    bool hostsOwnSources = false;
    /// Quiet sources are released one a frame, the effects' before the narrations'.
    bool releasesOnePerFrame = false;
    float narrBGMValue = 0.1f;
    float primBGMValue = 0.3f;
    /// Where the reported length of a narration starts counting, in seconds: -1 in the copies whose callers add the
    /// second back.
    float narrationLengthStart = 0;
    /// A narration given a target source speaks through it, and so through that source's place and filters.
    bool narratesOnTargetSource = false;

    /// Empty in a scene without one.
    static Ref<Manager_Sound> Inn() { return find(); }

    /// `_callback` serves narrations only. An instant sound comes from the effects whatever its kind, and plays as a
    /// list.
    ClipInfo SetSound(int _soundNum, Type_AudioClip _clipType, Ref<AudioSource> _targetSource = {},
                      Callback<> _callback = {}, bool _isOnce = true, bool _isInstant = false);
    /// Cancels the running list, whose present clip plays on. `_callback` comes 0.3 s after the last clip.
    void SetSounds(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback,
                   Type_AudioClip _clipType);
    /// Cancels the running list too. `All` leaves a narration's present clip sounding. `_sourceID` picks one effect
    /// source by its id; -1 stops them all.
    void StopSound(Type_AudioClip _type, int _sourceID = -1);
    /// Sets the background source's volume; other kinds have none.
    void VolumeControl(float _targetV, Type_AudioClip _type);

private:
    using Sources = List<Ref<AudioSource>>;

    ClipInfo play(int _soundNum, Type_AudioClip _clipType, Callback<> _callback, bool _isOnce, bool _isInstant,
                  Ref<AudioSource> _targetSource = {});

    void update() override;
    /// The object whose audio sources make the pool and which takes the added ones; none without a main camera.
    Ref<Node> host();
    /// Releases the first source of the list that has gone or gone quiet; false when there is none.
    bool releaseOne(Sources& played);
    void GetSources();
    ClipInfo playOnPool(Type_AudioClip type, bool loops);
    ClipInfo playOnNewSource(Type_AudioClip type, bool loops);
    void setMusicVolume(float volume);
    void callBackRefused(Callback<> callback);
    static Routine callNextFrame(Callback<> callback);
    Routine PlayList(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback,
                     Type_AudioClip _clipType);
    void ListController(Ref<AudioSource> _target, bool _isAdd, Type_AudioClip _type);
    static void ClearList(const Sources& _target, int _sourceID = -1);

    Sources audioSources, playedEffects, playedNarration;
    Shared<AudioClip> tempClip;
    Ref<AudioSource> bgmSource;
    RoutineHandle playingSounds;

    VQ_EXPOSE(Manager_Sound, soundGroup_BGMs, soundGroup_Effects, soundGroup_Narrations, instantOnNewSource,
              reportsNarrationLength, fallsBackToNewSource, ducksMusic, destroysFinishedSources, callsBackWhenRefused,
              callsBackRefusedLater, hostsOwnSources, releasesOnePerFrame, narrBGMValue, primBGMValue,
              narrationLengthStart, StopSound, VolumeControl)
};

/// A scene that brings its own clip tables.
class Frax_Manger_Sound_Scene : public Manager_Sound {
public:
    List<Shared<AudioClip>> bGMs;
    List<Shared<AudioClip>> effects;
    List<SoundGroups> narrations;

    void InitClips();

private:
    void wake() override { InitClips(); }

    VQ_EXPOSE(Frax_Manger_Sound_Scene, bGMs, effects, narrations, InitClips)
};

}  // namespace vq::app::safety_kit
