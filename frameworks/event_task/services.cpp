/*
 * Serves the rest of the lesson with scene objects by name, time-stamped logging, small file and
 * angle helpers, and sound by type and index. For sound, a type picks a source, a clip list and a
 * volume through three parallel switches, and clipAt is the one gate for indices. Unknown names
 * and indices do not stop the script: they give an empty object, or a log line and a length of 0.
 */
#include "frameworks/event_task/services.h"

#include <cmath>

#include "frameworks/task_runner/sound_manager.h"

namespace vq::app::event_task {

Ref<Node> DovelObjectManager::GetKavel(const String& name) {
    const Ref<Node>* found = ObjectMap().find(name);
    return found ? *found : Ref<Node>();
}

String DovelObjectManager::AddObject(const String& key, Ref<Node> o) {
    if (ObjectMap().contains(key)) return "Fail. Duplicate key.";
    ObjectMap().set(key, o);
    return "Add sucess.";
}

void DovelLog::Log(StringView str) {
    // The message is an argument and not the format, so braces in it are printed as they stand.
    if (enabled) logInfo("[{0}] {1}", DateTime::now().format("yyyy-MM-dd HH:mm:ss"), str);
}

void DovelLog::LogError(StringView str) {
    if (enabled) logError("[{0}] {1}", DateTime::now().format("yyyy-MM-dd HH:mm:ss"), str);
}

bool DovelUtil::DeleteFile(const String& path) {
    if (!Files::exists(path)) return false;
    Files::remove(path);
    return true;
}

String DovelUtil::AddComma(int d) { return formatText("{0:n0}", d); }

float DovelUtil::GetDegree(Vec3 m, Vec3 t) {
    // atan2 gives -180 to 180 degrees, so the lower half is lifted by a full turn: from (0, 0) to
    // (0, -1) it gives -90, which becomes 270.
    float degree = std::atan2(t.y - m.y, t.x - m.x) * 180.0f / 3.1415927f;
    if (degree < 0) degree += 360;
    return degree;
}

void DovelUtil::LookTarget(Ref<Node> tr, Vec3 myPos, Vec3 targetPos) {
    // Replaces the whole local rotation: a tilt about x or y is lost, and the angle counts from
    // the parent's axes.
    tr->setLocalEuler(Vec3(0, 0, GetDegree(myPos, targetPos)));
}

const List<Shared<AudioClip>>& DovelSoundManager::clipsOf(SOUND_TYPE type) const {
    switch (type) {
        case SOUND_TYPE::MAIN: return Clips_Main;
        case SOUND_TYPE::BGM: return Clips_BGM;
        case SOUND_TYPE::FX: return Clips_FX;
        // Ambience leaves the switch for the return below it, which also gives the function a
        // result on every path. A new sound type needs a case here, in volumeOf and in source.
        case SOUND_TYPE::AMBIENT: break;
    }
    return Clips_Ambient;
}

float DovelSoundManager::volumeOf(SOUND_TYPE type) const {
    switch (type) {
        case SOUND_TYPE::MAIN: return volume.MAIN;
        case SOUND_TYPE::BGM: return volume.BGM;
        case SOUND_TYPE::FX: return volume.FX;
        case SOUND_TYPE::AMBIENT: break;
    }
    return volume.AMBIENT;
}

Ref<AudioSource> DovelSoundManager::source(SOUND_TYPE type) const {
    switch (type) {
        case SOUND_TYPE::MAIN: return AudioSource_Main;
        case SOUND_TYPE::BGM: return AudioSource_BGM;
        case SOUND_TYPE::FX: return AudioSource_FX;
        case SOUND_TYPE::AMBIENT: break;
    }
    return AudioSource_Ambient;
}

Shared<AudioClip> DovelSoundManager::clipAt(SOUND_TYPE type, int index) const {
    const List<Shared<AudioClip>>& clips = clipsOf(type);
    // An index of -1, the default for an unknown name, is caught here too. List entries may be
    // empty and count as lacking.
    if (index < 0 || index >= clips.size() || !clips[index]) {
        logError("no clip {0} of {1}", index, enumName(type));
        return {};
    }
    return clips[index];
}

void DovelSoundManager::PlaySound(SOUND_TYPE type, int index, float delay) {
    const Shared<AudioClip> clip = clipAt(type, index);
    const Ref<AudioSource> channel = source(type);
    if (!clip || !channel) return;
    // Each type has one source, so a new sound takes the place of the type's earlier clip.
    channel->setClip(clip);
    if (applyVolume) channel->volume = volumeOf(type);
    channel->playDelayed(delay);
}

void DovelSoundManager::StopSound(SOUND_TYPE type) {
    const Ref<AudioSource> channel = source(type);
    if (channel && channel->isPlaying()) channel->stop();
}

void DovelSoundManager::StopAll() {
    for (SOUND_TYPE type : {SOUND_TYPE::MAIN, SOUND_TYPE::BGM, SOUND_TYPE::FX, SOUND_TYPE::AMBIENT}) StopSound(type);
}

float DovelSoundManager::GetClipLength(SOUND_TYPE type, int index) {
    const Shared<AudioClip> clip = clipAt(type, index);
    return clip ? clip->length() : 0;
}

int DovelSoundManager::GetClipIndex(SOUND_TYPE type, const String& name) {
    const List<Shared<AudioClip>>& clips = clipsOf(type);
    // Searched from the end, so that the last of several clips with one name wins: for a, b, a the
    // name a gives 2.
    for (int i = clips.size() - 1; i >= 0; --i) {
        if (clips[i] && task_runner::clipName(*clips[i]) == name) return i;
    }
    return unknownClipIndex;
}

Routine DovelSoundManager::PlaySoudWithLength(SOUND_TYPE type, String name) {
    const int index = GetClipIndex(type, name);
    PlaySound(type, index, 0);
    // Waits for the clip's length and does not watch the source, so stopping the sound early does
    // not shorten it. With an index outside the list the wait is 0 s, and the lack is logged
    // twice, by the play and by the length.
    co_await seconds(GetClipLength(type, index));
}

}  // namespace vq::app::event_task
