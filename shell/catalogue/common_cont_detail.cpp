#include "shell/catalogue/common_cont_detail.h"

#include "shell/catalogue/common_show_image.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/request_log.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

constexpr const char* missingDescription =
    "\n===== 업데이트 준비 중 입니다. =====\n"
    "더 좋은 콘텐츠를 만들려고 다듬고 있는 중이에요!\n"
    "금방 완성된 모습으로 찾아올게요 ^^\n"
    "=============================";

String commonOr(const String& value, const char* suffix) { return contains(value, "공통") ? "공통" : value + suffix; }

void openViewer(const String& code, Common_ShowImage::Pages pages) {
    const Ref<Node> popup = findNode("Root/Canvas_2560x1440/panel/ShowImagePop");
    const Ref<Common_ShowImage> viewer = popup->get<Common_ShowImage>();
    viewer->SetShowPopData(code, pages);
    viewer->SetInit();
    ShellPanel::show(popup->get<CanvasGroup>());
}

// The disabled tint of a soft plate alone hardly shows: a button that does nothing fades with its words too.
void fadeUnlessUsable(Node& button, bool usable) {
    for (const Ref<Text>& words : button.getAllInChildren<Text>()) {
        words->tint = usable ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.4f);
    }
}

}  // namespace

void Common_ContDetail::SetEduJsonData(const sEduJsonData& record) {
    mSEduJsonData = record;
    SetImage();
    SetGuidButton();
    SetLogo();
    refreshFields();
}

void Common_ContDetail::SetImage() {
    const List<Shared<Texture>> previews = Common_ShowImage::previewsOf(mSEduJsonData.id);
    int index = 0;
    for (const Ref<Image>& image : {mImage1, mImage2, mImage3}) {
        image->setSprite(previews.hasIndex(index) ? previews[index] : Common_ShowImage::placeholder());
        ++index;
    }
}

void Common_ContDetail::SetGuidButton() {
    node().findDescendant("ViewGuidBtn")->get<Button>()->interactable = mSEduJsonData.guide == "O";
}

void Common_ContDetail::SetLogo() {
    const std::pair<Ref<Node>, const char*> logos[] = {
        {mNorvaleLogo, "NORVALE"}, {mEduLogo, "모리센"},    {mOrbelLogo, "ORBEL"},
        {mGoverLogo, "하벤스트"},  {mFarmLogo, "폴도니아"},
    };
    for (const auto& [logo, owner] : logos) logo->setActive(contains(mSEduJsonData.company, owner));
}

void Common_ContDetail::refreshFields() {
    const sEduJsonData& record = mSEduJsonData;
    UiRect::of(*node().findDescendant("DescGradePanel")).setSize(Vec2(120, 80));
    if (const Ref<Node> semester = node().findDescendant("DescSemesterPanel")) semester->show();
    mSchoolTxt->setText(record.school);
    mGradeTxt->setText(commonOr(record.grade, "학년"));
    mSemeTxt->setText(commonOr(record.semester, "학기"));
    mSubjectTxt->setText(commonOr(record.subject, ""));
    mTypeTxt->setText(record.devtype);
    mTitleTxt->setText(record.topic);
    mSubContextTxt->setText(record.description.empty() ? missingDescription : replaceAll(record.description, "\t", ""));
    favoritBtn1->setSprite(record.bFavorit ? favoritImage1On : favoritImage1Off);
    actionBtn->setSprite(actionBtnImgs[bCanInstall ? 0 : 1]);

    const Ref<Node> markerButton = node().findDescendant("ViewARBtn");
    const Ref<CanvasGroup> markerGroup = markerButton->get<CanvasGroup>();
    if (FilterChoices::optionWith(FilterChoices::lessonTypes, record.devtype)) {
        markerGroup->interactable = markerGroup->blocksRaycasts = record.devtype == DEVTYPE_AR;
    }
    fadeUnlessUsable(*markerButton, markerGroup->interactable);
    const Ref<Node> guideButton = node().findDescendant("ViewGuidBtn");
    fadeUnlessUsable(*guideButton, guideButton->get<Button>()->interactable);
}

void Common_ContDetail::ActionCont() {
    if (mSEduJsonData.id != PartnerArEntry::code) return m_Common_MainController->SetSelectedTopicCell(m_index, true);
    m_Common_MainController->ChangeUsedJsonData(mSEduJsonData.id);
    Common_Orbel::ActionOrbelApp(PartnerArEntry::package());
}

void Common_ContDetail::GoWebGuide() {
    if (!PDF_PATH().empty()) Device::openUrl(PDF_PATH() + mSEduJsonData.id + ".pdf");
}

void Common_ContDetail::ShowARMarker() { openViewer(mSEduJsonData.id, Common_ShowImage::Pages::Markers); }

void Common_ContDetail::ShowImage() { openViewer(mSEduJsonData.id, Common_ShowImage::Pages::Previews); }

void Common_ContDetail::toggleStar(int list) {
    if (favor) favor->onClickFavorList(list);
}

void Common_ContDetail::OnClickFavorComplete() {
    logInfo("OnClickFavorComplete");
    if (!favor || !favor->OnClickComplete()) return;
    const bool inAny = FavouriteList::anyHolds(mSEduJsonData.id);
    m_Common_MainController->GetKeyAndSetFavor(mSEduJsonData.id, inAny);
    ChangeFavorData(inAny);
    if (CURRENT_FAVOR_POSI.empty()) return;
    const int shownList = parseInt(CURRENT_FAVOR_POSI);
    m_Common_MainController->OnFavorGridListBoxRefresh(shownList ? shownList
                                                                 : Common_MainController::allFavouriteLists);
}

void Common_ContDetail::ChangeFavorData(bool isFavourite) {
    mSEduJsonData.bFavorit = isFavourite;
    if (m_card) m_card->m_sEduJsonData = mSEduJsonData;
    refreshFields();
}

Routine Common_ContDetail::down() {
    const String address = addressOf(NORVALE_SERVER_VIDEO(), "c000300999", "BongsanTalchum.mp4");
    if (address.empty()) co_return;
    const HttpRequest request = HttpRequest::download(address, Storage::path(Paths::fileName(address)));
    co_await request;
    if (!request.ok()) logFailedRequest(request);
}

}  // namespace vq::app
