/*
 * Keeps a control node across scenes, changes scenes behind a loading screen, and runs a black
 * fade with a callback. In the loader, Func_LoadScene subscribes LoadSceneEnd, then
 * Co_AssetbundleLoad looks for the package before Co_Load fades the screen in and fills the bar;
 * the new scene may activate only once the bar is full, and LoadSceneEnd fades the screen out.
 * When "Main" becomes active, the control destroys the gaze nodes and itself, and the loader's
 * exit route unloads the package and destroys the loader.
 */
#include "lessons/m21/m211001052/frame.h"

#include "lessons/m21/m211001052/gaze.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::m211001052 {

// Scene control.

Ref<Frax_SceneControl> Frax_SceneControl::GetInstance() {
    if (!*instance) {
        *container = Node::create("Frax_SceneControl");
        *instance = (*container)->add<Frax_SceneControl>();
    }
    return *instance;
}

void Frax_SceneControl::wake() {
    *instance = this;
    // keptScreenOn_ is set only when this object made the change, so onDestroy doesn't undo a
    // setting that was already on.
    if (!Device::isScreenKeptOn()) {
        Device::keepScreenOn();
        keptScreenOn_ = true;
    }
    node().keepAcrossScenes();
    Scenes::activeChanged += {this, &Frax_SceneControl::onActiveChanged};
}

void Frax_SceneControl::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

void Frax_SceneControl::onActiveChanged(const String&, const String& next) {
    if (next != "Main") return;
    // The gaze would go on casting and filling over the catalogue, one more set for each launch.
    for (const Ref<Frax_RaycastHit>& ray : findComponents<Frax_RaycastHit>(Inactive::Include)) ray->node().destroy();
    for (const Ref<Frax_VRCircle>& circle : findComponents<Frax_VRCircle>(Inactive::Include)) {
        circle->node().destroy();
    }
    node().destroy();
}

Routine Frax_SceneControl::Co_ObjectSet(Ref<Node> obj, bool isEnable, float delay) {
    co_await realSeconds(delay);
    obj->setActive(isEnable);
}

// Scene loader.

void Frax_SceneLoader::Func_LoadScene(const String& sceneName) {
    // The last change's fade-out would switch the loader off under this one, and its load with it: a choice made
    // while the loading screen still fades away.
    fadeOut.stop();
    node().show();
    Scenes::loaded += {this, &Frax_SceneLoader::LoadSceneEnd};
    loadSceneName = sceneName;
    run(Co_AssetbundleLoad(sceneName));
}

Routine Frax_SceneLoader::Co_AssetbundleLoad(String sceneName) {
    if (IsTrellbin && (!assetBundle || !assetBundle->isOpen())) {
        const String file = Paths::join(StringStaticExtentions::ASSETSAVE_PATH(), RunningLesson::code());
        co_await nextFrame();
        // The catalogue may still hold it open for the first scene.
        assetBundle = Package::find(RunningLesson::code());
        // With no open package and no file, assetBundle stays null and the load still goes on; the
        // canLoad check in Co_Load catches a scene that can't be found.
        if (!assetBundle && Files::exists(file)) assetBundle = Package::open(file);
    }
    run(Co_Load(sceneName));
}

Routine Frax_SceneLoader::Co_Load(String sceneName) {
    logInfo("Scene Name : " + sceneName);
    progressBar->setFillAmount(0);
    co_await Fade(true);
    if (!Scenes::canLoad(sceneName)) {
        // The pupil sees the scene again rather than a loading screen for good.
        logError("Scene loader: no scene {0}; the package is missing or broken", sceneName);
        // The load is given up here, so the handler must go too, or the next Func_LoadScene would
        // add it a second time.
        Scenes::loaded -= {this, &Frax_SceneLoader::LoadSceneEnd};
        run(Fade(false));
        co_return;
    }
    const Shared<SceneLoad> load = Scenes::loadInBackground(sceneName);
    load->allowActivation = false;
    // The bar eases towards the progress, and once the scene is ready towards full.
    float t = 0;
    // t grows by unscaled time: a fill of 0.2 with goal 0.6 and t 0.5 moves to 0.4; at t 1 it
    // lands on the goal, which lets the last loop end.
    const auto ease = [&](float goal) {
        t += Time::unscaledDelta();
        progressBar->setFillAmount(lerp(progressBar->fillAmount(), goal, clamp01(t)));
    };
    co_await Scenes::holdWhenReady(load, {this, [&](float progress) {
                                              if (progress >= SceneLoad::readyProgress) return;
                                              ease(progress);
                                              // Starting t again once the bar has caught up makes
                                              // its next advance begin slowly.
                                              if (progressBar->fillAmount() >= progress) t = 0;
                                          }});
    while (progressBar->fillAmount() < 1) {
        ease(1);
        co_await nextFrame();
    }
    load->allowActivation = true;
}

Routine Frax_SceneLoader::Fade(bool isFadeIn) {
    float timer = 0;
    co_await nextFrame();
    while (true) {
        co_await nextFrame();
        // Counting elapsed time twice makes the fade last about half a second.
        timer += 2 * Time::unscaledDelta();
        sceneLoaderCanvasGroup->setAlpha(isFadeIn ? lerp(0.0f, 1.0f, timer) : lerp(1.0f, 0.0f, timer));
        if (timer > 1) break;
    }
    if (!isFadeIn) node().hide();
}

void Frax_SceneLoader::LoadSceneEnd(const String& scene) {
    // Load events of other scenes are ignored, and the handler stays until the awaited one comes.
    if (scene != loadSceneName) return;
    fadeOut = run(Fade(false));
    Scenes::loaded -= {this, &Frax_SceneLoader::LoadSceneEnd};
}

void Frax_SceneLoader::Func_Exit() {
    if (!IsTrellbin) return Application::quit();
    // The cleanup waits for the scene change, so the package stays open while its scene is still
    // active.
    Scenes::activeChanged += {this, &Frax_SceneLoader::ExitSceneActivated};
    Scenes::loadInBackground("Main");
}

void Frax_SceneLoader::ExitSceneActivated(const String&, const String&) {
    Scenes::activeChanged -= {this, &Frax_SceneLoader::ExitSceneActivated};
    if (assetBundle && assetBundle->isOpen()) assetBundle->unload(false);
    node().destroy();
}

// Fade.

void Frax_FadeControl::Func_Fade(FADE_TYPE _kind, Callback<> _action) {
    FadeCanvas->node().show();
    run(Co_Fade(_kind, std::move(_action)));
}

Routine Frax_FadeControl::Co_Fade(FADE_TYPE kind, Callback<> action) {
    const Color black(0, 0, 0, 1), clear(0, 0, 0, 0);
    const Color from = kind == FADE_TYPE::Fade_In ? black : clear, to = kind == FADE_TYPE::Fade_In ? clear : black;
    for (float time = 0;;) {
        if (time >= 1) {
            // For both kinds the canvas is hidden before action runs, so an action that starts
            // another fade doesn't have its canvas hidden again.
            FadeCanvas->node().hide();
            if (action) action();
            co_return;
        }
        FadeImage->color = lerp(from, to, time);
        time += 2 * Time::delta();
        co_await endOfFrame();
    }
}

}  // namespace vq::app::m211001052
