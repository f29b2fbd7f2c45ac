#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// The framework's switches.
struct PelzoBase {
    static inline bool _final_release = false;
    static inline bool EnableAR = true;     ///< marker handling, and the phase that waits for the marker
    static inline bool EnableVR = true;     ///< the headset mode
    static inline bool StartScene = true;   ///< the start image
    static inline bool _scene_load = true;  ///< false: the scene manager collects and hides the scenes below it
    static inline bool _sound = true;
};

/// Marks the root of a sub-scene.
class PelzoSubScene : public Component {
    VQ_EXPOSE(PelzoSubScene)
};

/// Identifies a marker target, or the place where a draggable piece belongs.
class PelzoObjectTag : public Component {
public:
    int IntType = 0;

    VQ_EXPOSE(PelzoObjectTag, IntType)
};

/// The base of every lesson scene: music, narrations, and the waits on which phase scripts are written.
class PelzoScene : public Component {
public:
    Ref<Camera> SceneCamera;
    String BgmNames = "01 - Chasing the Dolphins";

    const String& Name() const { return node().name(); }
    virtual bool IsArScene() const { return false; }
    virtual void Reset() {}

    /// Replaces the narration that plays. `after_fun` is never called.
    virtual void PlayNarrationSound(const String& name, Callback<> after_fun = {});
    virtual float GetCurrentNarrationLength();

    /// A script that awaits one of these ends there, silently, when the scene's routines are stopped.
    Task<> WaitForSeconds(float time) { return runAsTask(coroutineWaitForSeconds(time, {})); }
    Task<> WaitForUpdate() { return runAsTask(coroutineWaitForUpdate({})); }
    Task<> WaitForNarraionFin(float after_time = 0) { return runAsTask(coroutineWaitForNarraionFin(after_time, {})); }
    /// Until a started player is prepared or has failed, so that its `length()` and `isPlaying()` can be read.
    Task<> WaitForVideoOpened(Ref<VideoPlayer> player) { return runAsTask(coroutineWaitForVideoOpened(player)); }
    /// Until the timeline next plays to its own end; a stop, a rewind or a hidden node does not end the wait.
    Task<> WaitForDirectorEnd(Ref<Director> director) { return runAsTask(coroutineWaitForDirectorEnd(director)); }

    Routine coroutineWaitForSeconds(float time, Callback<> fun_complete);
    Routine coroutineWaitForUpdate(Callback<> fun_complete);
    Routine coroutineWaitForNarraionFin(float after_time, Callback<> fun_complete);
    Routine coroutineWaitForVideoOpened(Ref<VideoPlayer> player);
    Routine coroutineWaitForDirectorEnd(Ref<Director> director);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Wait waitForUpdate = nextFrame();

    VQ_EXPOSE(PelzoScene, SceneCamera, BgmNames)
};

}  // namespace vq::app::phase_scene
