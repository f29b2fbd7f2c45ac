/*
 * Moves the lesson from scene to scene. One part holds a background load behind a progress bar;
 * the other is a single fader, reached through a static instance, that darkens the view, loads the
 * next name in `buildOrder` and lightens again. The fader survives the swap and is destroyed once
 * a scene outside `buildOrder` becomes active.
 */
#include "lessons/e16/e161002013/intro.h"

#include "common/ar/runtime_controllers.h"
#include "common/media/media_download_manager.h"

namespace vq::app::e161002013 {

void CIntro::start() {
    _loadingProgress->setFillAmount(0);
    run(LoadingSceneRealProgress(sceneName));
}

void CIntro::ChangeScene(String name) { run(LoadingSceneRealProgress(std::move(name))); }

Routine CIntro::LoadingSceneRealProgress(String name) {
    co_await seconds(1);
    sceneAO = Scenes::loadInBackground(name);
    if (!sceneAO) co_return;
    // Keeps the loaded scene from swapping in by itself, so that the bar can be set to full first.
    sceneAO->allowActivation = false;
    co_await Scenes::holdWhenReady(sceneAO, {this, [this](float progress) {
                                                 _loadingProgress->setFillAmount(progress);
                                                 logInfo("loading {0}", progress);
                                             }});
    _loadingProgress->setFillAmount(1);
    sceneAO->allowActivation = true;
}

void SceneLoadManager::wake() {
    // The first fader stays: a later copy removes itself here, before it can register a second
    // listener below.
    if (instance && instance != this) {
        node().destroy();
        return;
    }
    instance = this;
    node().keepAcrossScenes();
    // Whichever way the lesson is left, what it kept goes with it.
    Scenes::activeChanged.add({this, [this](const String&, const String& now) {
                                   if (buildOrder.contains(now)) return;
                                   if (const auto downloads = findComponent<MediaDownloadManager>())
                                       downloads->DestroyMediaDownloadManager();
                                   release();
                               }});
}

void SceneLoadManager::release() {
    if (instance) instance->node().destroy();
    instance = {};
}

void SceneLoadManager::OnStartFullScreen(bool willRunFullScreen) {
    ArTransition::fullScreen = willRunFullScreen;
    run(CorLoadNextScene(false));
    if (AudioManager::instance) AudioManager::instance->OneShot(SoundOneShot::Touch);  // none in the intro
}

Routine SceneLoadManager::CorLoadNextScene(bool isFirst) {
    FadeScene(1, SceneFadeState::Out);
    // The darkening takes 1.5 s, so the load starts half a second after the view is fully dark.
    co_await seconds(2);
    sceneIndex = isFirst ? 0 : buildOrder.indexOf(Scenes::activeName()) + 1;
    const Shared<SceneLoad> load = Scenes::loadInBackground(buildOrder[sceneIndex]);
    if (load) co_await load;
    FadeScene(0, SceneFadeState::In);
}

void SceneLoadManager::FadeScene(float value, SceneFadeState state) {
    objFadePanel->show();
    const Ref<Image> image = objFadePanel->get<Image>();
    Color color = image->color;
    // The panel starts at the opposite of its target, 0 before a fade to 1 and 1 before a fade to
    // 0, wherever an earlier fade left it.
    color.a = value == 1 ? 0 : 1;
    image->color = color;
    tween::fade(image, value, 1.5f).onComplete([this, state] {
        if (state == SceneFadeState::In) objFadePanel->hide();
    });
}

void SceneLoadManager::Quit() { leaveUnlessTextbook(); }

}  // namespace vq::app::e161002013
