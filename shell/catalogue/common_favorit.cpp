#include "shell/catalogue/common_favorit.h"

#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/catalogue/favourite_lists.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

Ref<InputField> nameFieldOf(int list) { return findNode("FavorNameInput" + toText(list))->get<InputField>(); }

}  // namespace

void Common_Favorit::start() {
    // No list is shown in a new scene, whichever was when the last lesson started.
    CURRENT_FAVOR_POSI.clear();
    for (int list = 1; list <= FavouriteList::count; ++list) {
        const FavouriteList favourites = FavouriteList::at(list - 1);
        favourites.name = Preferences::getText(favourites.nameKey);
        if (favourites.name.empty()) favourites.name = "즐겨찾기" + toText(list);
        nameFieldOf(list)->setTypedText(favourites.name);
    }
}

void Common_Favorit::ButtonDown() {
    isClick = true;
    clickTime += Time::delta();
}

void Common_Favorit::release(int list) {
    isClick = false;
    logInfo("Favourite list {0} was pressed for {1} s.", list, clickTime);
    if (clickTime >= minClickTime) {
        LongButton(list);
    } else {
        toggleList(list);
    }
}

void Common_Favorit::toggleList(int list) {
    if (shownList_ == list) {
        leaveList();
    } else {
        enterList(list);
    }
    m_Common_MainController->NoViewFavor();
}

void Common_Favorit::enterList(int list) {
    m_Common_MainUIController->ViewFavorClear();
    shownList_ = list;
    CURRENT_FAVOR_POSI = toText(list);
    showMarker(list);
    m_Common_MainController->OnFavorGridListBoxRefresh(list);
    m_Common_MainController->SetRedFavor();
    m_Common_MainController->SetSync(true, FavouriteList::at(list - 1).name);
}

void Common_Favorit::leaveList() {
    ShowNoFavorImg(false);
    FavorBoolClear();
    FavorSubClear();
    CURRENT_FAVOR_POSI.clear();
    m_Common_MainController->OnGridListBoxRefresh();
    m_Common_MainController->SetGrayFavor();
    m_Common_MainController->SetSync(false, "");
}

void Common_Favorit::showMarker(int list) {
    int number = 1;
    for (const Ref<CanvasGroup>& marker : {favorSubMarker1, favorSubMarker2, favorSubMarker3, favorSubMarker4}) {
        ShellPanel::set(marker, number++ == list);
    }
}

void Common_Favorit::LongButton(int list) {
    const Ref<InputField> field = nameFieldOf(list);
    logInfo("{0} renames favourite list {1}.", field->node().name(), list);
    field->node().get<CanvasGroup>()->blocksRaycasts = true;
    field->focus();
    field->onEndEdit.removeAll(this);
    field->onEndEdit.add({this, [this, field, list] { MyOnEndEdit(field, list); }});
}

void Common_Favorit::MyOnEndEdit(Ref<InputField> field, int list) {
    if (!field->wasSubmitted()) return;
    field->node().get<CanvasGroup>()->blocksRaycasts = false;
    const FavouriteList favourites = FavouriteList::at(list - 1);
    favourites.name = field->typedText();
    Preferences::setText(favourites.nameKey, favourites.name);
    Preferences::save();
}

void Common_Favorit::ShowFavorPop() { PanelSwitch::set("Root/Canvas_2560x1440/panel/Main/FavorDetailPop", true); }

void Common_Favorit::ShowNoFavorImg(bool shown) { PanelSwitch::set("NoFavorCont", shown); }

}  // namespace vq::app
