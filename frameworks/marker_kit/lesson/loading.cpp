/*
 * Implements the components that open packages or pick a scene from them when they start. A
 * missing package and one without scenes give the same empty path, on which no load is begun.
 */
#include "frameworks/marker_kit/lesson/loading.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::marker_kit {

namespace {

Shared<Package> openIfPresent(const String& path) {
    return Files::exists(path) ? Package::open(path) : Shared<Package>();
}

/// "" if there is no such package, or it has no scene.
String firstSceneIn(const String& path) {
    const Shared<Package> package = openIfPresent(path);
    return package && !package->scenePaths().empty() ? package->scenePaths().first() : "";
}

}  // namespace

void LoadLevelInstanceManager_G::wake() {
    m_VRcamera = Camera::main();
    const Ref<Node> controller = findTagged("GameController");
    // The first to wake while the tagged node exists settles the instance, and later ones keep it;
    // the camera above is fetched anew at each wake.
    if (!m_instance && controller) m_instance = controller->get<LoadLevelInstanceManager_G>();
}

void LoadingSceneSeconds_G::start() {
    const String scene = firstSceneIn("Assets/AssetBundles/scenes");
    if (scene.empty()) return logWarning("{0}: there is no scene package", describe());
    Scenes::load(scene);
}

void LoadAssetBundle_O::start() {
    using namespace StringStaticExtentions;
    const String name = Scenes::activeName();
    // The scene's name becomes part of a file path, so only a plain one is used. A package already
    // open under it is not opened twice.
    if (Paths::isPlainName(name) && !Package::find(name))
        openIfPresent(Paths::join(ASSETSAVE_PATH(), name + ASSET_EXTENSION));
}

void AssetbundleManager::LoadAB() {
    path = Paths::join(Storage::streamingDirectory(), "c000401001");
    const String scene = firstSceneIn(path);
    if (!scene.empty()) Scenes::loadInBackground(scene);
}

}  // namespace vq::app::marker_kit
