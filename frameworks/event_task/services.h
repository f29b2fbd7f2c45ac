#pragma once

#include "frameworks/event_task/event_task.h"
#include "frameworks/task_runner/registry.h"

namespace vq::app::event_task {

/// The base of the lesson's managers, reached through `Get`: the one in the running scene (a destroyed one counts as
/// none), else one made on an object of the class's name.
template <class T>
class DovelSingleton : public task_runner::Singleton<T> {
public:
    static Ref<T> Get() { return T::Instance(); }
};

/// A dictionary that scene data stores as two lists of the same length.
template <class Key, class Item>
using DovelSerializableDictionary = task_runner::DictionaryWrapper<Key, Item>;
using DovelObjectDictionary = DovelSerializableDictionary<String, Ref<Node>>;

/// Scene objects by the names that tasks and panels use, as the scene lists them.
class DovelObjectManager : public task_runner::ObjectRegistry<DovelObjectManager, DovelObjectDictionary> {
public:
    static Ref<DovelObjectManager> Get() { return Instance(); }
    /// Empty for a name it does not know.
    Ref<Node> GetKavel(const String& name);
    /// The same look-up, under the name the viewer tours' scripts use.
    Ref<Node> GetGameObject(const String& name) { return GetKavel(name); }
    Map<String, Ref<Node>>& GetIngameDic() { return ObjectMap(); }
    /// "Add sucess.", or "Fail. Duplicate key." for a name that is there already, which keeps its first object.
    String AddObject(const String& key, Ref<Node> o);
    bool RemoveObject(const String& key) { return ObjectMap().remove(key); }

    VQ_EXPOSE(DovelObjectManager, m_keys, m_values)
};

/// The lesson's log: silent unless the game manager's `showLog` is set. Lines start with the local date and time.
struct DovelLog {
    static inline bool enabled = true;

    static void Log(StringView str);
    template <class... Values>
    static void Log(StringView str, const Values&... p) {
        if (enabled) Log(formatText(str, p...));
    }
    static void LogError(StringView str);
};

struct DovelNaviArrowList;

struct DovelUtil {
    /// Reads the packaged XML file at `path` (a resource path) into `result`, for reading only. False, with `result`
    /// as it was, when there is no such file or it is not well formed.
    static bool ReadXML(const String& path, DovelNaviArrowList& result);
    /// Writes `value` to the file at `path`, made or replaced whole, in the form `ReadXML` reads. A failure goes to the
    /// log and leaves the file as it was.
    static void WriteXML(const DovelNaviArrowList& value, const String& path);
    /// True when there was a file to delete.
    static bool DeleteFile(const String& path);
    /// With group separators and no decimals.
    static String AddComma(int d);
    /// The direction from `m` to `t` in the x-y plane, in [0, 360) degrees.
    static float GetDegree(Vec3 m, Vec3 t);
    /// Turns `tr` about z towards the target.
    static void LookTarget(Ref<Node> tr, Vec3 myPos, Vec3 targetPos);
};

/// The volume of each sound type, each 1 unless the scene says otherwise.
struct SoundVolume {
    float MAIN = 1;
    float BGM = 1;
    float FX = 1;
    float AMBIENT = 1;

    VQ_EXPOSE(SoundVolume, MAIN, BGM, FX, AMBIENT)
};

/// Narration, music, effects and ambience, a source and a clip list each, addressed by (type, index).
class DovelSoundManager : public DovelSingleton<DovelSoundManager> {
public:
    using SOUND_TYPE = DovelEnum::SOUND_TYPE;

    SoundVolume volume;
    /// `PlaySound` sets the source's volume to its type's factor; else it leaves the volume as it is.
    bool applyVolume = false;
    /// What `GetClipIndex` gives for a name that no clip has.
    int unknownClipIndex = -1;
    Ref<AudioSource> AudioSource_Main;
    Ref<AudioSource> AudioSource_FX;
    Ref<AudioSource> AudioSource_Ambient;
    Ref<AudioSource> AudioSource_BGM;
    List<Shared<AudioClip>> Clips_Main;
    List<Shared<AudioClip>> Clips_FX;
    List<Shared<AudioClip>> Clips_Ambient;
    List<Shared<AudioClip>> Clips_BGM;

    /// A clip the list lacks is logged and plays nothing.
    void PlaySound(SOUND_TYPE type, int index, float delay = 0);
    void StopSound(SOUND_TYPE type);
    void StopAll();
    /// 0 for a clip the list lacks.
    float GetClipLength(SOUND_TYPE type, int index);
    /// The last clip of that name; `unknownClipIndex` when there is none.
    int GetClipIndex(SOUND_TYPE type, const String& name);
    float GetClipLength(SOUND_TYPE type, const String& name) { return GetClipLength(type, GetClipIndex(type, name)); }
    Routine PlaySoudWithLength(SOUND_TYPE type, String name);

    Ref<AudioSource> source(SOUND_TYPE type) const;

private:
    const List<Shared<AudioClip>>& clipsOf(SOUND_TYPE type) const;
    float volumeOf(SOUND_TYPE type) const;
    /// Empty, logged, outside the list.
    Shared<AudioClip> clipAt(SOUND_TYPE type, int index) const;

    VQ_EXPOSE(DovelSoundManager, volume, applyVolume, unknownClipIndex, AudioSource_Main, AudioSource_FX,
              AudioSource_Ambient, AudioSource_BGM, Clips_Main, Clips_FX, Clips_Ambient, Clips_BGM)
};

}  // namespace vq::app::event_task
