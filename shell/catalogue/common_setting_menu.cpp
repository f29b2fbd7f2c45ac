/*
 * Keeps the settings screen and the stored preferences in step, and passes the select-all checkbox
 * and bulk buttons on to the main screen. Opening the screen loads the preferences into the
 * controls and then runs the change handlers, which write the values straight back in a form the
 * options can express. Consent for the data network is the exception: switching it on waits for an
 * answer in a notice.
 */
#include "shell/catalogue/common_setting_menu.h"

#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/core/shell_panel.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

void storeOption(const char* key, const FilterChoices::Table& table, Ref<Dropdown> dropdown) {
    // Option 0 means no choice, so table rows start at option 1: option 3 stores row 2, while
    // option 0 gives row -1, which no table has, and the key is removed.
    if (const int row = dropdown->value() - 1; table.hasIndex(row)) {
        Preferences::setText(key, table[row].stored);
    } else {
        Preferences::remove(key);
    }
}

}  // namespace

void Common_SettingMenu::InitSettingDatas() {
    m_grade_dropdown->setValueSilently(FilterChoices::storedGradeOption());
    m_semester_dropdown->setValueSilently(FilterChoices::storedOption(FilterChoices::semesters, SETTING_SEMESTER));
    m_subject_dropdown->setValueSilently(FilterChoices::storedOption(FilterChoices::subjects, SETTING_SUBJECT));
    m_devtype_dropdown->setValueSilently(FilterChoices::storedOption(FilterChoices::lessonTypes, SETTING_DEVTYPE));
    // Whatever is stored other than "high", or nothing at all, selects option 0, and the handler
    // call below then stores it as "low".
    m_resolution_dropdown->setValueSilently(Preferences::getText(SETTING_RESOLUTION) == "high" ? 1 : 0);
    m_data_toggle->setIsOnSilently(Preferences::getText(SETTING_DATANETWORK) == SETTING_YES);
    m_gyro_toggle->setIsOn(Gyroscope::isSupported());

    // The silent setters above do not run these handlers, so they are called by hand; this is what
    // clears a stored value without a matching option.
    OnValueChanged_Grade();
    OnValueChanged_Semester();
    OnValueChanged_Subject();
    OnValueChanged_DevType();
    OnValueChanged_Resolution();
}

void Common_SettingMenu::OnValueChanged_Grade() {
    // One dropdown row fills two keys, so the school and grade tables must stay parallel, row for
    // row.
    storeOption(SETTING_SCHOOL, FilterChoices::schools, m_grade_dropdown);
    storeOption(SETTING_GRADE, FilterChoices::grades, m_grade_dropdown);
    Preferences::save();
}

void Common_SettingMenu::OnValueChanged_Semester() {
    storeOption(SETTING_SEMESTER, FilterChoices::semesters, m_semester_dropdown);
    Preferences::save();
}

void Common_SettingMenu::OnValueChanged_Subject() {
    storeOption(SETTING_SUBJECT, FilterChoices::subjects, m_subject_dropdown);
    Preferences::save();
}

void Common_SettingMenu::OnValueChanged_DevType() {
    storeOption(SETTING_DEVTYPE, FilterChoices::lessonTypes, m_devtype_dropdown);
    Preferences::save();
}

void Common_SettingMenu::OnValueChanged_Resolution() {
    Preferences::setText(SETTING_RESOLUTION, m_resolution_dropdown->value() == 1 ? "high" : "low");
    Preferences::save();
}

void Common_SettingMenu::OnValueChanged_DataNetwork() {
    if (m_data_toggle->isOn()) {
        // Nothing is stored yet; the answer to the notice arrives through storeConsent.
        ShellPanel::show(m_notice_data_pop);
    } else {
        storeConsent(false);
    }
}

void Common_SettingMenu::storeConsent(bool agreed) {
    // Set silently, since a notification for an agreed consent would lead back to
    // OnValueChanged_DataNetwork and show the notice again.
    m_data_toggle->setIsOnSilently(agreed);
    Preferences::setText(SETTING_DATANETWORK, agreed ? SETTING_YES : SETTING_NO);
    Preferences::save();
    ShellPanel::hide(m_notice_data_pop);
}

void Common_TotalSelectedToggle::InitToggleState(bool isOn, bool isInit) {
    // The flag goes first, so that a handler run by the change below already sees it.
    m_isInit = isInit;
    m_total_toggle->setIsOn(isOn);
}

void Common_TotalSelectedToggle::OnClick_TotalSelectedToggle() {
    const bool isOn = m_total_toggle->isOn();
    // Only switching off during initialisation is held back; switching on always reaches the
    // lessons. The flag is spent either way.
    if (isOn || !m_isInit) m_Common_MainUIController->SetTotalToggleSelected(isOn);
    m_isInit = false;
}

void Common_TotalSelectedToggle::OnClick_Download() { m_Common_MainUIController->TotalDownloadStart(); }

void Common_TotalSelectedToggle::OnClick_Deleted() { m_Common_MainUIController->TotalDeleteStart(); }

}  // namespace vq::app
