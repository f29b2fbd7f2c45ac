/*
 * Child scenes are registered by name, and one of them is marked active and shown. A change by
 * name uses the registered scene if there is one; otherwise it opens the loading window, loads the
 * scene and marks the result active. All loads go through coroutineLoadSceneAsync, which holds the
 * new scene back until it is ready.
 */
#include "frameworks/phase_scene/scene_manager.h"

#include "frameworks/phase_scene/windows.h"

namespace vq::app::phase_scene {

void PelzoSceneManager::wake() {
    Instance = this;
    if (!PelzoBase::_scene_load) {
        for (Ref<PelzoScene> scene : node().getAllInChildren<PelzoScene>(Inactive::Include)) AddScene(scene);
        // All are hidden first, so that the active scene, shown below, is the only registered one
        // visible.
        for (const auto& entry : _scenes) hide(entry.value);
    }
    if (_active_scene) show(_active_scene);
}

bool PelzoSceneManager::ChangeScene(Ref<PelzoScene> scene, Callback<>, bool) {
    if (scene == _active_scene) return false;
    _active_scene = scene;
    return true;
}

Task<Ref<PelzoScene>> PelzoSceneManager::ChangeScene(String scene_name, bool) {
    Ref<PelzoScene> scene = FindScene(scene_name);
    if (!scene) {
        // The old scene is destroyed only if the new one can be loaded; an unknown name leaves it
        // in place.
        if (_active_scene && vq::Scenes::canLoad(scene_name)) _active_scene->node().destroy();
        PelzoWindow_Loading::Instance->Open();
        scene = co_await LoadSceneAsync(scene_name);
        // The load can take the window away with the old scene, so the instance is checked again.
        if (PelzoWindow_Loading::Instance) PelzoWindow_Loading::Instance->Close();
    }
    if (scene) ChangeScene(scene);
    co_return scene;
}

Task<Ref<PelzoScene>> PelzoSceneManager::LoadSceneAsync(String scene_name, Callback<float> fun_progress) {
    if (scene_name.empty()) co_return nullptr;
    if (const Ref<PelzoScene> registered = FindScene(scene_name)) co_return registered;
    const bool loaded = co_await coroutineLoadSceneAsync(scene_name, fun_progress);
    co_return loaded ? findComponent<PelzoScene>() : nullptr;
}

Task<Ref<PelzoSubScene>> PelzoSceneManager::LoadSubSceneAsync(String scene_name, Callback<float> fun_progress) {
    const bool loaded = co_await coroutineLoadSceneAsync(scene_name, fun_progress);
    co_return loaded ? findComponent<PelzoSubScene>() : nullptr;
}

Task<> PelzoSceneManager::UnloadSubSceneAsync(String) { co_await coroutineLoadSceneAsync("EmptyScene", {}); }

Task<bool> PelzoSceneManager::coroutineLoadSceneAsync(String scene_name, Callback<float> fun_progress) {
    // A held load waits at readyProgress, so dividing by it reports 1 once the scene is ready to
    // be activated.
    const Shared<SceneLoad> load = co_await vq::Scenes::loadHeld(
        scene_name,
        {this, [fun_progress](float progress) { fun_progress(clamp01(progress / SceneLoad::readyProgress)); }});
    if (!load) co_return false;
    load->allowActivation = true;
    co_await load;
    // Callers search for the scene's component as soon as this returns, so the activated scene
    // gets a frame first.
    co_await nextFrame();
    co_return true;
}

}  // namespace vq::app::phase_scene
