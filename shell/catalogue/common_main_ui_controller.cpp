/*
 * Turns dropdown choices and menu entries into calls on the grid's controller, and keeps the
 * navigation label in step. SetNaviText handles one dropdown: it writes the choice's label, passes
 * its value to the grid, then hides and clears the dropdowns that the choice rules out before the
 * arrows are redrawn. The views share ResetResearch, which clears the favourites state, label and
 * dropdowns and refreshes the main list, so a view's own label and list must be set after it.
 * bSync decides whether the top label outlives a later dropdown choice.
 */
#include "shell/catalogue/common_main_ui_controller.h"

#include "shell/catalogue/panel_switch.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

void Common_MainUIController::SetInit() {
    OnViewSettingMenu(false);
    OnTotalToggleInit(false, true);
    OnViewMainMenu(false);
    showFilter(Kind);
    m_ScrollRect->setEnabled(true);
    Started = true;
}

void Common_MainUIController::OnView(bool shown) { ShellPanel::set(m_thisCanvasGroup, shown); }

void Common_MainUIController::showFilter(DropdownIndex first) {
    const CatalogueFilter& filter = m_Common_MainController->filter();
    // The entries must keep the order of DropdownIndex, which also indexes the dropdowns. All are
    // worked out before the first setValue, so a filter that changes during the loop cannot alter
    // the later ones.
    const int options[] = {
        FilterChoices::optionWith(FilterChoices::kinds, filter.m_search_subtype),
        FilterChoices::gradeOptionWith(filter.m_search_school, filter.m_search_grade),
        FilterChoices::optionWith(FilterChoices::semesters, filter.m_search_semester),
        FilterChoices::optionWith(FilterChoices::subjects, filter.m_search_subject),
        FilterChoices::optionWith(FilterChoices::lessonTypes, filter.m_search_devtype),
    };
    for (int dropdown = first; dropdown <= LessonType; ++dropdown) {
        // Option 0 leaves the dropdown as it is, so ViewAllContents clears them all through
        // ResetResearch first.
        if (options[dropdown] != 0) m_Dropdown[dropdown]->setValue(options[dropdown]);
    }
}

void Common_MainUIController::SetNaviText(int dropdown) {
    if (!bSync) SetTopNavi(false, "");
    const int option = m_Dropdown[dropdown]->value();
    labelOf(dropdown)->setText(option == 0 ? "" : m_Dropdown[dropdown]->chosenText());
    applyChoice(dropdown, option);
    // Follows applyChoice, which may just have changed bDropOthers, and precedes rebuildLabel,
    // which reads the values that this may clear.
    BoolDropOthers(bDropOthers);
    rebuildLabel();
}

void Common_MainUIController::applyChoice(int dropdown, int option) {
    Common_MainController& grid = *m_Common_MainController;
    const auto chosen = [option](const FilterChoices::Table& table) { return FilterChoices::valueOf(table, option); };
    switch (dropdown) {
        case Kind:
            bDropOthers = chosen(FilterChoices::kinds) != DROPDOWN_SUBTYPE_2;
            return grid.SetResearch_SubType(chosen(FilterChoices::kinds));
        case Grade:
            grid.SetResearch_GradeType(chosen(FilterChoices::schools), chosen(FilterChoices::grades));
            // Option 0, no grade chosen, also lies below the limit and so keeps the semester
            // dropdown.
            return BoolDropSemester(option < FilterChoices::firstMiddleSchoolOption);
        case Semester: return grid.SetResearch_SemesterType(chosen(FilterChoices::semesters));
        case Subject: return grid.SetResearch_SubjectType(chosen(FilterChoices::subjects));
        case LessonType: return grid.SetResearch_Devtype(chosen(FilterChoices::lessonTypes));
    }
}

void Common_MainUIController::BoolDropSemester(bool usable) {
    constexpr float pitch = 450;  // canvas units from one dropdown to the next
    m_Drop_Semester->setActive(usable);
    if (!usable) m_Dropdown[Semester]->setValue(0);
    // With the semester shown, the subject sits at 450 and the lesson type at 900; without it they
    // close the gap at 0 and 450.
    const float left = usable ? pitch : 0;
    UiRect::of(*m_Drop_Subject).setAnchoredPosition(Vec2(left, 0));
    UiRect::of(*m_Drop_DevType).setAnchoredPosition(Vec2(left + pitch, 0));
}

void Common_MainUIController::BoolDropOthers(bool usable) {
    // Clearing starts at Grade, so the Kind choice that ruled the others out stays.
    if (!usable) clearDropdowns(Grade);
    for (const Ref<Node>& dropdown : {m_Drop_Grade, m_Drop_Subject, m_Drop_DevType}) dropdown->setActive(usable);
    m_Drop_Semester->setActive(usable && m_Dropdown[Grade]->value() < FilterChoices::firstMiddleSchoolOption);
}

