/*
 * Fetches a scene's package by its code and starts the scene from it. LoadSceneAsync runs
 * loadScene, which looks up the scene's name, waits for DownloadAssetBundles and then loads the
 * scene in the background, holding it back until the completion callback has run. Packages lie in
 * a cache folder under their codes, and one that is there is not fetched again. Both progress
 * callbacks and the two completion callbacks come from the caller.
 */
#include "frameworks/phase_scene/bundle_manager.h"

#include "frameworks/phase_scene/windows.h"

namespace vq::app::phase_scene {

namespace {

constexpr int downloadAttempts = 10;

// The code on the left names the package, both in the cache and in the download address; the name
// on the right is what the scene loader gets. A code that is not listed yields an empty name.
constexpr std::pair<StringView, StringView> sceneNames[] = {
    {"e131001030", "e131001030"},
    {"e131001031", "e131001031"},
    {"e131001032", "Science04_AirRole"},
    {"e131002055", "e131002055"},
    {"e132001033", "Science05_GroundAnimalVR"},
    {"e132002058", "Social05_SeasonalCustoms"},
    {"e132002059", "Social06_MarriageCustomsVR"},
    {"e141001036", "Science08_Stratum"},
    {"e141001037", "Science09_SedimentaryRockVR"},
    {"e141002063", "Social12_ResidentParticipationVR"},
    {"e142001040", "Science13_WaterStateChange"},
    {"e142002064", "Social13_LowFertilityVR"},
    {"e151001043", "e151001043"},
    {"e151001044", "e151001044"},
    {"e151001045", "e151001045"},
    {"e152001046", "Science19_BeanSprouts"},
    {"e152001047", "Science20_WeatherSupplies"},
    {"e152002069", "Social20_KerrowCulture"},
    {"e152002070", "Social21_BulguksaVR"},
    {"e161001048", "Science22_Observatory360"},
    {"e161001049", "Science23_CellTravel"},
    {"e162001052", "Science27_SensoryTransmission"},
    {"e162001053", "Science28_EnergyCollectionVR"},
    {"e162002077", "Social24_DmzExplorationVR"},
};

String cachePath(const String& name) { return Storage::path("package_cache/" + name); }

}  // namespace

void PelzoAssetBundleManager::wake() {
    Instance = this;
    if (UseStreamingAssetPath) BaseDownloadingURL = Storage::streamingDirectory() + "/AssetBundles/Scenes/";
}

String PelzoAssetBundleManager::GetSceneNameByCode(const String& code) {
    for (const auto& [listed, scene] : sceneNames) {
        if (listed == code) return String(scene);
    }
    return "";
}

void PelzoAssetBundleManager::clearCache(const String& name) {
    // An empty name stands for the cache folder itself. Other names must be plain, since one like
    // "../x" would lead out of the folder.
    if (name.empty() || Paths::isPlainName(name)) Files::remove(cachePath(name));
}

bool PelzoAssetBundleManager::CheckCache(const String& assetBundleName) {
    const bool cached = Files::exists(cachePath(assetBundleName));
    logInfo(cached ? "Cached" : "Need Download");
    return cached;
}

void PelzoAssetBundleManager::LoadSceneAsync(const String& scene_name, Callback<float> download_progress,
                                             Callback<bool> download_complete, Callback<float> scene_progress,
                                             Callback<String> scene_complete) {
    run(loadScene(scene_name, download_progress, download_complete, scene_progress, scene_complete));
}

// The arguments are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine PelzoAssetBundleManager::loadScene(String code, Callback<float> downloadProgress,
                                           Callback<bool> downloadComplete, Callback<float> sceneProgress,
                                           Callback<String> sceneComplete) {
    const String scene = GetSceneNameByCode(code);
    // The callback has filled package_ by the time this wait ends, with null after a failure. The
    // member also keeps the package referenced while the scene loads.
    co_await DownloadAssetBundles(code, downloadProgress, [this](Shared<Package> package) { package_ = package; });
    downloadComplete(bool(package_));

    const Shared<SceneLoad> load = package_ ? Scenes::loadInBackground(scene) : nullptr;
    // Reached without a package or without a load. The loading window is closed here, as
    // sceneComplete is not called on this path.
    if (!load) {
        if (PelzoWindow_Loading::Instance) PelzoWindow_Loading::Instance->Close();
        co_return;
    }
    co_await Scenes::holdWhenReady(load, sceneProgress);
    // Called before activation is allowed, so the caller's work is done before the new scene takes
    // over.
    sceneComplete(scene);
    load->allowActivation = true;
}

Routine PelzoAssetBundleManager::DownloadAssetBundles(String assetBundleName, Callback<float> fun_progress,
                                                      Callback<Shared<Package>> fun_complete) {
    // The name becomes part of both an address and a file path, so any other kind is answered with
    // null before either is built.
    if (!Paths::isPlainName(assetBundleName)) co_return fun_complete(nullptr);
    // The code serves as folder and as file: base "/x/", platform "P" and code "e131001030" give
    // "/x/P/e131001030/e131001030".
    String address = formatText("{0}{1}/{2}/{2}", BaseDownloadingURL, GetPlatformName(), assetBundleName);
    if (address.starts_with('/')) address = "file://" + address;
    const String file = cachePath(assetBundleName);

    bool present = CheckCache(assetBundleName);
    for (int attempt = 0; attempt < downloadAttempts && !present; ++attempt) {
        // CheckCache asks only whether the file exists, so whether it is complete has to be
        // settled here, during the download.
        const HttpRequest request = HttpRequest::download(address, file, {.accept = Package::isWhole});
        co_await watch(request, fun_progress);
        // Not done after watch means stalled: the request is dropped and no further attempt is
        // made. Only requests that ended with an error are repeated, up to ten attempts in all.
        if (!request.isDone()) {
            request.abort();
            break;
        }
        present = request.ok();
        if (!present) logInfo(request.error());
    }
    if (!present) co_return fun_complete(nullptr);
    // A package still open from an earlier load is used again; the file is opened only if there is
    // none.
    const Shared<Package> open = Package::find(assetBundleName);
    fun_complete(open ? open : Package::open(file));
}

/// Ends when the request does, or has stalled.
Routine PelzoAssetBundleManager::watch(HttpRequest request, Callback<float> progress) {
    float timer = 0;
    int64_t received = 0;
    while (!request.isDone()) {
        timer += Time::delta();
        if (timer >= checktime) {
            // Compares the bytes with those at the last check. A transfer at 500 and then 800 goes
            // on, while one still at 500 is given up. As the count starts at 0, having received
            // nothing by the first check is a stall as well.
            if (request.receivedBytes() <= received) co_return;
            received = request.receivedBytes();
            // Reported once per checktime, not in every frame, and not for a final stretch shorter
            // than that.
            progress(request.progress());
            timer = 0;
        }
        co_await nextFrame();
    }
}

}  // namespace vq::app::phase_scene
