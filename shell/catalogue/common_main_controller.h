#pragma once

#include "engine/ui/seekable_content.h"
#include "shell/catalogue/catalogue_filter.h"
#include "shell/catalogue/grid_order.h"
#include "shell/core/common_topic_play_controller.h"

namespace vq::app {

class Common_MainUIController;

/// Owns the grid: keeps a card for every lesson, knows their install states, filters and orders them, shows those near
/// the view in a few cells, and starts the chosen lesson.
class Common_MainController : public Component, public CatalogueGrid, public SeekableContent {
public:
    /// The list number that stands for all four favourite lists.
    static constexpr int allFavouriteLists = 10;

    Ref<Common_MainUIController> m_Common_MainUIController;
    Ref<Common_TopicPlayController> m_Common_TopicPlayController;
    Ref<Node> m_TopicListBoxCell, m_TopicListBoxCell_Parent;
    Ref<InputField> m_Search_Str;
    bool m_OnViewAllContents = true;       ///< off: no lesson gets a cell
    List<Shared<Texture>> m_favorit_imgs;  ///< the button's icon while a favourite list is shown, and while none is
    Ref<Image> m_favorit_btn;
    Ref<CanvasGroup> m_favorit_menu;
    List<Ref<Dropdown>> m_Dropdown;  ///< the sort dropdown
    Event<> onListBuilt;

    // Start-up and install states

    void SetValueToDataSetting() override;
    void SetInitEduJsonDataList(const List<sEduJsonData>& records) override;
    /// Takes the filter that the settings screen has stored, unless the pupil is back from a lesson.
    void SetSettingData();
    void FileCheck(String code, bool isDownload) override;
    /// Asks the server which of the installed lessons have an update, and marks their cells.
    void BundleUpdateCheck();
    void UpdateBundleCheck(Map<String, bool> updates);

    // Starting, downloading and deleting

    void SetSelectedTopicCell(int index, bool play);
    void SetSelectedTopicCellOption(int index);
    void StartContent(const GridCards& cells, int position);
    /// Records the lesson as the one used last.
    void ChangeUsedJsonData(const String& code);
    void SetDownloadListToggle(bool isOn);
    /// Downloads (true) or deletes the lessons that are shown and ticked.
    void TotalTopicDownloadAndDelete(bool isDAD);
    void OnDeleteContentModel(String code, String topic);

    // The favourites menu, the navigation label and the back key's prompt

    void GetKeyAndSetFavor(const String& code, bool isFavourite);
    void SetGrayFavor() { m_favorit_btn->setSprite(m_favorit_imgs[1]); }
    void SetRedFavor() { m_favorit_btn->setSprite(m_favorit_imgs[0]); }
    bool GetBoolFavorit() const { return bFavorit; }
    void OnFavoritBtn();
    void ClearFavoritMenu() { showFavouritesMenu(false); }
    void NoViewFavor() { showFavouritesMenu(false); }
    void YesViewFavor() { showFavouritesMenu(true); }
    void SetSync(bool sync, const String& text);
    void YesExistApp() { Application::quit(); }
    void NoExistApp();

    // Filters, orders and views, in common_main_controller_views.cpp

    const CatalogueFilter& filter() const { return filter_; }
    void SetResearch_SubType(String kind);
    void SetResearch_GradeType(String school, String grade);
    void SetResearch_SemesterType(String semester);
    void SetResearch_SubjectType(String subject);
    void SetResearch_Devtype(String type);
    void SearchStringChanged(String text);
    void SetSearchTopicString(String text);
    void OnClickSearchBtn() { m_Search_Str->focus(); }

    void SetGroupViewUsed();
    void SetGroupViewDate() { setOrder(GridOrder::Date); }
    void SetGroupViewTitle() { setOrder(GridOrder::Title); }
    void SetGroupViewUnit() { setOrder(GridOrder::Unit); }
    void SetGroupViewFavor() { setOrder(GridOrder::Favor); }

    /// Shows the main list, filtered and ordered.
    void OnGridListBoxRefresh();
    /// Filters and orders these cards, and leaves the others as they are.
    void OnGridListBoxRefresh(const GridCards& cells);
    /// Refreshes the favourites if they are shown, else the main list.
    void ShowGridCellSelector();
    void ViewInstalledContents();
    /// `list` is 1 to 4 or `allFavouriteLists`.
    void OnFavorGridListBoxRefresh(int list);
    void OnViewOnlyFavor() { OnViewFavorClear(allFavouriteLists); }
    void OnViewFavorClear(int list);
    void OnOrbelBtn();
    /// Every eleventh press shows the second publisher's series.
    void OnPellicBtn();
    void OnOrbelGridListBoxRefresh(const GridCards& cells) {
        setListed(cells, true);
        showCards();
    }
    void OnPellicGridListBoxRefresh(const GridCards& cells) {
        setListed(cells, true);
        showCards();
    }

