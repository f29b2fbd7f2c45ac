/*
 * Keeps one lesson package open, loads scenes out of it, and unloads it when the holder leaves.
 */
#include "frameworks/program_kit/holders.h"

#include "frameworks/program_kit/program_manager.h"

namespace vq::app::program_kit {

Shared<Package> Frax_AssetBundleManger::openPackage() {
    // A package that was closed elsewhere counts as not held and is opened again. A failed opening
    // leaves null behind, so the next call tries the file once more.
    if (checkBundle && checkBundle->isOpen()) return checkBundle;
    const String file = Frax_ProgramManager::packageFile();
    checkBundle = Files::exists(file) ? Package::open(file) : nullptr;
    if (!checkBundle) logError("Package holder: the package {0} is missing or broken", file);
    return checkBundle;
}

bool Frax_AssetBundleManger::loadScene(const String& sceneName) {
    const Shared<Package> package = openPackage();
    if (!package) return false;
    for (const String& path : package->scenePaths()) {
        logInfo(path);
        // Package paths are compared by bare file name, without folder or extension:
        // "A/Play.scene" matches "Play".
        if (Paths::stem(path) != sceneName) continue;
        logInfo("Start : " + sceneName);
        Scenes::load(sceneName);
        return true;
    }
    logError("Package holder: the package holds no scene {0}", sceneName);
    return false;
}

void Frax_AssetBundleManger::leave() {
    logInfo("언로드 확인");
    if (checkBundle && checkBundle->isOpen()) checkBundle->unload(true);
    checkBundle = nullptr;
    node().destroy();
}

}  // namespace vq::app::program_kit
