#pragma once

#include "engine/core/task.h"
#include "engine/scene/node.h"

namespace vq {

enum class LoadMode { Replace, Add };

/// A scene on its way in or out. `co_await` it, or poll it.
class SceneLoad {
public:
    /// Of a load that only waits to be allowed.
    static constexpr float readyProgress = 0.9f;

    /// While false, the progress stops at `readyProgress` and the load is not done.
    bool allowActivation = true;
    Event<> completed;

    float progress() const { return progress_; }
    bool isDone() const { return progress_ == 1; }

private:
    friend struct SceneQueue;
    float progress_ = 0;
};

/// Loads scenes by bare name or by the path that a package lists: those of the running lesson, of the open packages
/// and of the application. The swap comes at the next frame boundary, so the caller runs on in its old scene.
/// An unknown scene logs an error and changes nothing.
struct Scenes {
    static void load(StringView name, LoadMode mode = LoadMode::Replace);
    /// Of the application's own scenes; 0 is the first.
    static void load(int buildIndex);
    /// Takes two frames unless it is held. Empty for an unknown scene.
    static Shared<SceneLoad> loadInBackground(StringView name, LoadMode mode = LoadMode::Replace);
    /// Holds a load once its scene is ready: after each frame until then `onProgress` hears the progress, the last time
    /// `SceneLoad::readyProgress`. The scene comes in once the caller sets `allowActivation`. Ends at once for none.
    static Task<> holdWhenReady(Shared<SceneLoad> load, Callback<float> onProgress = {});
    /// `loadInBackground`, then `holdWhenReady`: gives the held load, or at once none for an unknown scene.
    static Task<Shared<SceneLoad>> loadHeld(String name, Callback<float> onProgress = {},
                                            LoadMode mode = LoadMode::Replace);
    /// Destroys one of several loaded scenes. Empty if it is not loaded, or the only one.
    static Shared<SceneLoad> unload(StringView name);
    static bool canLoad(StringView name);
    static bool isLoaded(StringView name);
    /// Whether a load or unload has yet to happen, other than a held one.
    static bool isBusy();

    /// The scene that new roots join; "" before the first load.
    static String activeName();
    /// -1 for a scene from a package.
    static int activeBuildIndex();
    /// False if it is not loaded.
    static bool setActive(StringView name);
    static List<String> loadedNames();
    /// Of the active scene, inactive ones included.
    static List<Ref<Node>> roots();

    /// With the scene's name, after its components woke and before they start.
    static Event<String> loaded;
    static Event<String> unloaded;
    /// With the old and the new name.
    static Event<String, String> activeChanged;
};

}  // namespace vq