void Common_MainUIController::ClearDropResearch() { clearDropdowns(Kind); }

void Common_MainUIController::clearDropdowns(DropdownIndex first) {
    for (int dropdown = first; dropdown <= LessonType; ++dropdown) m_Dropdown[dropdown]->setValue(0);
}

Ref<Text> Common_MainUIController::labelOf(int dropdown) const {
    return List<Ref<Text>>{m_Navi_SubType, m_Navi_Grade, m_Navi_Semester, m_Navi_Subject, m_Navi_DevType}[dropdown];
}

void Common_MainUIController::rebuildLabel() {
    const auto isChosen = [this](DropdownIndex dropdown) { return m_Dropdown[dropdown]->value() != 0; };
    // The arrow after Kind also needs bDropOthers, since nothing can follow it while the other
    // dropdowns are hidden.
    SetArrows(bTop, isChosen(Kind) && bDropOthers, isChosen(Grade), isChosen(Semester), isChosen(Subject));
    m_Navi_Group->rebuild();
}

void Common_MainUIController::SetArrows(bool top, bool kind, bool grade, bool semester, bool subject) {
    m_Navi_Arrow00->setActive(top);
    m_Navi_Arrow01->setActive(kind);
    m_Navi_Arrow02->setActive(grade);
    m_Navi_Arrow03->setActive(semester);
    m_Navi_Arrow04->setActive(subject);
}

void Common_MainUIController::SetSync(bool sync, const String& text) {
    bSync = sync;
    SetTopNavi(sync, text);
}

void Common_MainUIController::SetTopNavi(bool shown, const String& text) {
    // Kept so that rebuildLabel, which sets all five arrows, leaves the top one as it was.
    bTop = shown;
    m_Navi_Top->setText(text);
    m_Navi_Arrow00->setActive(shown);
}

void Common_MainUIController::SetTopSort(bool usable) {
    if (!sortControl_) sortControl_ = PanelSwitch::groupOf("searchDropdown");
    sortControl_->interactable = sortControl_->blocksRaycasts = usable;
}

void Common_MainUIController::ResetResearch(View view) {
    m_Common_MainController->SetGrayFavor();
    m_Common_Favorit->FavorSubClear();
    m_Common_Favorit->FavorBoolClear();
    m_Common_Favorit->ShowNoFavorImg(false);
    MainMenuPanelClear();
    // Must be empty before SetGroupViewUsed, whose refresh would otherwise pick the favourites
    // instead of the main list.
    CURRENT_FAVOR_POSI.clear();

    SetTopNavi(false, "");
    m_Common_MainController->SetGroupViewUsed();
    ClearDropResearch();
    if (view == View::Extracurricular) m_Dropdown[Kind]->setValue(2);
    // Both subject views use Kind option 1; Science then takes Subject 1 and SocialStudies Subject
    // 2. All and Favourites leave every dropdown at 0.
    if (view == View::Science || view == View::SocialStudies) {
        m_Dropdown[Kind]->setValue(1);
        m_Dropdown[Subject]->setValue(view == View::Science ? 1 : 2);
    }
    rebuildLabel();
}

void Common_MainUIController::ViewAllContents() {
    ResetResearch(View::All);
    m_Common_MainController->SetSettingData();
    showFilter(Grade);
    m_Common_MainController->OnGridListBoxRefresh();
}

void Common_MainUIController::ViewInstalledContents() {
    ResetResearch(View::All);
    // A later dropdown choice takes the grid back to the main list, so SetNaviText must be free to
    // remove this label.
    bSync = false;
    SetTopNavi(true, "다운로드");
    m_Common_MainController->ViewInstalledContents();
}

void Common_MainUIController::ViewOnlyFavor() {
    ViewFavorClear();
    SetTopNavi(true, "즐겨찾기");
    // Set after ViewFavorClear, which empties it. While it is not empty, later filter and sort
    // changes stay within the favourites, and bSync keeps their label.
    CURRENT_FAVOR_POSI = "0";
    m_Common_MainController->OnViewOnlyFavor();
}

void Common_MainUIController::ViewFavorClear() {
    ResetResearch(View::Favourites);
    bSync = true;
}

void Common_MainUIController::ViewSubjectSC() { ResetResearch(View::Science); }

void Common_MainUIController::ViewSubjectSO() { ResetResearch(View::SocialStudies); }

void Common_MainUIController::ViewNoSubType() { ResetResearch(View::Extracurricular); }

}  // namespace vq::app
