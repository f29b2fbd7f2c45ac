#include "shell/catalogue/common_grid_cell.h"

#include "shell/catalogue/common_cont_detail.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/json_loading.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

Shared<Texture> CellThumbnails::find(const String& id) const {
    for (const Pictures* pictures :
         {&m_L_thumbnail_SC, &m_L_thumbnail_SO, &m_L_thumbnail_CO, &m_L_thumbnail_PELLIC, &m_L_thumbnail_Orbel}) {
        for (const Shared<Texture>& picture : *pictures) {
            if (contains(picture->name(), id)) return picture;
        }
    }
    return {};
}

const std::u32string& Common_GridCell::titleKey() {
    if (!isKeyed_ || keyedTitle_ != m_sEduJsonData.topic) {
        titleKey_ = titleSortKey(m_sEduJsonData.topic);
        keyedTitle_ = m_sEduJsonData.topic;
        isKeyed_ = true;
    }
    return titleKey_;
}

void Common_GridCell::SetDataInfo(const sEduJsonData& record) {
    m_sEduJsonData = record;
    contentId = record.id;
    showTitle(record.topic);
    SetThumbnail();
    showLabels();
    SetFavoritMarker(record.bFavorit);
}

void Common_GridCell::SetOrbelDataInfo(const OrbelData& partner) {
    appComPath = partner.comPath;
    contentId = partner.orbelId;
    showTitle(partner.title);
    m_txt_desc->setText(partner.type);
    bOrbelCont = true;
    SetOrbelThumbnail(partner.orbelId);
}

void Common_GridCell::showTitle(const String& title) {
    constexpr int longest = 13;
    m_txt_topic->setText(characterCount(title) > longest ? substring(title, 0, longest) + "..." : title);
}

void Common_GridCell::showLabels() {
    const sEduJsonData& record = m_sEduJsonData;
    String line;
    if (const int option = FilterChoices::optionWith(FilterChoices::kinds, record.subtype)) {
        m_img_subtype->setSprite(m_subType_marks[option - 1]);
        line = "| " + record.subtype;
    }
    if (record.school == DROPDOWN_SCHOOL_E || record.school == DROPDOWN_SCHOOL_M) {
        m_img_school->setSprite(m_school_marks[record.school == DROPDOWN_SCHOOL_E ? 0 : 1]);
        line += " | " + record.school;
    }
    if (record.subject == DROPDOWN_SUBJECT_SC || record.subject == DROPDOWN_SUBJECT_SO) {
        const char* prefix = record.subject == DROPDOWN_SUBJECT_SC ? "SC" : "SO";
        node().setName(join({prefix, record.devtype, record.grade, record.semester}, "-"));
        line += " | " + record.subject;
    }
    m_txt_desc->setText(line);
}

void Common_GridCell::SetThumbnail() {
    const String& type = m_sEduJsonData.devtype;
    hide(m_img_new);
    m_img_devtypeAR->node().setActive(type == DROPDOWN_DEVTYPE_AR);
    m_img_devtypeVR->node().setActive(type == DROPDOWN_DEVTYPE_VR);
    m_img_devtype360->node().setActive(type == DROPDOWN_DEVTYPE_360);
    showPictureOf(m_sEduJsonData.id);
}

void Common_GridCell::SetOrbelThumbnail(const String& id) {
    hide(m_img_devtypeAR, m_img_devtypeVR, m_img_devtype360, m_img_new, m_toggle, m_img_favorit, m_btn_delete);
    showPictureOf(id);
}

void Common_GridCell::showPictureOf(const String& id) {
    if (const Shared<Texture> picture = thumbnails->find(id)) m_img_thumbnail->setSprite(picture);
}

void Common_GridCell::SetDataInfoView(eInstallState state) {
    if (state == eInstallState::Installed) bCanInstall = true;
    if (state == eInstallState::None) bCanInstall = false;
    SetThumbnail();
    SetImageInstall(state);
    SetSizeText();
}

void Common_GridCell::SetImageInstall(eInstallState state) {
    using enum eInstallState;
    m_eInstallState = state;
    m_img_shadow->node().setActive(state != None && state != New);
    m_img_nAvailable->node().setActive(state == Installed);
    m_img_nOpen->node().setActive(state == OpenReady || state == OpenDDay);
    m_img_nOptimize->node().setActive(state == Isuss);
    if (state != None) m_img_new->node().setActive(state == New);
    if (state == None || state == Installed) ShellPanel::set(m_can_install, state == Installed);
}

void Common_GridCell::SetSizeText() {
    const std::optional<int> bytes = tryParseInt(JsonLoading::nodeSizeApp[StringView(m_sEduJsonData.id)].toText());
    if (bytes) m_txt_size->setText(formatText(CONTENT_SIZE, *bytes / (1 << 20)));
}

void Common_GridCell::OnClick_Selected() {
    logInfo("GridCell index : {0} OnClick_Selected()", m_index);
    if (!bOrbelCont) return m_Common_MainController->SetSelectedTopicCell(m_index, false);
    if (!m_Common_Orbel) m_Common_Orbel = findComponent<Common_Orbel>();
    m_Common_Orbel->SetOrbelData(appComPath);
    PanelSwitch::set("GoAppStorePop", true);
}

void Common_GridCell::OnClick_Selected_Play() {
    if (bOrbelCont) return;
    const Ref<Node> popup = findNode("Root/Canvas_2560x1440/panel/ContDetailPop");
    ShellPanel::show(popup->get<CanvasGroup>());
    const Ref<Common_ContDetail> details = popup->get<Common_ContDetail>();
    details->SetIndex(m_index);
    details->SetCanInstall(bCanInstall);
    details->SetEduJsonData(m_sEduJsonData);
    details->SetCommonGrid(this);
}

void Common_GridCell::OnClick_Option() {
    using enum eInstallState;
    OnClick_Selected();
    if (m_eInstallState == None || m_eInstallState == Installed || m_eInstallState == New) {
        m_Common_MainController->SetSelectedTopicCellOption(m_index);
    }
}

void Common_GridCell::OnClick_Delete() {
    if (bOrbelCont) return;
    logInfo(recordLog());
    try {
        m_Common_MainController->OnDeleteContentModel(m_sEduJsonData.id, m_sEduJsonData.topic);
    } catch (const Fault&) {
        logError("OnClick_Delete() : Exception");
    }
}

String Common_GridCell::recordLog() const {
    return "m_sEduJsonData.id : " + m_sEduJsonData.id + " m_sEduJsonData.topic : " + m_sEduJsonData.topic;
}

void Common_GridCell::logFavourite(int list) const { logInfo("즐겨찾기{0}   {1}", list, recordLog()); }

void Common_GridCell_InSelect::onPointerDown(PointerEvent&) {
    m_Common_GridCell->OnClick_Selected();
    onTouchStart = true;
}

void Common_GridCell_InSelect::onPointerUp(PointerEvent& event) {
    // The press also ends when the grid begins to scroll.
    if (!event.dragging && touchEventOnTime <= touchCTNTime) m_Common_GridCell->OnClick_Selected_Play();
    reset();
}

void Common_GridCell_InSelect::update() {
    if (onTouchStart) touchCTNTime += Time::delta();
}

void Common_GridCell_InSelect::reset() {
    onTouchStart = false;
    touchCTNTime = 0;
}

}  // namespace vq::app
