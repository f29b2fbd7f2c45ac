/*
 * Brings up the catalogue scene and takes it to one of two ends. The main routine passes through
 * splash, usage step and update offer, waits until JsonLoading has read its files and the link
 * receiver is ready, then fills the catalogue or launches the linked lesson. Leaving stereo runs
 * beside it as a routine of its own. The steps wait on one another by polling flags such as
 * Started and ListSetInited, so their order matters. Choices such as hiding the notice are kept in
 * Preferences as the text "true" or "false".
 */
#include "shell/core/flow_manager.h"

#include "shell/core/app_version.h"
#include "shell/core/assetbundle_xml_manager.h"
#include "shell/core/common_linking_manager.h"
#include "shell/core/common_linking_play_controller.h"
#include "shell/core/device_helpers.h"
#include "shell/core/json_loading.h"
#include "shell/core/package_store.h"
#include "shell/core/server_checker.h"
#include "shell/core/shell_panel.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

/// Lessons fade by darkening the shared sky material.
void whitenSky() {
    const Shared<Material> sky = Environment::atmosphere().sky;
    if (!sky) return;
    // The first of these properties that the material has is whitened and ends the search.
    for (const char* tint : {"_Tint", "_SkyTint"}) {
        if (sky->has(tint)) return sky->setColor(tint, Color(1, 1, 1, 1));
    }
}

bool isChosen(const char* key) { return Preferences::getText(key) == "true"; }

void storeChoice(const char* key, bool chosen) {
    Preferences::setText(key, chosen ? "true" : "false");
    Preferences::save();
}

}  // namespace

void FlowManager::wake() {
    undoLessonSettings();
    PackageStore::settle();
}

void FlowManager::start() {
    run(coLeaveStereo());
    Application::setTargetFrameRate(60);
    whitenSky();
    run(coStartFlow());
}

Routine FlowManager::coLeaveStereo() {
    const bool wasStereo = Stereo::enabled();
    // A frame passes on either side of the switch, so SetLayout runs on a later frame than
    // leaveStereo.
    if (wasStereo) co_await nextFrame();
    leaveStereo();
    if (wasStereo) co_await nextFrame();
    m_Common_UIMain->SetLayout();
}

Routine FlowManager::coStartFlow() {
    co_await seconds(0.5f);
    Ar::initialize();
    if (_AppStartSplash) {
        // The first scene sets this flag. Clearing it here makes it count for one opening of the
        // catalogue, until the first scene runs again.
        if (isChosen(FIRST_START_VIEW)) {
            ShellPanel::hide(_AppStartSplash);
            storeChoice(FIRST_START_VIEW, false);
        }
        if (Device::isAndroid()) co_await coRequestLocationPermission();
    }
    if (_AppStartLoading) {
        ShellPanel::hide(_AppStartSplash);
        co_await coTransferOrCreateCountingData();
    }
    hideGreetings();
    ShellPanel::hide(_Tutorial);
    offerApplicationUpdate();

    co_await until([] { return JsonLoading::Instance()->OnInited; });
    co_await seconds(1);
    // A reference to the static itself, not a copy, so the loop sees the receiver even if it is
    // assigned later.
    const Ref<Common_LinkingManager>& receiver = Common_LinkingManager::Instance;
    while (!receiver || !receiver->OnInited()) co_await nextFrame();
    if (m_Test_LinkPlay) receiver->QueryHandler(m_Test_LinkPlayURL);
    co_await (receiver->SceneName().empty() ? coOpenCatalogue() : coOpenLinkedLesson());
}

Routine FlowManager::coRequestLocationPermission() {
    // The routine goes on after a frame, whatever the pupil answers and however long that takes.
    if (!Location::isEnabledByUser()) Permissions::request(Permissions::location);
    co_await nextFrame();
}

Routine FlowManager::coOpenCatalogue() {
    const bool isBackFromLesson = static_cast<bool>(findNode("OnKessaPlay"));
    if (_TouchStartTitle && !isBackFromLesson) {
        ShowImage();
        ShellPanel::show(_TouchWarning);
        ShellPanel::set(_TouchNotice, !isChosen(NOTICE_VIEW_NO));
    }
    // Each wait covers what the next step uses: the grid must have started before it gets the
    // records, and its list must be set before the screen's SetInit. The covers go last, so the
    // pupil does not see a half-filled catalogue.
    m_Common_MainController->SetValueToDataSetting();
    while (!m_Common_MainController->Started) co_await nextFrame();
    SetInitEduJsonDataList(JsonLoading::Instance()->EduJsonDataList);
    while (!m_Common_MainController->ListSetInited) co_await nextFrame();
    m_Common_MainUIController->SetInit();
    while (!m_Common_MainUIController->Started) co_await nextFrame();
    hideStartUpCovers();
}

