#pragma once

#include "frameworks/marker_kit/buttons/buttons.h"

namespace vq::app::marker_kit {

/// A pop-up of several pages, with arrows, a dot for each page and events for each page's coming and going.
class PagePopup_O : public Component {
public:
    Nodes Pages;
    List<Event<>> PageOnEvents, PageOffEvents;  ///< may be shorter than `Pages`
    Ref<Node> DotPrefab;                        ///< with a `C_UIBtnChageImage`
    Ref<Layout> DotGrid;
    Ref<Button> LeftButton, RightButton;
    Ref<Button> CloseButton;  ///< optional
    Callback<> OnClose;
    int currentPageIndex = 0;

    /// An index outside the pages opens the current one.
    void Open(int index);
    void Close();
    bool IsLastPage() const { return currentPageIndex >= Pages.size() - 1; }
    void LeftButtonClick() { turnTo(currentPageIndex - 1); }
    void RightButtonClick() { turnTo(currentPageIndex + 1); }

private:
    void wake() override;
    void turnTo(int index);
    void showCurrentPage();
    void raiseForCurrentPage(const List<Event<>>& events) const;

    List<Ref<C_UIBtnChageImage>> dotImages;

    VQ_EXPOSE(PagePopup_O, Pages, PageOnEvents, PageOffEvents, DotPrefab, DotGrid, LeftButton, RightButton, CloseButton,
              Open, Close, LeftButtonClick, RightButtonClick)
};

struct PopupListItem_O {
    String SpriteName;
    int list_id = 0;

    int ListID() const { return list_id; }
    void Init(int id, String sprite_name) { *this = {std::move(sprite_name), id}; }
};

/// A drop-down list of sprites.
class PopupList_O : public Component {
public:
    Ref<Node> PopupWindow;
    Ref<vq::Toggle> Toggle;       ///< opens and closes the window
    Ref<LegacySprite> BtnSprite;  ///< shows the choice
    Ref<Layout> PopupGrid;
    Ref<UiRect> PopupBackground;  ///< optional; fitted to the list's height
    List<Ref<Button>> Buttons;
    List<Ref<LegacySprite>> Sprites;  ///< one for each button
    String BtnSpriteDefault;
    Callback<Ref<PopupList_O>> SelectEventHandler;

    void SetPopup(List<int> ids, List<String> sprite_names);
    /// By its position in the list.
    void SelectListItem(int list_id);
    /// The chosen item's id, or -1.
    int SelectedIndex() const { return selectedItem ? selectedItem->ListID() : -1; }
    void Init() { closeWith(BtnSpriteDefault); }
    void ShowPopup();
    void ClosePopup() { PopupWindow->hide(); }
    void EnableToggle() { setClickable(true); }
    void DisableToggle() { setClickable(false); }

private:
    void start() override;
    void closeWith(const String& spriteName);
    void setClickable(bool clickable);

    List<PopupListItem_O> items;
    std::optional<PopupListItem_O> selectedItem;

    VQ_EXPOSE(PopupList_O, PopupWindow, Toggle, BtnSprite, PopupGrid, PopupBackground, Buttons, Sprites,
              BtnSpriteDefault, SetPopup, SelectListItem, Init, ShowPopup, ClosePopup, EnableToggle, DisableToggle)
};

}  // namespace vq::app::marker_kit
