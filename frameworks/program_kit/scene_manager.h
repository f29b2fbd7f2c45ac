#pragma once

#include "frameworks/program_kit/singletons.h"

namespace vq::app::program_kit {

/// The scenes that a lesson of the kit moves between; each lesson names its own.
enum class SCENE_KIND { Intro, Tablet_Step1, Tablet_Step2, VR_Step1, VR_Step2, Play, Test, Sellect };

/// Remembers where the lesson goes next, fades to black and opens the loading scene, which opens that scene. Lives on
/// a kept object, so that the loading scene finds the kind.
class Frax_SceneManager : public Frax_Singlton<Frax_SceneManager> {
public:
    SCENE_KIND sceneKind = SCENE_KIND::Intro;

    /// Fades out, then the loading scene. `_isTrellbinLoad` false opens the package first, where the copy loads in
    /// the background.
    void Func_SceneLoading(SCENE_KIND _sceneKind, bool _isTrellbinLoad = true);
    void Func_SceneLoadingNoFade(SCENE_KIND _sceneKind);
    void Func_SceneChange(const String& _sceneName);

    /// The scene of a kind in the running lesson; "" for a kind it does not have.
    static String sceneOf(SCENE_KIND kind);

private:
    void Init() override {}
    Routine coSceneLoading(SCENE_KIND kind, bool isTrellbinLoad);
    Routine coFadeOut();

    VQ_EXPOSE(Frax_SceneManager, sceneKind, Func_SceneLoading, Func_SceneLoadingNoFade, Func_SceneChange)
};

/// The loading scene: opens the scene of the remembered kind as it starts.
class Frax_Loading : public Component {
public:
    Ref<Text> text_Loading;
    float loadingTime = 0.3f;

private:
    void start() override;

    VQ_EXPOSE(Frax_Loading, text_Loading, loadingTime)
};

}  // namespace vq::app::program_kit
