#pragma once

#include "engine/engine.h"

namespace vq::app::m211001052 {

/// Scopes the lesson's enumerations.
class Define : public Component {
public:
    enum class MODE_TYPE { Tablet, VR };
    enum class FADE_TYPE { Fade_In, Fade_Out };
    enum class BIOLOGY_TYPE { Fish, Turtle, Frog, Insect };
    enum class INTERACTION_TYPE { FishCatched, NotFishCatched, InsectCatched };

    VQ_EXPOSE(Define)
};

using MODE_TYPE = Define::MODE_TYPE;
using FADE_TYPE = Define::FADE_TYPE;
using BIOLOGY_TYPE = Define::BIOLOGY_TYPE;
using INTERACTION_TYPE = Define::INTERACTION_TYPE;

/// Changes scenes behind a loading screen whose bar follows the load, opening the lesson's package once.
class Frax_SceneLoader : public Component {
public:
    Ref<CanvasGroup> sceneLoaderCanvasGroup;
    Ref<Image> progressBar;
    String loadSceneName;
    Shared<Package> assetBundle;
    bool IsTrellbin = true;  ///< the lesson runs from its downloaded package

    void Func_LoadScene(const String& sceneName);
    /// Leaves for the catalogue: "Main" without the loading screen; the package closes once it is active.
    void Func_Exit();

private:
    Routine Co_AssetbundleLoad(String sceneName);
    Routine Co_Load(String sceneName);
    Routine Fade(bool isFadeIn);
    void LoadSceneEnd(const String& scene);
    void ExitSceneActivated(const String& previous, const String& next);

    RoutineHandle fadeOut;  ///< the loading screen's fade-out after a change, until it has switched the loader off

    VQ_EXPOSE(Frax_SceneLoader, sceneLoaderCanvasGroup, progressBar, IsTrellbin, Func_LoadScene)
};

/// The full-screen fade, on only while it runs.
class Frax_FadeControl : public Component {
public:
    Ref<Canvas> FadeCanvas;
    Ref<Image> FadeImage;

    void Func_Fade(FADE_TYPE _kind, Callback<> _action = {});

private:
    Routine Co_Fade(FADE_TYPE kind, Callback<> action);

    VQ_EXPOSE(Frax_FadeControl, FadeCanvas, FadeImage)
};

/// The lesson-wide state: the chosen mode, the loader and the fade. Kept from the title to the catalogue.
class Frax_SceneControl : public Component {
public:
    Ref<Frax_SceneLoader> CSceneLoader;
    Ref<Frax_FadeControl> CFadeControl;
    MODE_TYPE ModeType = MODE_TYPE::Tablet;
    bool IsPlay = false;

    static Ref<Frax_SceneControl> GetInstance();
    Routine Co_ObjectSet(Ref<Node> obj, bool isEnable, float delay);

private:
    void wake() override;
    void onDestroy() override;
    /// Once "Main" is active, the lesson's kept objects go.
    void onActiveChanged(const String& previous, const String& next);

    static inline PerLesson<Ref<Frax_SceneControl>> instance;
    static inline PerLesson<Ref<Node>> container;
    bool keptScreenOn_ = false;

    VQ_EXPOSE(Frax_SceneControl, CSceneLoader, CFadeControl, ModeType, IsPlay)
};

}  // namespace vq::app::m211001052
