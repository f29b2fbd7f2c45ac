#pragma once

#include "shell/core/lesson_launcher.h"

namespace vq::app {

/// Launches the lesson that a deep link names. Its popups quit, which takes the pupil back to the textbook.
class Common_LinkingPlayController : public LessonLauncher {
public:
    static inline Ref<Common_LinkingPlayController> Instance;

    Common_LinkingPlayController() : LessonLauncher(Origin::Link) {}

    /// `sceneName` is the content code. An installed package plays even when an update is due.
    void StartEduTopicScene(String sceneName, String contentId, bool isUpdate);

    void OpeningYes() override;
    void NetworkYes() override;
    /// Downloads without starting.
    void DownloadStart();
    void StopDownload();

private:
    void wake() override;
    void onSceneReady() override { node().keepAcrossScenes(); }
    void onLaunchFailed() override;
    void quitOnce();

    bool onetimeQuit = false;

    VQ_EXPOSE(Common_LinkingPlayController, DownloadStart, StopDownload)
};

}  // namespace vq::app
