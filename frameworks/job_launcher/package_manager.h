#pragma once

#include "frameworks/job_launcher/loading_indicators.h"
#include "frameworks/job_launcher/package_files.h"

namespace vq::app::job_launcher {

/// Measures, checks, downloads, loads and deletes the launcher's packages, and starts their first scene.
/// A scene holds one of its two kinds, `ADFlowManager` or `AssetBundleDownloader`.
class PackageManager : public Component {
public:
    String Download_Url;  ///< not read
    String AD_ID = "c000300101";
    String bundleName;  ///< shown in the prompts and on the panels
    String bundleStartSceneName;
    List<String> bundleFileList;  ///< in loading order; the start scene's file last
    Ref<Node> startImageView;
    Ref<Node> startButton;
    Ref<Node> startTitleView;
    Ref<Node> startLoadingView;  ///< with the children "LoadingImg" and "LoadingTxt"
    Ref<ADMainLoading> mainDownLoading;
    Ref<ADMainLoading> mainStartLoading;
    Ref<Node> mainDeleteLoading;  ///< with the child "LoadingImg"
    List<String> bundleSizeList;  ///< not read; the hub keeps the labels
    List<String> commonBundleFileList{"bgm", "commonfont", "commonui", "sfx", "lobbyscene"};

    /// The common package, the scene's own, and whatever this kind adds.
    virtual PackageTable packages() const;

    void StartApp() { startLoadingAni->StartAni(); }
    void OnClickStart();
    void ExitApp() { Scenes::loadInBackground("Main"); }

    /// Loads the package, or asks to install or update it.
    void ClickList(ListState state, const String& id, const String& name);
    void InstallList(const String& id, const String& name);
    void DownloadAllList();
    void DeleteList(const String& id, const String& name);
    void DeleteAllList();
    Routine StartScene(String startScene);

protected:
    /// How the kinds differ.
    struct Options {
        int extraMegabytes = 0;          ///< added to every figure shown
        bool needsServer = false;        ///< a size request fails even if no answer came
        bool asksForCommon = true;       ///< false: the update check fetches a missing common package unasked
        bool logsEveryFileTotal = true;  ///< false: once a package
        bool hasSounds = false;          ///< the sounds entry comes with every single download
    };

    void wake() override;
    String soundsId() const { return AD_ID + "/sounds"; }

    Options options;

private:
    struct Download;

    // Checking
    Routine CheckBundleSize();
    void CheckCommonBunddle();
    void offerCommon();
    bool CheckAssetBundle(const String& id) const;
    Routine CheckUpdateBundle();

    // Downloading. The steps tell of a failure through the `Download`.
    PackageTable GetAllBundleList() const;
    Routine coDownloadAssetBundle(String id, String name);
    Routine measure(std::shared_ptr<Download> download);
    Routine fetchPackage(std::shared_ptr<Download> download, String listId);
    void showProgress(const Download& download, int64_t bytes);
    static bool SetDownloadDataSave(StringView data, const String& path);

    // Loading and deleting
    void restartLoad(const String& id, const String& name);
    Routine LoadAssetBundle(String id, String name);
    bool startSceneOf(const Package& package, const String& id);
    Routine removeAssetBunddle(String id);
    Routine removeAllAssetBunddle();
    Routine removePackage(String id);
    Routine finishRemoval(String id);

    /// The server's folder of a package.
    static String idToFolder(const String& id) { return id; }
    /// Of a file or, with the ending ".manifest", of its manifest.
    static String addressOf(const String& id, const String& name);
    /// The announced length, 0 without a sound one; nothing if the request counts as failed.
    std::optional<int64_t> lengthOf(const HttpRequest& head) const;
    String sizeLabel(int64_t bytes) const;

    Ref<ADLoadingAni> startLoadingAni;
    Ref<ADLoadingAni> deleteLoadingAni;
    static inline RoutineHandle coAssetBundleDown;  ///< the download started last
    static inline RoutineHandle coAssetBundleLoad;  ///< the load started last

    VQ_EXPOSE(PackageManager, Download_Url, AD_ID, bundleName, bundleStartSceneName, bundleFileList, startImageView,
              startButton, startTitleView, startLoadingView, mainDownLoading, mainStartLoading, mainDeleteLoading,
              bundleSizeList, commonBundleFileList, StartApp, OnClickStart, ExitApp, DownloadAllList, DeleteAllList)
};

/// Asks before it installs the common package, and plays what is installed without a network.
class ADFlowManager : public PackageManager {
    void wake() override;

    VQ_EXPOSE(ADFlowManager)
};

/// Also keeps the package's sound files, and does not start without the server.
class AssetBundleDownloader : public PackageManager {
public:
    AssetBundleDownloader();

    List<String> downloadFileList;  ///< the sound files; stored, but not loaded

    PackageTable packages() const override;

private:
    void wake() override;

    VQ_EXPOSE(AssetBundleDownloader, downloadFileList)
};

}  // namespace vq::app::job_launcher