Routine FlowManager::coOpenLinkedLesson() {
    ShellPanel::show(_linkLoadingCanvasGroup);
    while (!Common_LinkingPlayController::Instance) co_await nextFrame();
    hideStartUpCovers();
    hideGreetings();
    BundleUpdateCheck();
}

void FlowManager::hideGreetings() {
    for (const Ref<CanvasGroup>& panel : {_TouchStartTitle, _TouchWarning, _TouchNotice}) ShellPanel::hide(panel);
}

void FlowManager::hideStartUpCovers() {
    if (!_AppStartLoading) return;
    ShellPanel::hide(_AppStartSplash);
    ShellPanel::hide(_AppStartLoading);
}

void FlowManager::offerApplicationUpdate() {
    const std::optional<AppVersion> installed = AppVersion::stored(), offered = AppVersion::onServer();
    if (!installed || !offered) return logInfo("Version Checkt - Format Exception");
    ShellPanel::hide(_UpdatePop);
    // An equal version is no update: with 2.1.0 installed and 2.1.0 on the server the popup stays
    // hidden.
    if (*offered <= *installed) return;

    const Ref<Node> label = findNode("updatePopTxt");
    if (!label || !label->get<Text>()) return logError("Version Checkt - Exception");
    label->get<Text>()->setText(
        "Velquin 앱에 대한 업데이트가 있습니다.\n\n현재 버전에서는 콘텐츠 실행시 오류가 발생될 수 있습니다.\n\n버전 " +
        offered->text() + " 업데이트를 진행하시겠습니까?");
    ShellPanel::show(_UpdatePop);
}

void FlowManager::OnClickStartTitle() { ShellPanel::hide(_TouchStartTitle); }

void FlowManager::OnClickNoticeClose() {
    storeChoice(NOTICE_VIEW_NO, _NoticeViewToggle->isOn());
    ShellPanel::hide(_TouchNotice);
}

void FlowManager::OnClickUpdateGo() {
    ShellPanel::hide(_UpdatePop);
    if (!MARKETURL().empty()) Device::openUrl(MARKETURL());
}

void FlowManager::OnClickUpdateClose() { ShellPanel::hide(_UpdatePop); }

void FlowManager::SetInitEduJsonDataList(const List<sEduJsonData>& records) {
    m_Common_MainController->SetInitEduJsonDataList(records);
}

void FlowManager::ShowImage() {
    if (isChosen(SHOW_ALWAYS_CLOSE)) return;
    const Ref<Node> popup = findNode("Root/Canvas_2560x1440/panel/ShowTutorial");
    const Ref<CatalogueTutorial> tutorial = popup->get<CatalogueTutorial>();
    tutorial->SetShowPopData();
    tutorial->SetInit();
    ShellPanel::show(popup->get<CanvasGroup>());
}

void FlowManager::BundleUpdateCheck() {
    // The answer comes back through UpdateBundleCheck, which hands the lesson's code and update
    // flag to the play controller.
    AssetbundleXmlManager::Instance()->BundleUpdateCheck(ServerChecker::Instance()->manifestPattern(),
                                                         Common_LinkingManager::Instance->SceneName(),
                                                         {this, &FlowManager::UpdateBundleCheck});
}

void FlowManager::UpdateBundleCheck(String code, bool isUpdate) {
    const String sceneName = Common_LinkingManager::Instance->SceneName();
    Common_LinkingPlayController::Instance->StartEduTopicScene(sceneName, code, isUpdate);
}

// With an update waiting the popup comes first; otherwise a linked lesson goes on to its own
// check, and without a link nothing happens.
void FlowManager::KessaVersionCheck(bool isUpdate) {
    if (isUpdate) {
        OnViewUpdatePopup(true);
    } else if (!Common_LinkingManager::Instance->SceneName().empty()) {
        BundleUpdateCheck();
    }
}

void FlowManager::OnViewUpdatePopup(bool shown) { ShellPanel::set(m_VersionCheckPopCanvasGroup, shown); }

}  // namespace vq::app
