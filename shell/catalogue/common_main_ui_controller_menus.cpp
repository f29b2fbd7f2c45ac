/*
 * Switches the catalogue's menus and popups, each a canvas group or a named panel, on and off. The
 * small main menu is tracked in `bMainMenu`, which the per-frame touch check reads, so
 * showMainMenuPanel changes the flag and the panel together. The larger sheet takes its package
 * count from the manifest names in the save directory and its total from the node size table. The
 * settings and web entries close that sheet again.
 */
#include "engine/core/settings.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/json_loading.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

const Setting portalAddress("portal_address", "", "The web portal that the catalogue's menu opens.");

bool isManifest(const String& name) { return name.ends_with(ASSET_MANIFEST); }

/// The size of the packages whose manifests lie in or below the directory; nothing if a size is no number.
std::optional<int64_t> packageBytesIn(const String& directory) {
    // The first ten characters of a name, as in `c000300998`, are its key in the size table,
    // whatever follows them.
    constexpr size_t codeLength = 10;
    int64_t total = 0;
    for (const String& name : Files::namesIn(directory)) {
        const String path = Paths::join(directory, name);
        const Value& size = JsonLoading::nodeSizeApp[StringView(name).substr(0, codeLength)];
        // Zero stands for names that add nothing, such as other files or a manifest without a size
        // entry. An unreadable number leaves this empty instead, which gives up the whole sum
        // through each level of the recursion, so a partial total is never returned.
        std::optional<int64_t> bytes = 0;
        if (Files::directoryExists(path)) {
            bytes = packageBytesIn(path);
        } else if (isManifest(name) && !size.isNull()) {
            bytes = tryParseInt(size.toText());
        }
        if (!bytes) return std::nullopt;
        total += *bytes;
    }
    return total;
}

void openIfSet(const String& address) {
    if (address.empty()) return Device::toast("연결할 주소가 설정되어 있지 않습니다.");
    Device::openUrl(address);
}

}  // namespace

void Common_MainUIController::update() {
    m_ScrollRect->setEnabled(true);
    if (Input::touchCount() > 0) {
        pointerPos = Input::touch(0).position;
        pointerDetect = true;
    }
    // While both menus are closed the touch stays pending, so its last position is judged in the
    // first frame that finds one of them open.
    if (!pointerDetect || !(bMainMenu || m_Common_MainController->GetBoolFavorit())) return;
    pointerDetect = false;
    // The two buttons count as inside. If their touch closed the menu here, OnClick_MainMenu would
    // then find `bMainMenu` false and open it again.
    for (const Ref<UiRect>& area : {m_MainMenuRect, m_MainBtnRect, m_FavorMenuRect, m_FavorBtnRect}) {
        if (area->containsScreenPoint(pointerPos)) return;
    }
    MainMenuPanelClear();
    m_Common_MainController->ClearFavoritMenu();
}

void Common_MainUIController::OnClick_MainMenu(bool) {
    m_Common_MainController->ClearFavoritMenu();
    showMainMenuPanel(!bMainMenu);
}

void Common_MainUIController::showMainMenuPanel(bool shown) {
    bMainMenu = shown;
    ShellPanel::set(m_MainMenuPanel, shown);
}

void Common_MainUIController::OnViewMainMenu(bool shown) {
    ShellPanel::set(m_MainMenu, shown);
    OnCountIntalledTopic();
    txt_version->setText(formatText(VERSION_TEXT, String(Application::version)));
}

void Common_MainUIController::OnCountIntalledTopic() {
    const std::optional<int64_t> bytes = packageBytesIn(ASSETSAVE_PATH());
    // On failure both texts keep what they showed before.
    if (!bytes) return logError("A package size is no whole number; the downloads are not counted.");
    txt_installedContents_cnt->setText(toText(Files::namesIn(ASSETSAVE_PATH()).where(isManifest).size()));
    // Whole mebibytes, rounded down: 5,767,168 bytes are 5.5 MiB and show as 5.
    txt_total_size->setText(formatText(CONTENT_SIZE, *bytes / (1 << 20)));
}

void Common_MainUIController::OnViewSettingMenu(bool shown) {
    MainMenuPanelClear();
    if (shown) {
        // The controls are filled before the panel appears, so it opens with the stored choices.
        m_SettingMenu->node().get<Common_SettingMenu>()->InitSettingDatas();
        OnViewMainMenu(false);
    }
    ShellPanel::set(m_SettingMenu, shown);
}

void Common_MainUIController::OnViewHelpBook() {
    bShowHelpBook = !bShowHelpBook;
    PanelSwitch::set("HelpBookPanel", bShowHelpBook);
}

void Common_MainUIController::OnClick_MainMenu_GuideURL() {
    MainMenuPanelClear();
    openIfSet(USER_GUIDE_URL());
    OnViewMainMenu(false);
}

void Common_MainUIController::OnClick_MainMenu_CMSURL() {
    openIfSet(portalAddress.text());
    OnViewMainMenu(false);
}

void Common_MainUIController::ShowNoticePop() {
    PanelSwitch::set("NoticeARVR_Pop", true);
    MainMenuPanelClear();
}

void Common_MainUIController::ShowIntroPop() { PanelSwitch::set("ShowIntroPop", true); }

void Common_MainUIController::ShowUpdateImg(bool shown) { PanelSwitch::set("WillUpdateCont", shown); }

void Common_MainUIController::OnViewExitPopup(bool shown) {
    ShellPanel::set(m_PopUps, shown);
    ShellPanel::set(m_popUp_topic_exit, shown);
}

}  // namespace vq::app
