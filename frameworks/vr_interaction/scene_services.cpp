/*
 * Opens packages through a disk cache before changing scene, gives the scene's identity components
 * their identifiers as it wakes, and switches nodes by distance from a camera. The three
 * components share no state. The loader is one coroutine that takes its entries in order and ends
 * at the first failure, before the scene change. The culling gathers its nodes once and then
 * judges them in each update.
 */
#include "frameworks/vr_interaction/scene_services.h"

namespace vq::app::vr_interaction {

void QuorraAssetBundleLoader::start() {
    node().keepAcrossScenes();
    run(load());
}

// The version is part of the name, so going from 3 to 4 makes the file ending in _3 a miss and
// leaves it on disk.
String QuorraAssetBundleLoader::cacheFileOf(const String& url) const {
    const String name = std::to_string(std::hash<String>()(url)) + "_" + std::to_string(version);
    return Paths::join(Storage::path("PackageCache"), name);
}

Routine QuorraAssetBundleLoader::load() {
    const auto show = [this](const String& text) {
        if (textString) textString->setText(text);
    };
    for (const String& entry : BundleURL) {
        const String url = useStreamingAssets ? "file://" + Storage::streamingDirectory() + entry : entry;
        const String file = cacheFileOf(url);
        const HttpRequest request = Files::exists(file)
                                        ? HttpRequest::succeeded()
                                        : HttpRequest::download(url, file, {.accept = &Package::isWhole});
        while (!request.isDone()) {
            show(formatText("{0}({1}%)", url, static_cast<int>(request.progress() * 100)));
            co_await nextFrame();
        }
        if (!request.ok()) {
            logError("{0} WWW 다운로드에 에러가 생겼습니다.:{1}", url, request.error());
            co_return;
        }
        assetBundles.add(Package::open(file));
    }
    show("완료");
    Scenes::load(loadLevel);
}

void SceneGUIDManager::wake() {
    using event_graph::SceneIdentity;
    guidComponents = findComponents<SceneIdentity>(Inactive::Include).where([](const Ref<SceneIdentity>& identity) {
        return !identity->node().isTemplate();
    });
    for (const Ref<SceneIdentity>& identity : guidComponents) {
        if (!identity->id.empty()) continue;  // a stored one stays
        // The path alone would be the same for two siblings of one name; the instance number tells
        // them apart.
        identity->id = formatText("{0}#{1}", identity->node().path(), instanceId(identity->node()));
        SceneIdentity::registered(identity->node());
    }
}

void CullingByDistance::collect() {
    for (const Ref<Node>& target : cullingTargets) {
        if (!target) continue;
        // This has to run before the first switching, or nodes that the culling itself had turned
        // off would be left out.
        cullingObjects.addAll(target->descendants().where([](Ref<Node> each) { return each->activeInHierarchy(); }));
    }
    isInit = true;
}

void CullingByDistance::update() {
    if (!cameraTarget) return;
    if (!isInit) collect();
    const Vec3 camera = cameraTarget->position();
    for (const Ref<Node>& object : cullingObjects) {
        if (!object) continue;
        const Vec3 offset = object->position() - camera;
        object->setActive(Vec2(offset.x, offset.z).length() < activateDistance);
    }
}

}  // namespace vq::app::vr_interaction
