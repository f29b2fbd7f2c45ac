/*
 * Keeps one page of a pop-up visible at a time, and runs a drop-down list of sprites. In the
 * pop-up, opening and turning both end in `showCurrentPage`, which derives pages, dots and arrows
 * from `currentPageIndex` alone. In the list, `SetPopup` fills `items`, and a click on a button
 * hands its position to `SelectListItem`. The choice is closed through `Toggle`, whose change
 * handler hides the window.
 */
#include "frameworks/marker_kit/popups/page_popup.h"

namespace vq::app::marker_kit {

void PagePopup_O::wake() {
    LeftButton->onClick.add({this, &PagePopup_O::LeftButtonClick});
    RightButton->onClick.add({this, &PagePopup_O::RightButtonClick});
    if (CloseButton) CloseButton->onClick.add({this, &PagePopup_O::Close});
    // A single page gets no dots; `dotImages` then stays empty, and `showCurrentPage` skips it by
    // its index check.
    if (Pages.size() < 2) return;

    for (int index = 0; index < Pages.size(); ++index) {
        const Ref<Node> dot = DotPrefab->clone(DotGrid->node());
        dot->setName(formatText("PageDot ({0})", index));
        // An empty result is added too, so that a dot keeps the same index as its page.
        dotImages.add(dot->get<C_UIBtnChageImage>());
        if (dotImages.last()) dotImages.last()->OnPress(false);
    }
    DotGrid->rebuild();
}

void PagePopup_O::Open(int index) {
    if (Pages.hasIndex(index)) currentPageIndex = index;
    node().show();
    showCurrentPage();
}

// Both handlers run before the node is hidden. The index is kept, so `Open(-1)` later returns to
// this page.
void PagePopup_O::Close() {
    raiseForCurrentPage(PageOffEvents);
    OnClose();
    node().hide();
}

void PagePopup_O::turnTo(int index) {
    // With 3 pages, a turn right from index 2 asks for 3 and does nothing; no event is raised
    // either.
    if (!Pages.hasIndex(index)) return;
    // Must come before the index changes, because the event is looked up by `currentPageIndex`.
    raiseForCurrentPage(PageOffEvents);
    currentPageIndex = index;
    showCurrentPage();
}

void PagePopup_O::showCurrentPage() {
    for (int index = 0; index < Pages.size(); ++index) {
        if (!Pages[index]) continue;
        Pages[index]->setActive(index == currentPageIndex);
        if (dotImages.hasIndex(index) && dotImages[index]) dotImages[index]->OnPress(index == currentPageIndex);
    }
    LeftButton->node().setActive(currentPageIndex > 0);
    RightButton->node().setActive(!IsLastPage());
    raiseForCurrentPage(PageOnEvents);
}

void PagePopup_O::raiseForCurrentPage(const List<Event<>>& events) const {
    if (events.hasIndex(currentPageIndex)) events[currentPageIndex]();
}

void PopupList_O::start() {
    for (int index = 0; index < Buttons.size(); ++index) {
        const auto choose = [this, index] {
            logInfo(toText(index));
            SelectListItem(index);
        };
        Buttons[index]->onClick.add({this, choose});
    }
    ClosePopup();
    Toggle->onValueChanged.add({this, [this](bool isOn) { isOn ? ShowPopup() : ClosePopup(); }});
}

void PopupList_O::SetPopup(List<int> ids, List<String> sprite_names) {
    // If the last id has a name, all the others have one too: 3 ids need a name at index 2. A
    // failed check leaves the old list in place. No ids at all is allowed, and empties the list.
    if (!ids.empty() && !checkIndex(sprite_names, ids.size() - 1, *this)) return;
    items.clear();
    for (int index = 0; index < ids.size(); ++index) items.add({sprite_names[index], ids[index]});
    for (int index = 0; index < Buttons.size(); ++index) {
        // With 2 items and 3 buttons the third button is hidden. Items beyond the buttons are kept
        // but have none to choose them.
        Buttons[index]->node().setActive(items.hasIndex(index));
        if (!items.hasIndex(index) || !checkIndex(Sprites, index, *this)) continue;
        Sprites[index]->setSpriteName(items[index].SpriteName);
        Sprites[index]->useNativeSize();
    }
    PopupGrid->rebuild();
}

void PopupList_O::SelectListItem(int list_id) {
    if (!checkIndex(items, list_id, *this)) return;
    // A copy, so the choice outlives a later `SetPopup`. It is set before the handler runs, which
    // can then read `SelectedIndex`.
    selectedItem = items[list_id];
    closeWith(selectedItem->SpriteName);
    SelectEventHandler(this);
}

void PopupList_O::closeWith(const String& spriteName) {
    BtnSprite->setSpriteName(spriteName);
    BtnSprite->useNativeSize();
    Toggle->setIsOn(false);
}

void PopupList_O::ShowPopup() {
    PopupWindow->show();
    if (!PopupBackground) return;
    // Without any graphic these stay infinite; the difference is then negative and is raised to 0,
    // which gives a height of 40. A list from -150.5 to 0 gives 150 + 40 = 190.
    float bottom = infinity, top = -infinity;
    for (Ref<Graphic> widget : PopupGrid->node().getAllInChildren<Graphic>()) {
        for (Vec3 corner : widget->uiRect().worldCorners()) {
            // Measured in the grid's own space, so the grid's place and scale on the screen do not
            // count.
            const float y = PopupGrid->node().toLocalPoint(corner).y;
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    PopupBackground->setSizeDelta({PopupBackground->sizeDelta().x, std::trunc(std::max(top - bottom, 0.0f)) + 40});
}

void PopupList_O::setClickable(bool clickable) {
    Toggle->interactable = clickable;
    if (const auto collider = Toggle->node().get<Collider2D>()) collider->setEnabled(clickable);
}

}  // namespace vq::app::marker_kit
