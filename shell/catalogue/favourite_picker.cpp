/*
 * Lets the stars be changed on a working copy and touches the lists only on completion. The
 * constructor fills names and stars from the lists, then shows the popup. A click flips one flag
 * in bFavor and redraws its star; OnClickComplete compares the flags with bOldFav and stores them.
 */
#include "shell/catalogue/favourite_picker.h"

#include "shell/catalogue/panel_switch.h"

namespace vq::app {

FavouritePicker::FavouritePicker(String code) : moduleID(std::move(code)) {
    InitFavorText();
    InitFavorMarker();
    ShowFavorAddPop();
}

void FavouritePicker::InitFavorText() const {
    for (int list = 1; list <= FavouriteList::count; ++list) {
        findNode("FavorName" + toText(list))->get<Text>()->setText(FavouriteList::at(list - 1).name);
    }
}

void FavouritePicker::InitFavorMarker() {
    for (int list = 1; list <= FavouriteList::count; ++list) {
        bFavor[list - 1] = FavouriteList::at(list - 1).codes.contains(moduleID);
        showStar(list);
    }
    bOldFav = bFavor;
}

void FavouritePicker::ShowFavorAddPop() const { PanelSwitch::set("Root/Canvas_2560x1440/panel/FavorAddPop", true); }

void FavouritePicker::showStar(int list) const {
    const char* star = bFavor[list - 1] ? "Sarvo/Others/star_on" : "Sarvo/Others/star_off";
    findNode("FavorImage" + toText(list))->get<Image>()->setSprite(Assets::find<Texture>(star));
}

void FavouritePicker::onClickFavorList(int list) {
    bFavor[list - 1] = !bFavor[list - 1];
    showStar(list);
}

bool FavouritePicker::OnClickComplete() {
    // Two clicks on one star cancel out, so nothing is written then.
    if (bFavor == bOldFav) return false;
    for (int index = 0; index < FavouriteList::count; ++index) {
        List<String>& codes = FavouriteList::at(index).codes;
        if (!bFavor[index]) {
            codes.removeIf([this](const String& code) { return code == moduleID; });
        } else if (!codes.contains(moduleID)) {
            // Reached only if the list lacks the code, so it never holds the lesson twice through
            // this popup.
            codes.add(moduleID);
        }
    }
    bOldFav = bFavor;
    FavouriteList::ChangeJsonData();
    return true;
}

}  // namespace vq::app
