/*
 * Takes a lesson from its package to its exit. On the way in, the package is opened, its scene
 * list is searched for the running lesson's code, and the loading scene is started. Leaving means
 * loading "Main": the handler that `Init` hooks to the scene change then does the clearing up, so
 * the quit functions only have to start that load. The volume setters hand their values on to the
 * sound manager's sources.
 */
#include "frameworks/program_kit/program_manager.h"

#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"
#include "frameworks/program_kit/sound_manager.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::program_kit {
namespace {

// The member pointer picks the channel, so one body serves the three setters. They store the value
// first, so it is kept even when this returns early or the channel has no source.
void pushVolume(float volume, Ref<AudioSource> Frax_SoundManager::* channel) {
    if (!KitCopy::current().volumesPush) return;
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    if (const Ref<AudioSource> source = (*sound).*channel) source->volume = volume;
}

}  // namespace

void Frax_SoundVolume::setVolume_BGM(float volume) {
    volume_BGM = volume;
    pushVolume(volume, &Frax_SoundManager::bgm);
}

void Frax_SoundVolume::setVolume_Effect(float volume) {
    volume_Effect = volume;
    pushVolume(volume, &Frax_SoundManager::effect);
}

void Frax_SoundVolume::setVolume_Voice(float volume) {
    volume_Voice = volume;
    pushVolume(volume, &Frax_SoundManager::voice);
}

Routine switchStereo(bool on) {
    Stereo::loadDevice(on ? "cardboard" : "None");
    co_await nextFrame();
    Stereo::setEnabled(on);
}

String Frax_ProgramManager::packageFile() {
    return Paths::join(StringStaticExtentions::ASSETSAVE_PATH(), RunningLesson::code());
}

void Frax_ProgramManager::Init() {
    // With managers per scene the manager is neither kept nor hooked to the scene change, so the
    // clearing up is not started from here.
    if (KitCopy::current().managersPerScene) return;
    node().keepAcrossScenes();
    // Once "Main" is active the lesson no longer runs, so the handler keeps the manager it is to clear.
    const Ref<Frax_ProgramManager> manager = this;
    Scenes::activeChanged += Callback<String, String>(Owner(this), [manager](const String&, const String& next) {
        if (next == "Main") Func_ActiveSceneChanged_DestroySinglton(manager);
    });
}

void Frax_ProgramManager::start() {
    // The flag is set only when this manager itself asked for the screen to stay on, so
    // `onDestroy` does not undo a request that was already in force.
    if (!KitCopy::current().keepsScreenOn || Device::isScreenKeptOn()) return;
    Device::keepScreenOn();
    keptScreenOn_ = true;
}

void Frax_ProgramManager::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

Routine Frax_ProgramManager::Set_XR(bool _isOn, Callback<> _callback) {
    co_await switchStereo(_isOn);
    if (_callback) _callback();
}

void Frax_ProgramManager::Func_PlayTypeCheck(bool check) {
    const Ref<Camera> camera = Camera::main();
    const Ref<XRRotate> rotation = camera ? camera->node().get<XRRotate>() : Ref<XRRotate>();
    if (!rotation) return;
    // In VR mode this passes false even when `check` is true.
    rotation->SetTracking(mode == MODE::TABLET && check);
}

bool Frax_ProgramManager::Func_LoadTrellbinAndChangeSceneLoading() {
    logInfo(Storage::directory());
    const bool logsFolder = KitCopy::current().logsPackageFolder;
    if (Files::directoryExists(StringStaticExtentions::ASSETSAVE_PATH())) {
        if (logsFolder) logInfo("AssetData 폴더 있음");
    } else {
        if (logsFolder) logInfo("AssetData 폴더 없어서 생성");
        Files::makeDirectory(StringStaticExtentions::ASSETSAVE_PATH());
    }
    // A package that is still open is reused; otherwise the file is opened only if it exists, and
    // the test below catches a null result.
    if (!assetBundle || !assetBundle->isOpen()) {
        logInfo("에셋번들 로드");
        if (Files::exists(packageFile())) assetBundle = Package::open(packageFile());
    }
    logInfo("에셋번들의 씬 로드");
    if (!assetBundle || assetBundle->scenePaths().empty()) {
        logError("Program manager: the package {0} is missing, broken or holds no scenes", packageFile());
        return false;
    }
    bool found = false;
    for (const String& path : assetBundle->scenePaths()) {
        // Scenes are matched by file name without folder or extension: for the code "abc",
        // "scenes/abc.unity" matches and "scenes/abc2.unity" does not.
        if (Paths::stem(path) != RunningLesson::code()) continue;
        logInfo("로딩 씬 이동");
        Frax_SceneManager::Instance();
        // True means that the loading scene has begun to load, not merely that the lesson's scene
        // is in the package.
        found = Scenes::loadInBackground(KitCopy::current().loadingScene) != nullptr;
    }
    if (!found) logError("Program manager: the package holds no scene {0}", RunningLesson::code());
    return found;
}

void Frax_ProgramManager::Func_Button_Quit() {
    const Ref<Frax_ProgramManager> manager = Instance();
    manager->run(manager->coQuit());
}

Routine Frax_ProgramManager::coQuit() {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    // Read before the wait, so that nothing of the rig is needed after it. Waiting this long lets
    // the picture cover the view before the scene changes.
    const float fadeTime = rig->fadeTime;
    rig->Func_Fade(FADEKIND::Out);
    co_await seconds(fadeTime);
    Func_QuitToMain();
}

void Frax_ProgramManager::Func_QuitToMain() {
    Instance();  // it clears up once "Main" is active
    Scenes::loadInBackground("Main");
}

void Frax_ProgramManager::Func_ActiveSceneChanged_DestroySinglton(Ref<Frax_ProgramManager> manager) {
    if (!manager) return;
    // Unhooked first, so that a later activation of "Main" does not run this again for the same
    // manager.
    Scenes::activeChanged.removeAll(&*manager);
    // Either field may be null or already closed; if both share one package, the open test keeps
    // it from being unloaded twice.
    for (const Shared<Package>& package : {manager->assetBundle, manager->assetBundles}) {
        if (package && package->isOpen()) package->unload(true);
    }
    manager->assetBundle = manager->assetBundles = nullptr;
    for (const Ref<Frax_SoundManager>& sound : findComponents<Frax_SoundManager>(Inactive::Include)) {
        sound->node().destroy();
    }
    if (const Ref<Node> named = findNode("ProgramManager")) named->destroy();
    manager->node().destroy();
    Stereo::loadDevice("None");
    Stereo::setEnabled(false);
}

}  // namespace vq::app::program_kit
