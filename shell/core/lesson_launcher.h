#pragma once

#include "shell/core/catalogue_records.h"
#include "shell/core/loading_panels.h"

namespace vq::app {

/// Brings a lesson on screen: checks the network, downloads the package if need be, and loads its first scene.
/// The catalogue's launcher and the deep link's differ only in how they begin and what they leave behind.
class LessonLauncher : public Component {
public:
    Ref<DownLoadingManager> m_downloadManager;
    Ref<StartLoadingManager> m_startloadManager;
    Ref<CanvasGroup> m_bundleUpdatePopupCanvasGroup, m_openingPopupCanvasGroup, m_networkPopupCanvasGroup;
    Ref<Text> _bundleUpdatePopupText, _openingPopupText;
    bool m_isDebug = false;            ///< every launch first clears the preferences
    bool _isNasOperationTest = false;  ///< without the content network, fetch packages by FTP

    // The popups' buttons.
    void BundleUpdateYes() { launch(true); }
    void BundleUpdateNo() { launch(false); }
    virtual void OpeningYes();
    virtual void NetworkYes();

    void ShowDownLoadingPanel();
    void HideDownLoadingPanel();
    void ShowStartLoadingPanel();
    void HideStartLoadingPanel();

    static String newLineReplace(const String& text) { return replaceAll(text, "\\n", "\n"); }
    static Shared<Package> GetTrellbin(const String& name) { return Package::find(name); }
    /// Replaces the file whole or not at all, and tells which.
    bool SetDownloadDataSave(const Bytes& bytes, const String& path);

protected:
    enum class Origin { Catalogue, Link };

    explicit LessonLauncher(Origin origin) : origin_(origin) {}

    /// Makes this the lesson that `launch` and the popups are about.
    void select(const String& code);
    /// With `download`, fetches the package even if it is there.
    void launch(bool download);
    void showOpeningPopup();
    void showUpdatePopup();

    /// Copies the code's catalogue record for the panels.
    void takeRecord(const String& code);
    bool needsDownload(const String& code) const;
    /// Downloads a package behind the download panel, and stores the outcome under its code.
    /// `onlyFromContentNetwork` transfers nothing from the other servers.
    Routine coDownloadPackage(String code, bool onlyFromContentNetwork);
    /// Ends a running download of the selected lesson, and starts another.
    void restartDownload();
    void cancelDownload();

    /// The lesson's scene is ready and replaces the catalogue in a second.
    virtual void onSceneReady() = 0;
    virtual void onLaunchFailed() = 0;

    void update() override;
    void onDestroy() override { _www.abort(); }

    RoutineHandle _currentDownloadEnumerator;

private:
    static constexpr float LOAD_READY_PERCENTAGE = 0.9f;

    enum class Source { None, ContentNetwork, LocalNetwork, Ftp };

    Routine coStartEduTopicScene(String code, bool isDownLoad);
    Routine coStartEduTopicScene_continue();
    Routine coDownload();
    Routine coStart();
    Routine coFetchPackage(String code, Source source);
    Routine coFetchManifest(String code);
    void installDownload(const String& code);

    bool passesNetworkGate() const;
    Source chooseSource(bool onlyFromContentNetwork) const;
    void showPopup(Ref<CanvasGroup> popup, Ref<Text> text, const char* pattern) const;
    void logSaved(const String& path) const;
    void showDownloadProgress(float progress) const;
    bool isCatalogue() const { return origin_ == Origin::Catalogue; }

    Origin origin_;
    String m_sceneName;  ///< the selected content code
    String m_eduId;      ///< the code being launched
    sEduJsonData m_sEduJsonData;
    bool _forceDownloadMode = false;
    bool m_isDownload = true;  ///< the last transfer's outcome
    HttpRequest _www;
    Shared<SceneLoad> sceneAO;

    VQ_EXPOSE(LessonLauncher, m_downloadManager, m_startloadManager, m_bundleUpdatePopupCanvasGroup,
              m_openingPopupCanvasGroup, m_networkPopupCanvasGroup, _bundleUpdatePopupText, _openingPopupText,
              m_isDebug, _isNasOperationTest, BundleUpdateYes, BundleUpdateNo, OpeningYes, NetworkYes,
              HideStartLoadingPanel)
};

}  // namespace vq::app
