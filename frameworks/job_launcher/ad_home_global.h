#pragma once

#include "frameworks/job_launcher/ad_singleton_base.h"
#include "frameworks/job_launcher/package_manager.h"

namespace vq::app::job_launcher {

/// The hub of the home screen: it keeps the package tables, asks before each action and hands the confirmed ones to
/// the scene's package manager. Its static members outlive the scene.
class ADHomeGlobal : public ADSingletonBase<ADHomeGlobal> {
public:
    using ListState = job_launcher::ListState;

    static inline PackageTable bundleFileList;
    static inline Map<String, String> bundleNameList;
    static inline Map<String, String> bundleSizeList;  ///< "45MB"; empty until the size check has run
    static inline Map<String, String> bundleStartSceneNameList;
    /// What the manager has opened; released when the launcher next starts.
    static inline List<Shared<Package>> currentBunddleList;

    /// With a package's id, or "all".
    static inline Event<String, ListState> UpdateListStatus;
    /// Every list item redraws its picture.
    static inline Event<> ResetList;

    static inline Ref<ADFlowManager> flowmanager;
    static inline Ref<AssetBundleDownloader> assetBundleDownloader;
    static inline ListState listState = ListState::INSTALL;  ///< of the current package

    String id;  ///< of the current package; the manager writes it
    bool isTestMode = false;

    void CheckBundleState() { listState = storedState(id); }
    static void UpdateList(const String& id, ListState state);

    static void InstallBundle(const String& id, const String& name);
    static void DeleteBundle(const String& id, const String& name);
    void DownloadAllBundle();
    void DeleteAllBundle();
    void AppExit();
    void ShowGuide();
    static void GotoMain();

private:
    void wake() override;
    void start() override;
    /// The catalogue sleeps as it did before.
    void onDestroy() override;

    /// Empty in a scene without one.
    static Ref<PackageManager> manager();
    static void buildTables();
    static void RemoveBundle();
    static void leave();

    bool keptScreenOn_ = false;

    VQ_EXPOSE(ADHomeGlobal, isTestMode, DownloadAllBundle, DeleteAllBundle, AppExit, ShowGuide)
};

}  // namespace vq::app::job_launcher
