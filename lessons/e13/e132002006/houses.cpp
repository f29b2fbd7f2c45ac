/*
 * Switches the titles, cards and covers of a lesson on six dwellings as pages are found and
 * buttons tapped. Finding a page ends the waiting state, puts the house's cover back on and opens
 * its information. The covers and card pictures are picked by the play manager's pmIndex, so it
 * must already name the house when those methods run.
 */
#include "lessons/e13/e132002006/houses.h"

namespace vq::app::e132002006 {

namespace {

// Sprite numbers.
constexpr int innerOn = 0, innerOff = 1, titleShown = 2, titleHidden = 3, detailClosed = 4, detailOpen = 11;
// Bases for house numbers that start at 1: house 5 uses sprites 9 and 16, while 4 and 11
// themselves are the detail button's pictures.
constexpr int firstInfo = 4, firstDetail = 11;

bool isHouse(int k) { return k >= 1 && k <= 6; }

}  // namespace

// Empty when pmIndex names no house, so callers test it. The list must stay in house-number order,
// as house 1 takes entry 0.
Ref<Node> ButtonManager_e132002006::cover() const {
    const Ref<Node> covers[] = {mInnerCave,     mInnerHut, mInnerLogCabin, mInnerThatchHouse, mInnerTileRoofedHOuse,
                                mInnerApartment};
    const int k = playMgr->pmIndex;
    return isHouse(k) ? covers[k - 1] : Ref<Node>();
}

// Index 2 leaves only the button, to reopen the title; values other than 1 and 2 hide both.
void ButtonManager_e132002006::ControlTitle(int index) {
    observer_title->setActive(index == 1);
    observer_titleButton->setActive(index == 1 || index == 2);
    if (index == 1) show(observer_titleButton, titleShown);
    if (index == 2) show(observer_titleButton, titleHidden);
}

void ButtonManager_e132002006::ShowTitle() {
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    show(observer_titleButton, shown ? titleHidden : titleShown);
}

// Hides the title when the wait ends, even if ShowTitle has reopened it meanwhile.
Routine ButtonManager_e132002006::autoHide(float time) {
    co_await seconds(time);
    show(observer_titleButton, titleHidden);
    observer_title->hide();
}

void ButtonManager_e132002006::ShowInfo(bool flag) {
    observer_info->setActive(flag);
    observer_infoDetailButton->setActive(flag);
    observer_infoDetail->hide();
    show(observer_infoDetailButton, detailClosed);
    if (isHouse(playMgr->pmIndex)) show(observer_info, firstInfo + playMgr->pmIndex);
}

void ButtonManager_e132002006::ShowInfoDetail() {
    // Qualified because the member show hides the namespace's function of that name.
    vq::show(observer_info, observer_infoDetailButton);
    const bool shown = observer_infoDetail->active();
    observer_infoDetail->setActive(!shown);
    show(observer_infoDetailButton, shown ? detailClosed : detailOpen);
    if (isHouse(playMgr->pmIndex)) show(observer_infoDetail, firstDetail + playMgr->pmIndex);
}

void ButtonManager_e132002006::Inner() {
    if (playMgr->pmIndex == -1) return;
    mIsInnerViewMode = !mIsInnerViewMode;
    show(InnerViewButton, mIsInnerViewMode ? innerOn : innerOff);
    if (const Ref<Node> shell = cover()) shell->setActive(!mIsInnerViewMode);
}

void ButtonManager_e132002006::SetShowInnerInit() {
    mIsInnerViewMode = false;
    show(InnerViewButton, innerOff);
    if (const Ref<Node> shell = cover()) shell->show();
}

void BrannokTrackableEventHandlerHouse_e132002006::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e132002006&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e132002006&>(*btnMgr);
    beginFind();
    recordFind();
    play.mIsWaitingMode = false;
    buttons.SetShowInnerInit();
    buttons.ShowInfo(true);
    buttons.ControlTitle(1);
    // The name card shows only once a page has named its house.
    if (imageText && m_Sprite) {
        imageText->get<Image>()->setSprite(m_Sprite);
        imageText->show();
    }
}

}  // namespace vq::app::e132002006
