/*
 * Takes a lesson from scene to scene by way of a loading scene. A request records the wanted kind
 * in sceneKind, fades to black and loads the loading scene; there Frax_Loading reads the kind
 * back, turns it into a scene name and opens that scene. The kind must therefore be set before the
 * loading scene starts. The running copy's settings decide whether scenes load at once or in the
 * background, and whether a package is opened first.
 */
#include "frameworks/program_kit/scene_manager.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::program_kit {

String Frax_SceneManager::sceneOf(SCENE_KIND kind) {
    const String& code = RunningLesson::code();
    switch (kind) {
        case SCENE_KIND::Intro: return code;
        case SCENE_KIND::Tablet_Step1: return code + "_#02.Tablet_Step1";
        case SCENE_KIND::Tablet_Step2: return code + "_#02.Tablet_Step2";
        case SCENE_KIND::VR_Step1: return code + "_#02.VR_Step1";
        case SCENE_KIND::VR_Step2: return code + "_#02.VR_Step2";
        case SCENE_KIND::Play: {
            // A copy's own playScene is used whole, with no code put before it. With none set, the
            // code L7 gives L7_02.Play.
            const String& play = KitCopy::current().playScene;
            return play.empty() ? code + "_02.Play" : play;
        }
        case SCENE_KIND::Test: return "Test";
        case SCENE_KIND::Sellect: return code + "_SellectContents";
    }
    return "";
}

void Frax_SceneManager::Func_SceneLoading(SCENE_KIND _sceneKind, bool _isTrellbinLoad) {
    run(coSceneLoading(_sceneKind, _isTrellbinLoad));
}

Routine Frax_SceneManager::coFadeOut() {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    rig->Func_Fade(FADEKIND::Out);
    // Func_Fade returns before the fade is over, so this wait is what holds the caller back from
    // loading.
    co_await realSeconds(rig->fadeTime);
}

Routine Frax_SceneManager::coSceneLoading(SCENE_KIND kind, bool isTrellbinLoad) {
    const KitCopy& copy = KitCopy::current();
    if (copy.loadsAtOnce || isTrellbinLoad) {
        sceneKind = kind;
        co_await coFadeOut();
        const String& loading = copy.changeLoadingScene.empty() ? copy.loadingScene : copy.changeLoadingScene;
        if (copy.loadsAtOnce) {
            Scenes::load(loading);
        } else {
            Scenes::loadInBackground(loading);
        }
        co_return;
    }
    Frax_ProgramManager::Instance()->isTrellbinLoad = true;
    co_await nextFrame();
    const String file = Frax_ProgramManager::packageFile();
    const Shared<Package> package = Files::exists(file) ? Package::open(file) : nullptr;
    const PackageCloser closer{package};
    if (!package || package->scenePaths().empty()) {
        logError("Scene manager: the package {0} is missing, broken, open already or holds no scenes", file);
        co_return;
    }
    // Entries are compared by file name without folder and extension. If none matches the loading
    // scene, nothing fades and sceneKind keeps its old value.
    for (const String& path : package->scenePaths()) {
        if (Paths::stem(path) != copy.loadingScene) continue;
        sceneKind = kind;
        co_await coFadeOut();
        Scenes::loadInBackground(copy.loadingScene);
        package->unload();
    }
}

void Frax_SceneManager::Func_SceneLoadingNoFade(SCENE_KIND _sceneKind) {
    sceneKind = _sceneKind;
    Scenes::load(KitCopy::current().loadingScene);
}

void Frax_SceneManager::Func_SceneChange(const String& _sceneName) {
    if (KitCopy::current().loadsAtOnce) {
        Scenes::load(_sceneName);
    } else {
        Scenes::loadInBackground(_sceneName);
    }
}

void Frax_Loading::start() {
    const Ref<Frax_SceneManager> manager = Frax_SceneManager::Instance();
    const String scene = Frax_SceneManager::sceneOf(manager->sceneKind);
    // On failure the lesson stays in the loading scene and only the log tells why.
    if (scene.empty() || !Scenes::canLoad(scene)) {
        logError("Loading: no scene for {0}", int(manager->sceneKind));
        return;
    }
    manager->Func_SceneChange(scene);
}

}  // namespace vq::app::program_kit