    // The cells

    /// Scrolls the grid until this lesson's card lies in the middle of its view, and returns the cell that shows it;
    /// empty if the grid does not list it. A cell shows another card once it is scrolled away.
    Ref<Common_GridCell> cellShowing(const String& code);
    /// The cells that show a card; their number stays the same however many lessons the grid lists.
    List<Ref<Common_GridCell>> cells() const;
    /// Brings the listed cards near the view a few rows at a time.
    bool seekThroughContent(const std::function<bool()>& found) override;

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    Shared<GridCard> makeCard();
    void addLessonCell(const sEduJsonData& record, int index);
    /// Empty for a code that has no card in the main list.
    Shared<GridCard> mainCellOf(const String& code) const;
    void setListed(const GridCards& cards, bool listed);
    void takeSettings();
    void showFavouritesMenu(bool shown);
    void setOrder(GridOrder order);
    void scrollToTop();
    /// Hides the main list's other cells, and returns those with these codes.
    GridCards narrowTo(const List<String>& codes);
    void leaveMainList();
    /// Has the cells show the listed cards of the rows in view and of a row beside them, and pads the grid for the
    /// rows above and below them, so that it scrolls as far as if every card had a cell.
    void showCards();
    struct GridRows {
        int columns = 1;
        int rows = 0;  ///< of the listed cards
        int near = 0;  ///< that have cells
        float step = 0, view = 0;
    };
    GridRows gridRows();
    /// Scrolls until the listed card at this position lies in the middle of the view.
    void scrollToCard(int position);
    /// Gives the cells the `near` listed cards from `first` on.
    void placeCards(int first, int near);
    /// Tells the pupil, in place of an empty grid, that nothing is listed and why.
    void showNoCards();

    GridCards m_L_Common_GridCell;       ///< the main list: the lessons, in catalogue order
    GridCards m_F_Common_GridCell;       ///< those of the favourites view
    GridCards m_INS_Common_GridCell;     ///< those of the downloads view
    GridCards m_ORBEL_Common_GridCell;   ///< the partner applications
    GridCards m_PELLIC_Common_GridCell;  ///< the second publisher's open lessons, which are not in the main list
    GridCards m_grid;                    ///< every card, in the order that the grid lists them
    List<Ref<Common_GridCell>> m_cells;  ///< in the grid's order
    TitleOrder m_titleOrder;
    GridCards m_listed;                                            ///< the cards that the grid lists, in its order
    bool m_listingChanged = true;                                  ///< since `m_listed` was taken
    int m_listingVersion = 0;                                      ///< counts the changes of the listing
    int m_shownFirst = -1, m_shownNear = -1, m_shownListing = -1;  ///< as the cells were last given cards
    Ref<GridLayout> m_gridLayout;
    Ref<UiRect> m_gridContent, m_gridView;
    Edges m_gridPadding;                ///< its own
    Map<String, int> m_EduJsonKeys;     ///< content code to position in the catalogue
    List<String> m_L_Enable_ContentId;  ///< the open lessons
    List<String> _contentIdList;        ///< the lessons to check for updates
    CatalogueFilter filter_;
    GridOrder order_ = GridOrder::Used;
    bool bFavorit = false;            ///< the favourites menu is open
    bool m_installedView = false;     ///< the grid lists the downloaded lessons
    bool m_backClosedViewer = false;  ///< the back key, still held, has closed the picture viewer
    int m_noCardsShown = -1;          ///< what the empty grid's message says: -1 nothing, else a `noCardsTexts` index
    int pellicChangeCnt = 0;

    VQ_EXPOSE(Common_MainController, m_Common_MainUIController, m_Common_TopicPlayController, m_TopicListBoxCell,
              m_TopicListBoxCell_Parent, m_Search_Str, m_OnViewAllContents, m_favorit_imgs, m_favorit_btn,
              m_favorit_menu, m_Dropdown, onListBuilt, BundleUpdateCheck, OnFavoritBtn, ClearFavoritMenu, NoViewFavor,
              YesViewFavor, YesExistApp, NoExistApp, SearchStringChanged, SetSearchTopicString, OnClickSearchBtn,
              OnOrbelBtn, OnPellicBtn)
};

}  // namespace vq::app
