/*
 * Carries a lesson from scene to scene and makes the managers this depends on. A scene base that
 * wakes makes sure of a system manager, which in turn makes the audio and scene managers still
 * lacking. A scene change asked of the scene manager then runs as a chain: fade out, loading
 * scene, target scene, and a call to the target's own scene base. The fade's `isFading` flag is
 * the gate: while it is set, no further fade or such load starts. The back key goes round this
 * chain and loads at once, without a fade.
 */
#include "frameworks/content_phase/managers.h"

#include "common/ar/runtime_controllers.h"
#include "frameworks/content_phase/audio.h"
#include "frameworks/content_phase/layers.h"
#include "frameworks/safety_kit/index.h"

namespace vq::app::content_phase {

namespace {

/// Instantiates a packaged template under the given name; false when it is missing.
bool instantiate(StringView path, StringView name) {
    const Ref<Node> prototype = Assets::prototype(path);
    if (!prototype) {
        logError("{0} Not Found", path);
        return false;
    }
    prototype->clone()->setName(String(name));
    return true;
}

// A component that the running lesson does not own does not count, so the lesson still gets a
// manager of its own.
template <class T>
bool exists() {
    for (const Ref<T>& each : findComponents<T>()) {
        if (RunningLesson::owns(each->node())) return true;
    }
    return false;
}

void stereoOff() {
    if (const Ref<CalderController> controller = CalderController::Instance()) controller->SetVR(false);
    // The flag waits for a scene with a controller to switch the viewer off, and the index and the home that these
    // lead to have none: left on, its two eyes hid their screens, which are drawn flat, and the pupil saw nothing.
    Stereo::setEnabled(false);
}

/// The player object: tagged "Player" in one copy, named so in the other.
Ref<Node> player() { return ContentCopy::current().playerByTag ? findTagged("Player") : findNode("Player"); }

}  // namespace

void leaveScene() {
    stereoOff();
    const String active = Scenes::activeName();
    // The index leads out too: the bicycle's home would only pass the pupil on to the index again.
    if (active != ContentCopy::current().homeScene && active != "#01.Index") {
        Scenes::load(ContentCopy::current().homeScene);
        return;
    }
    if (Scenes::isBusy()) return;  // a second press in the same frame finds the catalogue on its way
    Scenes::loadInBackground("Main");
    Remember_LayerMask_To_Ignore::INSTANCE().restoreWholeMatrix();
    // Only roots are destroyed, as their children go with them. The ownership test spares the
    // application's own objects.
    for (const Ref<Node>& each : findAllNodes()) {
        if (each && !each->parentPointer() && RunningLesson::owns(*each)) each->destroy();
    }
}

// System manager.

void Frax_SystemManager::Func_InitSystem() {
    // Each manager is made only when missing, so this can run for each waking scene base and for
    // each failed `Instance()` search.
    if (!exists<Frax_AudioManager>()) instantiate("Prefabs/AudioManager", "AudioManager");
    if (!exists<Frax_SceneManager>()) instantiate("Prefabs/SceneManager", "SceneManager");
}

void Frax_SystemManager::update() {
    // The back key is handled here or in the scene manager's update, never in both: the two test
    // `backKeyInScenes` the opposite way, so one press leads to one scene change.
    if (!ContentCopy::current().backKeyInScenes || !Input::keyDown(Key::Escape)) return;
    if (Scenes::activeName() == "#01.Index") return leaveScene();
    stereoOff();
    Scenes::load("#01.Index");
}

void Frax_SceneSystem::wake() {
    // `Instance()` makes no system manager when it finds none, unlike for the other types, so it
    // has to be made here before it is asked for.
    if (!exists<Frax_SystemManager>()) instantiate("Prefabs/SystemManager", "SystemManager");
    if (const Ref<Frax_SystemManager> system = Frax_SystemManager::Instance()) system->Func_InitSystem();
}

void Frax_SceneSystem::fadeInOnArrival() {
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance();
    if (!manager || !manager->sceneFade) return;
    if (manager->sceneFade->IsFading()) return (void)run(Co_FadeInAfterFade());
    // With no fade running, a state of FadeOut means that the screen was left black. After FadeIn
    // or None there is nothing to brighten.
    if (manager->sceneFade->FadeState() == Frax_SceneFade::FADE_STATE::FadeOut) manager->sceneFade->Func_FadeIn();
}

Routine Frax_SceneSystem::Co_FadeInAfterFade() {
    const Ref<Frax_SceneFade> fade = Frax_SceneManager::Instance()->sceneFade;
    while (fade && fade->IsFading()) co_await endOfFrame();
    // The fade waited for may itself have been a brightening, so the state is looked at again and
    // only one that ended dark is followed by a fade in.
    if (fade && fade->FadeState() == Frax_SceneFade::FADE_STATE::FadeOut) fade->Func_FadeIn();
}

// Scene fade.

void Frax_SceneFade::begin(FADE_STATE state, Callback<> done) {
    if (isFading) return;
    maxFadeTime = defaultFadeTime;
    nowFadeTime = 0;
    if (done) fadeEndEvent.add(std::move(done));
    fadeState = state;
    run(Co_Fade(maxFadeTime));
}

Routine Frax_SceneFade::Co_WaitFade() {
    while (isFading) co_await endOfFrame();
}

// Stereo counts as flat too while the loaded device is "none". The choice is made anew on each
// frame of a fade, so a switch of the viewer halfway moves the curtain to the other canvas;
// `paint` colours both, so the darkness does not jump.
void Frax_SceneFade::chooseCanvas() {
    const String device = toLower(Stereo::loadedDevice());
    const bool flat = !Stereo::enabled() || device == "none";
    if (overlayCanvasObject) overlayCanvasObject->setActive(flat);
    if (worldCanvasObject) worldCanvasObject->setActive(!flat);
}

void Frax_SceneFade::paint(float alpha) {
    if (overlayFadeImage) overlayFadeImage->color = Color(0, 0, 0, alpha);
    for (const Ref<Image>& image : worldFadeImageList) {
        if (image) image->color = Color(0, 0, 0, alpha);
    }
}

Routine Frax_SceneFade::Co_Fade(float length) {
    isFading = true;
    // A length of zero would make the share below a division by zero.
    if (length == 0) length = defaultFadeTime;
    maxFadeTime = length;
    while (nowFadeTime <= maxFadeTime) {
        co_await endOfFrame();
        chooseCanvas();
        if (const Ref<Node> head = player(); head && worldCanvasObject) {
            worldCanvasObject->setPosition(head->position());
            worldCanvasObject->setRotation(head->rotation());
        }
        nowFadeTime += Time::delta();
        // The last frame usually overshoots, hence the cap. With a length of 0.5 and frames of 0.2
        // seconds the time runs 0.2, 0.4, 0.6 and the share 0.4, 0.8, 1: a fade out paints these
        // values, a fade in paints 0.6, 0.2, 0.
        const float share = std::min(nowFadeTime / maxFadeTime, 1.0f);
        paint(fadeState == FADE_STATE::FadeIn ? 1 - share : fadeState == FADE_STATE::FadeOut ? share : 0);
    }
    if (fadeState == FADE_STATE::FadeIn) {
        if (overlayCanvasObject) overlayCanvasObject->hide();
        if (worldCanvasObject) worldCanvasObject->hide();
        paint(0);
    } else if (fadeState == FADE_STATE::FadeOut) {
        paint(1);
    }
    // The flag falls before the completions run, because a completion may ask for the next fade,
    // as the title's start button does, and `begin` would drop it. The list is emptied first for
    // the same reason: a completion added by that new fade must wait for its own end and not run
    // in this loop.
    isFading = false;
    const List<Callback<>> waiting = std::exchange(fadeEndEvent, {});
    for (const Callback<>& step : waiting) step();
}

// Scene manager.

void Frax_SceneManager::wake() {
    // For a second manager the base has already asked for the object's removal, yet the lines
    // below still run; `onDestroy` takes the subscription off again.
    Frax_MonoSingleton::wake();
    node().keepAcrossScenes();
    Scenes::loaded += {this, &Frax_SceneManager::OnSceneLoaded};
    // A way out of the index while the fade runs loads nothing, so its own curtain must not fall either.
    safety_kit::Frax_Index::sceneChanging = [] {
        const Ref<Frax_SceneManager> manager = Instance();
        return manager && manager->sceneFade && manager->sceneFade->IsFading();
    };
}

void Frax_SceneManager::onDestroy() {
    Scenes::loaded -= {this, &Frax_SceneManager::OnSceneLoaded};
    // Only the manager in use gives back the layer pairs and clears the hook. A duplicate that
    // goes must leave both alone while the other one still works.
    if (isTheInstance(*this)) {
        Remember_LayerMask_To_Ignore::INSTANCE().restoreWholeMatrix();
        safety_kit::Frax_Index::sceneChanging = {};
    }
    if (ContentCopy::current().logsDuplicates) logInfo("{0}Destory", nowSceneName);
}

void Frax_SceneManager::OnSceneLoaded(String name) {
    if (name != "Main") return;
    Remember_LayerMask_To_Ignore::INSTANCE().restoreWholeMatrix();
    // The object is kept across scene loads, so it would outlive the lesson if it did not remove
    // itself here.
    node().destroy();
}

void Frax_SceneManager::update() {
    if (ContentCopy::current().backKeyInScenes || !Input::keyDown(Key::Escape)) return;
    if (Scenes::activeName() == "#01.Index") return leaveScene();
    stereoOff();
    Scenes::load("#01.Index");
}

void Frax_SceneManager::Func_LoadScene(String _sceneName) {
    if (ContentCopy::current().restoresLayerPairsOnLoad) {
        logInfo("초기였던 상태를 기억하는 상태의 LayerMask Matrix 복구");
        restoreLayerPairs();
    }
    if (!sceneFade || sceneFade->IsFading()) return;
    // The load starts from the fade's completion, so the screen is fully dark before the current
    // scene goes.
    sceneFade->Func_FadeOut({this, [this, _sceneName] { run(Co_LoadScene(_sceneName)); }});
}

Routine Frax_SceneManager::Co_LoadScene(String sceneName) {
    const String loading = Stereo::enabled() ? ContentCopy::current().stereoLoadingScene : String("#0_SCENE_Loading");
    const Shared<SceneLoad> loadingScene = Scenes::loadInBackground(loading);
    // Without a loading scene the routine goes straight on to the target, still behind the dark
    // curtain.
    if (loadingScene) {
        while (!loadingScene->isDone()) co_await endOfFrame();
    }
    const Shared<SceneLoad> target = Scenes::loadInBackground(sceneName);
    if (!target) {
        // Nothing to wait for: the loading scene would stay up for good.
        logError("{0} cannot be loaded", sceneName);
        Scenes::load(ContentCopy::current().homeScene);
        co_return;
    }
    // Activation is held back so that the loading scene stays up until the target is nearly ready.
    // It has to be allowed again before the last wait, which is for the whole load.
    target->allowActivation = false;
    co_await Scenes::holdWhenReady(target);
    target->allowActivation = true;
    co_await target;
    // Only the first scene base found is initialised.
    for (const Ref<Frax_SceneSystem>& base : findComponents<Frax_SceneSystem>()) {
        base->Func_InitScene();
        break;
    }
    // Set last, so the name is still that of the previous scene while a load runs and after one
    // that failed.
    nowSceneName = sceneName;
}

// Title scene.

void Frax_TitleScene::Button_Start() {
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance();
    if (!manager || !manager->sceneFade) return;
    const Ref<Frax_SceneFade> fade = manager->sceneFade;
    // The two panels are swapped in the completion, while the screen is black, so the pupil does
    // not see the change.
    fade->Func_FadeOut({this, [this, fade] {
                            titleUIObject->hide();
                            modeSelectUIObject->show();
                            fade->Func_FadeIn();
                        }});
}

void Frax_TitleScene::Button_TabletMode() {
    if (const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance())
        manager->Func_LoadScene("#2_SCENE_Water Explain");
}

// Stereo switch.

void Frax_VRModeSystem::wake() {
    if (isAwake) run(Co_SetVRMode());
}

// The argument is not read: `vrEnable` alone decides the outcome.
void Frax_VRModeSystem::Func_SetVRMode(String) { run(Co_SetVRMode()); }

Routine Frax_VRModeSystem::Co_SetVRMode() {
    const bool freesCursor = ContentCopy::current().logsStereoSwitch;
    if (freesCursor) logInfo("sceneload");
    if (vrEnable) CalderController::Instance()->SetVR(true);
    // Stereo goes on even when the scene is to be flat. The device is loaded with it on, a frame
    // passes, and only then does the flag take the value of `vrEnable`.
    Stereo::setEnabled(true);
    Stereo::loadDevice("Calder");
    co_await nextFrame();
    if (Stereo::enabled() != vrEnable) Stereo::setEnabled(vrEnable);
    co_await endOfFrame();
}

}  // namespace vq::app::content_phase
