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

const std::u32string& GridCard::titleKey() {
    if (!isKeyed_ || keyedTitle_ != m_sEduJsonData.topic) {
        titleKey_ = titleSortKey(m_sEduJsonData.topic);
        keyedTitle_ = m_sEduJsonData.topic;
        isKeyed_ = true;
    }
    return titleKey_;
}

void GridCard::SetDataInfo(const sEduJsonData& record) {
    m_sEduJsonData = record;
    contentId = record.id;
    showTitle(record.topic);
    newShown = false;
    showLabels();
    favourite = record.bFavorit;
    ++version;
}

void GridCard::SetOrbelDataInfo(const OrbelData& partner) {
    appComPath = partner.comPath;
    contentId = partner.orbelId;
    showTitle(partner.title);
    descText = partner.type;
    bOrbelCont = true;
    newShown = false;
    ++version;
}

void GridCard::showTitle(const String& title) {
    constexpr int longest = 13;
    topicText = characterCount(title) > longest ? substring(title, 0, longest) + "..." : title;
}

void GridCard::showLabels() {
    const sEduJsonData& record = m_sEduJsonData;
    String line;
    if (const int option = FilterChoices::optionWith(FilterChoices::kinds, record.subtype)) {
        subtypeMark = option - 1;
        line = "| " + record.subtype;
    }
    if (record.school == DROPDOWN_SCHOOL_E || record.school == DROPDOWN_SCHOOL_M) {
        schoolMark = record.school == DROPDOWN_SCHOOL_E ? 0 : 1;
        line += " | " + record.school;
    }
    if (record.subject == DROPDOWN_SUBJECT_SC || record.subject == DROPDOWN_SUBJECT_SO) {
        const char* prefix = record.subject == DROPDOWN_SUBJECT_SC ? "SC" : "SO";
        name = join({prefix, record.devtype, record.grade, record.semester}, "-");
        line += " | " + record.subject;
    }
    descText = line;
}

void GridCard::SetDataInfoView(eInstallState state) {
    if (state == eInstallState::Installed) bCanInstall = true;
    if (state == eInstallState::None) bCanInstall = false;
    newShown = false;
    SetImageInstall(state);
    SetSizeText();
}

void GridCard::SetImageInstall(eInstallState state) {
    using enum eInstallState;
    m_eInstallState = state;
    installShown = state;
    if (state != None) newShown = state == New;
    if (state == None || state == Installed) canInstallShown = state == Installed;
    ++version;
}

void GridCard::SetSizeText() {
    const std::optional<int> bytes = tryParseInt(JsonLoading::nodeSizeApp[StringView(m_sEduJsonData.id)].toText());
    if (bytes) sizeText = formatText(CONTENT_SIZE, *bytes / (1 << 20));
    ++version;
}

void Common_GridCell::wake() { m_toggle->onValueChanged.add({this, &Common_GridCell::takeToggle}); }

void Common_GridCell::takeToggle(bool isOn) {
    if (card_) card_->toggled = isOn;
}

const sEduJsonData& Common_GridCell::EduJsonData() const {
    static const sEduJsonData none;
    return card_ ? card_->m_sEduJsonData : none;
}

void Common_GridCell::show(const Shared<GridCard>& card) {
    if (card == card_ && (!card || card->version == shownVersion_)) return;
    if (!ownLook_) {
        ownLook_ = OwnLook{String(node().name()), m_txt_size->text(), m_img_subtype->sprite(), m_img_school->sprite(),
                           m_img_thumbnail->sprite()};
    }
    card_ = card;
    if (!card) {
        m_txt_topic->setText(" ");
        node().setActive(false);
        shownVersion_ = -1;
        return;
    }
    paint(*card);
    shownVersion_ = card->version;
    node().setActive(true);
}

