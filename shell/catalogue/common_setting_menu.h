#pragma once

#include "engine/engine.h"

namespace vq::app {

class Common_MainUIController;

/// The settings screen. Each choice goes to the preferences at once.
class Common_SettingMenu : public Component {
public:
    Ref<Dropdown> m_grade_dropdown, m_semester_dropdown, m_subject_dropdown, m_devtype_dropdown, m_resolution_dropdown;
    Ref<Toggle> m_data_toggle, m_gyro_toggle;
    Ref<CanvasGroup> m_notice_data_pop;  ///< asks for consent to use the carrier's network

    /// Fills the controls from the preferences, and drops stored values that no option has.
    void InitSettingDatas();

    void OnValueChanged_Grade();
    void OnValueChanged_Semester();
    void OnValueChanged_Subject();
    void OnValueChanged_DevType();
    void OnValueChanged_Resolution();
    void OnValueChanged_DataNetwork();
    void DataNetworkAgree() { storeConsent(true); }
    void DataNetworkCancle() { storeConsent(false); }

private:
    void storeConsent(bool agreed);

    VQ_EXPOSE(Common_SettingMenu, m_grade_dropdown, m_semester_dropdown, m_subject_dropdown, m_devtype_dropdown,
              m_resolution_dropdown, m_data_toggle, m_gyro_toggle, m_notice_data_pop, OnValueChanged_Grade,
              OnValueChanged_Semester, OnValueChanged_Subject, OnValueChanged_DevType, OnValueChanged_Resolution,
              OnValueChanged_DataNetwork, DataNetworkAgree, DataNetworkCancle)
};

/// The select-all checkbox, with the bulk download and delete buttons.
class Common_TotalSelectedToggle : public Component {
public:
    Ref<Common_MainUIController> m_Common_MainUIController;
    Ref<Toggle> m_total_toggle;

    /// With `isInit`, switching the checkbox off leaves the lessons' own ticks alone, once.
    void InitToggleState(bool isOn, bool isInit);
    void OnClick_TotalSelectedToggle();
    void OnClick_Download();
    void OnClick_Deleted();

private:
    bool m_isInit = false;

    VQ_EXPOSE(Common_TotalSelectedToggle, m_Common_MainUIController, m_total_toggle, OnClick_TotalSelectedToggle,
              OnClick_Download, OnClick_Deleted)
};

}  // namespace vq::app
