#pragma once

#include "shell/core/catalogue_screens.h"
#include "shell/core/lesson_launcher.h"

namespace vq::app {

/// Launches, downloads and deletes the lessons that the pupil chooses in the catalogue.
class Common_TopicPlayController : public LessonLauncher {
public:
    /// That of the current catalogue scene.
    static inline Ref<Common_TopicPlayController> Instance;

    Ref<DeletePanel> m_deleteManager;
    bool m_TestDeleteAll = false, m_TestOnCleanCache = false;  ///< run the operation below once

    Common_TopicPlayController() : LessonLauncher(Origin::Catalogue) {}

    /// `sceneName` is the content code. A lesson that is not open, or has an update, gets its popup first.
    void StartEduTopicScene(String sceneName, String contentId, eInstallState state);

    /// Downloads the packages one after the other, without starting any.
    void TotalDownload(List<String> codes) { run(coTotalDownloadStart(codes)); }
    void OnDeleteContentModel(String code, String /*topic*/) { run(coDelete(code)); }
    void TotalDeleteContentModel(List<String> codes) { run(coTotalDeleteContent(codes)); }
    Routine coTotalDeleteContent(List<String> codes);

    void OnTestDeleteAll() { Preferences::removeAll(); }
    void OnCleanCache() { Package::unloadAll(true); }

private:
    void wake() override;
    void update() override;
    void onSceneReady() override;
    void onLaunchFailed() override {}

    Routine coTotalDownloadStart(List<String> codes);
    Routine coTotalDownload(String code);
    Routine coDelete(String code);

    RoutineHandle _totalDownloadEnumerator;

    VQ_EXPOSE(Common_TopicPlayController, m_deleteManager, m_TestDeleteAll, m_TestOnCleanCache, OnTestDeleteAll,
              OnCleanCache)
};

}  // namespace vq::app
