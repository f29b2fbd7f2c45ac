#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Loads a lesson from its package by content code. A package is fetched once, and then taken from a cache.
class PelzoAssetBundleManager : public Component {
public:
    static inline Ref<PelzoAssetBundleManager> Instance;
    static constexpr float checktime = 10;  ///< seconds without progress after which a download is given up

    String BaseDownloadingURL;  ///< with its closing slash
    bool UseStreamingAssetPath = false;

    /// If there is no package or no scene, it closes the loading window and does not call `scene_complete`.
    void LoadSceneAsync(const String& scene_name, Callback<float> download_progress, Callback<bool> download_complete,
                        Callback<float> scene_progress, Callback<String> scene_complete);
    /// Tries ten times. `fun_complete` gets no package after a failure.
    Routine DownloadAssetBundles(String assetBundleName, Callback<float> fun_progress,
                                 Callback<Shared<Package>> fun_complete);

    static void UnloadAll() { Package::unloadAll(true); }
    static String GetPlatformName() { return "android"; }
    /// "" for an unknown code.
    static String GetSceneNameByCode(const String& code);
    /// "" clears every package.
    static void clearCache(const String& name);

private:
    void wake() override;
    static bool CheckCache(const String& assetBundleName);
    Routine loadScene(String code, Callback<float> downloadProgress, Callback<bool> downloadComplete,
                      Callback<float> sceneProgress, Callback<String> sceneComplete);
    static Routine watch(HttpRequest request, Callback<float> progress);

    Shared<Package> package_;

    VQ_EXPOSE(PelzoAssetBundleManager, BaseDownloadingURL, UseStreamingAssetPath)
};

}  // namespace vq::app::phase_scene
