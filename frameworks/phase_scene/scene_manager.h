#pragma once

#include "frameworks/phase_scene/pelzo_scene.h"

namespace vq::app::phase_scene {

/// Keeps lesson scenes by name, marks one of them active, and loads others.
class PelzoSceneManager : public Component {
public:
    static inline Ref<PelzoSceneManager> Instance;

    const Map<String, Ref<PelzoScene>>& Scenes() const { return _scenes; }
    Ref<PelzoScene> ActiveScene() const { return _active_scene; }
    void SetActiveScene(Ref<PelzoScene> scene) { _active_scene = scene; }

    void AddScene(Ref<PelzoScene> scene) { _scenes.set(scene->Name(), scene); }
    template <class T>
    Ref<T> AddScene() {
        const Ref<T> scene = Node::create(shortTypeName(typeid(T)))->add<T>();
        AddScene(scene);
        return scene;
    }
    Ref<PelzoScene> FindScene(const String& name) const { return _scenes.valueOr(name); }
    template <class T>
    Ref<T> FindScene() const {
        return FindScene(shortTypeName(typeid(T))).template as<T>();
    }
    Ref<PelzoScene> GetFirstScene() const { return _scenes.empty() ? nullptr : _scenes.begin()->value; }

    /// Only marks it; false if it is active already. The callback and the fade have no effect.
    bool ChangeScene(Ref<PelzoScene> scene, Callback<> fun_changed = {}, bool use_fade = true);
    template <class T>
    bool ChangeScene(Callback<> fun_changed = {}, bool use_fade = true) {
        const Ref<T> scene = FindScene<T>();
        return scene && ChangeScene(scene, fun_changed, use_fade);
    }
    /// Loads a scene that is not registered. Gives none for an unknown name.
    Task<Ref<PelzoScene>> ChangeScene(String scene_name, bool use_fade = true);

    /// These replace the loaded scenes, so only a manager that is kept across scenes sees them end.
    Task<Ref<PelzoScene>> LoadSceneAsync(String scene_name, Callback<float> fun_progress = {});
    Task<Ref<PelzoSubScene>> LoadSubSceneAsync(String scene_name, Callback<float> fun_progress = {});
    Task<> UnloadSubSceneAsync(String scene_name);

private:
    void wake() override;
    /// False for an unknown scene.
    Task<bool> coroutineLoadSceneAsync(String scene_name, Callback<float> fun_progress);

    Map<String, Ref<PelzoScene>> _scenes;
    Ref<PelzoScene> _active_scene;

    VQ_EXPOSE(PelzoSceneManager, _active_scene)
};

}  // namespace vq::app::phase_scene
