/*
 * Decides which cards the grid lists and in what order. Filter and sort changes other than
 * SearchStringChanged go through ShowGridCellSelector, which refreshes the favourites or the main
 * list: the filter sets each card's `listed` flag, arrangeCells orders the grid, and showCards
 * fills the cells. The downloads and favourites views first narrow the main list to a set of
 * codes, then filter what is left. The partner and second publisher's views bypass filter and
 * order.
 */
#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/catalogue/favourite_lists.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/common_data_setting.h"
#include "shell/core/json_loading.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void Common_MainController::SetResearch_SubType(String kind) {
    filter_.m_search_subtype = Common_DataSetting::Instance->Search_subtype = kind;
    ShowGridCellSelector();
}

void Common_MainController::SetResearch_GradeType(String school, String grade) {
    filter_.m_search_school = Common_DataSetting::Instance->Search_school = school;
    filter_.m_search_grade = Common_DataSetting::Instance->Search_grade = grade;
    ShowGridCellSelector();
}

void Common_MainController::SetResearch_SemesterType(String semester) {
    filter_.m_search_semester = Common_DataSetting::Instance->Search_semester = semester;
    ShowGridCellSelector();
}

void Common_MainController::SetResearch_SubjectType(String subject) {
    filter_.m_search_subject = Common_DataSetting::Instance->Search_subject = subject;
    ShowGridCellSelector();
}

void Common_MainController::SetResearch_Devtype(String type) {
    filter_.m_search_devtype = Common_DataSetting::Instance->Search_devtype = type;
    ShowGridCellSelector();
}

// Goes to the main list even while favourites are shown; SetSearchTopicString keeps to the
// favourites then.
void Common_MainController::SearchStringChanged(String text) {
    filter_.m_search_topic = text;
    scrollToTop();
    OnGridListBoxRefresh();
}

void Common_MainController::SetSearchTopicString(String text) {
    filter_.m_search_topic = text;
    ShowGridCellSelector();
}

void Common_MainController::SetGroupViewUsed() {
    m_Dropdown[0]->setValue(0);
    setOrder(GridOrder::Used);
}

void Common_MainController::setOrder(GridOrder order) {
    order_ = order;
    ShowGridCellSelector();
}

void Common_MainController::setListed(const GridCards& cards, bool listed) {
    for (const Shared<GridCard>& card : cards) card->listed = listed;
    m_listingChanged = true;
    ++m_listingVersion;
}

void Common_MainController::OnGridListBoxRefresh() {
    m_installedView = false;
    // The filtering below touches only the main list's cards, so without these two calls cards
    // listed by OnOrbelBtn or OnPellicBtn would stay in the grid.
    setListed(m_ORBEL_Common_GridCell, false);
    setListed(m_PELLIC_Common_GridCell, false);
    OnGridListBoxRefresh(m_L_Common_GridCell);
}

void Common_MainController::OnGridListBoxRefresh(const GridCards& cells) {
    m_Common_MainUIController->SetTopSort(true);
    for (const Shared<GridCard>& cell : cells) cell->listed = filter_.passes(cell->m_sEduJsonData);
    m_listingChanged = true;
    ++m_listingVersion;
    arrangeCells(cells, order_, JsonLoading::Instance()->UsedEduJsonDataList, m_grid, &m_titleOrder);
    showCards();
}

void Common_MainController::scrollToTop() {
    m_Common_MainUIController->m_ScrollRect->velocity = Vec2();
    UiRect::of(*m_TopicListBoxCell_Parent).setAnchoredPosition(Vec2());
}

void Common_MainController::ShowGridCellSelector() {
    scrollToTop();
    if (CURRENT_FAVOR_POSI.empty()) {
        OnGridListBoxRefresh();
    } else {
        OnGridListBoxRefresh(m_F_Common_GridCell);
    }
}

// The kept cards retain their old `listed` flag, so the result must go on to OnGridListBoxRefresh,
// which sets it by the filter.
GridCards Common_MainController::narrowTo(const List<String>& codes) {
    GridCards kept;
    for (const Shared<GridCard>& cell : m_L_Common_GridCell) {
        if (codes.contains(cell->contentId)) {
            kept.add(cell);
        } else {
            cell->listed = false;
            m_listingChanged = true;
            ++m_listingVersion;
        }
    }
    return kept;
}

void Common_MainController::ViewInstalledContents() {
    m_installedView = true;
    m_INS_Common_GridCell = narrowTo(INSTALL_CONTENTS_ID);
    OnGridListBoxRefresh(m_INS_Common_GridCell);
}

void Common_MainController::OnFavorGridListBoxRefresh(int list) {
    List<String> codes;
    for (int index = 0; index < FavouriteList::count; ++index) {
        // List 3 takes only index 2; 10 takes every index. A code found in several lists is
        // harmless, since narrowTo walks the cards and keeps each once.
        if (list == index + 1 || list == allFavouriteLists) codes.addAll(FavouriteList::at(index).codes);
    }
    setListed(m_ORBEL_Common_GridCell, false);
    m_F_Common_GridCell = narrowTo(codes);
    // Decided before the filter runs, so the panel stands for having no favourites, not for a
    // filter that hides them all.
    PanelSwitch::set("NoFavorCont", m_F_Common_GridCell.empty());
    OnGridListBoxRefresh(m_F_Common_GridCell);
}

void Common_MainController::OnViewFavorClear(int list) {
    filter_ = {};
    OnFavorGridListBoxRefresh(list);
}

void Common_MainController::leaveMainList() {
    m_installedView = false;
    // This refreshes the main list on its way, which hides both other groups but lists the main
    // cards and enables sorting again. Turning sorting off and hiding the main cards must
    // therefore come after it.
    m_Common_MainUIController->ResetResearch(Common_MainUIController::View::All);
    SetSettingData();
    m_Common_MainUIController->SetTopSort(false);
    setListed(m_L_Common_GridCell, false);
}

void Common_MainController::OnOrbelBtn() {
    leaveMainList();
    OnOrbelGridListBoxRefresh(m_ORBEL_Common_GridCell);
}

void Common_MainController::OnPellicBtn() {
    constexpr int ignoredPresses = 10;
    logInfo("펠릭 버튼 클릭 : {0}", pellicChangeCnt);
    // The old count is compared: presses 1 to 10 see 0 to 9 and return, and the eleventh sees 10
    // and goes on.
    if (pellicChangeCnt++ < ignoredPresses) return;
    pellicChangeCnt = 0;
    leaveMainList();
    OnPellicGridListBoxRefresh(m_PELLIC_Common_GridCell);
}

}  // namespace vq::app
