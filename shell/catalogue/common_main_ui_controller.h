#pragma once

#include "shell/catalogue/common_favorit.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/common_setting_menu.h"

namespace vq::app {

/// The screen around the grid: keeps the filter dropdowns and the navigation label in step with the filter, switches
/// between the views, and opens the menus.
class Common_MainUIController : public Component, public CatalogueScreen, public PointerClickHandler {
public:
    enum class View { All, Favourites, SocialStudies, Science, Extracurricular };

    Ref<Common_MainController> m_Common_MainController;
    Ref<Common_Favorit> m_Common_Favorit;
    Ref<CanvasGroup> m_thisCanvasGroup;
    /// A touch outside all four closes the two menus.
    Ref<UiRect> m_MainMenuRect, m_MainBtnRect, m_FavorMenuRect, m_FavorBtnRect;
    Ref<CanvasGroup> m_MainMenuPanel;
    Ref<CanvasGroup> m_MainMenu;  ///< the sheet with the counts and the version
    Ref<CanvasGroup> m_SettingMenu, m_PopUps, m_popUp_topic_exit;
    Ref<ScrollView> m_ScrollRect;
    Ref<Text> txt_installedContents_cnt, txt_version, txt_total_size;
    Ref<Common_TotalSelectedToggle> m_Common_TotalSelectedToggle;
    Ref<Layout> m_Navi_Group;
    Ref<Text> m_Navi_Top, m_Navi_SubType, m_Navi_Grade, m_Navi_Semester, m_Navi_Subject, m_Navi_DevType;
    Ref<Node> m_Navi_Arrow00, m_Navi_Arrow01, m_Navi_Arrow02, m_Navi_Arrow03, m_Navi_Arrow04;
    Ref<Node> m_Drop_Grade, m_Drop_Semester, m_Drop_Subject, m_Drop_DevType;
    List<Ref<Dropdown>> m_Dropdown;  ///< kind, grade, semester, subject, lesson type

    void SetInit() override;
    void OnView(bool shown);
    void onPointerClick(PointerEvent&) override { logInfo("on poiner Click"); }

    // The filter and the navigation label

    /// Applies the choice of that entry of `m_Dropdown`.
    void SetNaviText(int dropdown);
    /// With `sync`, the label's first part stays while the dropdowns change.
    void SetSync(bool sync, const String& text);
    void SetTopNavi(bool shown, const String& text);
    void SetTopSort(bool usable);
    void SetArrows(bool top, bool kind, bool grade, bool semester, bool subject);
    void BoolDropSemester(bool usable);
    void BoolDropOthers(bool usable);
    void ClearDropResearch();
    void ResetResearch(View view);

    // Views

    void ViewAllContents();
    void ViewInstalledContents();
    void ViewOnlyFavor();
    void ViewFavorClear();
    void ViewSubjectSC();
    void ViewSubjectSO();
    void ViewNoSubType();

    // The bulk selection

    void SetTotalToggleSelected(bool isOn) { m_Common_MainController->SetDownloadListToggle(isOn); }
    void TotalDownloadStart() { m_Common_MainController->TotalTopicDownloadAndDelete(true); }
    void TotalDeleteStart() { m_Common_MainController->TotalTopicDownloadAndDelete(false); }
    void OnTotalToggleInit(bool isOn, bool isInit) { m_Common_TotalSelectedToggle->InitToggleState(isOn, isInit); }

    // Menus and popups, in common_main_ui_controller_menus.cpp

    void OnClick_MainMenu(bool);
    void ClearMaminMenu() { showMainMenuPanel(false); }
    void MainMenuPanelClear() { showMainMenuPanel(false); }
    void OnViewMainMenu(bool shown);
    void OnCountIntalledTopic();
    void OnViewSettingMenu(bool shown);
    void OnViewHelpBook();
    void OnClick_MainMenu_GuideURL();
    void OnClick_MainMenu_CMSURL();
    void OnClick_MainMenu_LoadContents() {}
    void ShowNoticePop();
    void ShowIntroPop();
    void ShowUpdateImg(bool shown);
    void OnViewExitPopup(bool shown);
    void OnExitPopup_Yes() { Application::quit(); }
    void OnExitPopup_No() { OnViewExitPopup(false); }

private:
    enum DropdownIndex { Kind, Grade, Semester, Subject, LessonType };

    void update() override;

    void applyChoice(int dropdown, int option);
    /// Sets the dropdowns from `first` on to what the filter holds; one without a condition is left alone.
    void showFilter(DropdownIndex first);
    void clearDropdowns(DropdownIndex first);
    Ref<Text> labelOf(int dropdown) const;
    void rebuildLabel();
    void showMainMenuPanel(bool shown);

    Ref<CanvasGroup> sortControl_;
    bool bTop = false;        ///< a separator follows the label's first part
    bool bSync = false;       ///< a view holds that part
    bool bDropOthers = true;  ///< the dropdowns after the kind are usable
    bool bMainMenu = false, bShowHelpBook = false;
    Vec2 pointerPos;
    bool pointerDetect = false;  ///< the touch at `pointerPos` has not been judged yet

    VQ_EXPOSE(Common_MainUIController, m_Common_MainController, m_Common_Favorit, m_thisCanvasGroup, m_MainMenuRect,
              m_MainBtnRect, m_FavorMenuRect, m_FavorBtnRect, m_MainMenuPanel, m_MainMenu, m_SettingMenu, m_PopUps,
              m_popUp_topic_exit, m_ScrollRect, txt_installedContents_cnt, txt_version, txt_total_size,
              m_Common_TotalSelectedToggle, m_Navi_Group, m_Navi_Top, m_Navi_SubType, m_Navi_Grade, m_Navi_Semester,
              m_Navi_Subject, m_Navi_DevType, m_Navi_Arrow00, m_Navi_Arrow01, m_Navi_Arrow02, m_Navi_Arrow03,
              m_Navi_Arrow04, m_Drop_Grade, m_Drop_Semester, m_Drop_Subject, m_Drop_DevType, m_Dropdown, SetNaviText,
              SetArrows, BoolDropSemester, BoolDropOthers, ClearDropResearch, ViewAllContents, ViewInstalledContents,
              ViewOnlyFavor, ViewSubjectSC, ViewSubjectSO, ViewNoSubType, OnClick_MainMenu, ClearMaminMenu,
              MainMenuPanelClear, OnViewMainMenu, OnCountIntalledTopic, OnViewSettingMenu, OnViewHelpBook,
              OnClick_MainMenu_GuideURL, OnClick_MainMenu_CMSURL, OnClick_MainMenu_LoadContents, ShowNoticePop,
              ShowIntroPop, ShowUpdateImg, OnViewExitPopup, OnExitPopup_Yes, OnExitPopup_No)
};

}  // namespace vq::app