void Common_GridCell::paint(GridCard& card) {
    const OwnLook& own = *ownLook_;
    const bool isLesson = !card.bOrbelCont;
    m_txt_topic->setText(card.topicText);
    m_txt_desc->setText(card.descText);
    m_txt_size->setText(card.sizeText.value_or(own.size));
    m_img_subtype->setSprite(card.subtypeMark >= 0 ? m_subType_marks[card.subtypeMark] : own.subtype);
    m_img_school->setSprite(card.schoolMark >= 0 ? m_school_marks[card.schoolMark] : own.school);
    node().setName(card.name.value_or(own.name));
    if (!card.pictureSought) {
        card.picture = thumbnails->find(card.contentId);
        card.pictureSought = true;
    }
    m_img_thumbnail->setSprite(card.picture ? card.picture : own.thumbnail);

    const String& type = card.m_sEduJsonData.devtype;
    m_img_devtypeAR->node().setActive(isLesson && type == DROPDOWN_DEVTYPE_AR);
    m_img_devtypeVR->node().setActive(isLesson && type == DROPDOWN_DEVTYPE_VR);
    m_img_devtype360->node().setActive(isLesson && type == DROPDOWN_DEVTYPE_360);
    m_img_new->node().setActive(card.newShown);
    m_toggle->node().setActive(isLesson);
    m_toggle->setIsOnSilently(card.toggled);
    m_img_favorit->node().setActive(isLesson);
    m_img_favorit->setSprite(m_favorit_imgs[card.favourite ? 0 : 1]);
    m_btn_delete->setActive(isLesson && !card.deleteHidden);
    m_img_selected->node().setActive(card.selected);

    using enum eInstallState;
    const eInstallState state = card.installShown.value_or(None);
    const bool installKnown = card.installShown.has_value();
    m_img_shadow->node().setActive(installKnown && state != None && state != New);
    m_img_nAvailable->node().setActive(installKnown && state == Installed);
    m_img_nOpen->node().setActive(installKnown && (state == OpenReady || state == OpenDDay));
    m_img_nOptimize->node().setActive(installKnown && state == Isuss);
    ShellPanel::set(m_can_install, card.canInstallShown.value_or(false));
}

void Common_GridCell::SetFavoritMarker(bool bFavor) {
    if (!card_) return;
    card_->favourite = bFavor;
    ++card_->version;
    show(card_);
}

void Common_GridCell::SetSelected(bool onselected) {
    if (!card_) return;
    card_->selected = onselected;
    ++card_->version;
    show(card_);
}

void Common_GridCell::OnToggleIsOn(bool isOn) {
    if (!card_) return;
    card_->toggled = isOn;
    m_toggle->setIsOn(isOn);
}

void Common_GridCell::OnClick_Selected() {
    if (!card_) return;
    logInfo("GridCell index : {0} OnClick_Selected()", card_->m_index);
    if (!card_->bOrbelCont) return m_Common_MainController->SetSelectedTopicCell(card_->m_index, false);
    if (!m_Common_Orbel) m_Common_Orbel = findComponent<Common_Orbel>();
    m_Common_Orbel->SetOrbelData(card_->appComPath);
    PanelSwitch::set("GoAppStorePop", true);
}

void Common_GridCell::OnClick_Selected_Play() {
    if (!card_ || card_->bOrbelCont) return;
    const Ref<Node> popup = findNode("Root/Canvas_2560x1440/panel/ContDetailPop");
    ShellPanel::show(popup->get<CanvasGroup>());
    const Ref<Common_ContDetail> details = popup->get<Common_ContDetail>();
    details->SetIndex(card_->m_index);
    details->SetCanInstall(card_->bCanInstall);
    details->SetEduJsonData(card_->m_sEduJsonData);
    details->SetCommonGrid(this);
}

void Common_GridCell::OnClick_Option() {
    using enum eInstallState;
    if (!card_) return;
    const Shared<GridCard> card = card_;
    OnClick_Selected();
    if (card->m_eInstallState == None || card->m_eInstallState == Installed || card->m_eInstallState == New) {
        m_Common_MainController->SetSelectedTopicCellOption(card->m_index);
    }
}

void Common_GridCell::OnClick_Delete() {
    if (!card_ || card_->bOrbelCont) return;
    logInfo(recordLog());
    try {
        m_Common_MainController->OnDeleteContentModel(card_->m_sEduJsonData.id, card_->m_sEduJsonData.topic);
    } catch (const Fault&) {
        logError("OnClick_Delete() : Exception");
    }
}

String Common_GridCell::recordLog() const {
    const sEduJsonData& record = EduJsonData();
    return "m_sEduJsonData.id : " + record.id + " m_sEduJsonData.topic : " + record.topic;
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
