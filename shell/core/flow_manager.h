#pragma once

#include "engine/engine.h"
#include "shell/core/catalogue_screens.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// Runs the start-up each time the catalogue scene opens. It ends in the filled catalogue or in a linked lesson.
class FlowManager : public SingletonBase<FlowManager> {
public:
    bool m_Test_LinkPlay = false;  ///< act as if this link had arrived
    String m_Test_LinkPlayURL = "velquin://?contentid=151001003";

    Ref<CatalogueGrid> m_Common_MainController;
    Ref<CatalogueScreen> m_Common_MainUIController;
    Ref<CatalogueLayout> m_Common_UIMain;

    Ref<CanvasGroup> _linkLoadingCanvasGroup, _AppStartSplash, _AppStartLoading, _TouchStartTitle, _Tutorial;
    Ref<CanvasGroup> _TouchWarning, _TouchNotice, _UpdatePop, m_VersionCheckPopCanvasGroup;
    Ref<Toggle> _NoticeViewToggle;  ///< on: do not show the notice again

    String region = "11";  ///< the province's code in the usage reports

    void OnClickStartTitle();
    void OnClickNoticeClose();
    void OnClickUpdateGo();
    void OnClickUpdateClose();

    void SetInitEduJsonDataList(const List<sEduJsonData>& records);
    /// Shows the tutorial, unless the pupil has turned it off.
    void ShowImage();
    /// Checks the linked lesson for an update, then launches it.
    void BundleUpdateCheck();
    void UpdateBundleCheck(String code, bool isUpdate);
    void KessaVersionCheck(bool isUpdate);
    void OnViewUpdatePopup(bool shown);
    static float ColorNumberConversion(float number) { return number / 255; }

private:
    void wake() override;
    void start() override;

    Routine coLeaveStereo();
    Routine coStartFlow();
    Routine coRequestLocationPermission();
    Routine coOpenCatalogue();
    Routine coOpenLinkedLesson();
    void offerApplicationUpdate();
    void hideGreetings();
    void hideStartUpCovers();

    // The usage step, in flow_manager_usage.cpp.

    Routine coTransferOrCreateCountingData();
    Routine coTransferCountingData();
    Routine coTransferLogData();
    Routine coTransferInstallData();
    Routine coCreateCountFile(const char* name);
    Routine coCreateListFile(const char* name);
    /// Sets `region` from the device's position.
    Routine coGetGPSLocation();

    VQ_EXPOSE(FlowManager, m_Test_LinkPlay, m_Test_LinkPlayURL, m_Common_MainController, m_Common_MainUIController,
              m_Common_UIMain, _linkLoadingCanvasGroup, _AppStartSplash, _AppStartLoading, _TouchStartTitle, _Tutorial,
              _TouchWarning, _TouchNotice, _UpdatePop, m_VersionCheckPopCanvasGroup, _NoticeViewToggle, region,
              OnClickStartTitle, OnClickNoticeClose, OnClickUpdateGo, OnClickUpdateClose, ShowImage, OnViewUpdatePopup)
};

}  // namespace vq::app
