#include "shell/catalogue/common_main_controller.h"

#include "shell/catalogue/code_list_file.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/catalogue/panel_switch.h"
#include "shell/core/assetbundle_xml_manager.h"
#include "shell/core/common_data_setting.h"
#include "shell/core/json_loading.h"
#include "shell/core/package_store.h"
#include "shell/core/server_checker.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

/// Thumbnails that were scrolled past would fill the budget that lessons need for their panoramas. The catalogue's
/// holds those of about three screens of cards, so that memory stays the same however many lessons it lists: those
/// scrolled further away are painted again when they come back.
constexpr size_t catalogueTextureBytes = 16 << 20, lessonTextureBytes = 112 << 20;

/// The conditions that outlast a lesson, and where the holder keeps each.
const std::pair<String CatalogueFilter::*, String Common_DataSetting::*> keptConditions[] = {
    {&CatalogueFilter::m_search_subtype, &Common_DataSetting::Search_subtype},
    {&CatalogueFilter::m_search_school, &Common_DataSetting::Search_school},
    {&CatalogueFilter::m_search_grade, &Common_DataSetting::Search_grade},
    {&CatalogueFilter::m_search_semester, &Common_DataSetting::Search_semester},
    {&CatalogueFilter::m_search_subject, &Common_DataSetting::Search_subject},
    {&CatalogueFilter::m_search_devtype, &Common_DataSetting::Search_devtype},
};

}  // namespace

void Common_MainController::onDestroy() { Texture::setBudget(lessonTextureBytes); }

void Common_MainController::start() {
    Texture::setBudget(catalogueTextureBytes);
    // The thumbnails arrive with the list, a few frames from now, and are shown at about half their size.
    Texture::prepareMipmaps();
    m_Search_Str->onValueChanged.add({this, &Common_MainController::SearchStringChanged});
    m_gridLayout = m_TopicListBoxCell_Parent->get<GridLayout>();
    m_gridPadding = m_gridLayout->padding();
    m_gridContent = &UiRect::of(*m_TopicListBoxCell_Parent);
    m_gridView = &m_Common_MainUIController->m_ScrollRect->viewport();
}

void Common_MainController::lateUpdate() { showCards(); }

Common_MainController::GridRows Common_MainController::gridRows() {
    if (m_listingChanged) {
        m_listed.clear();  // which keeps its room for the next listing
        for (const Shared<GridCard>& card : m_grid) {
            if (card->listed) m_listed.add(card);
        }
        m_listingChanged = false;
    }
    const Vec2 cell = m_gridLayout->cellSize(), spacing = m_gridLayout->spacing();
    GridRows grid;
    grid.step = cell.y + spacing.y;
    grid.view = m_gridView->size().y;
    // As many columns as the layout makes, and the rows that the view can show at once, with one beside them on
    // either side.
    const float width = m_gridContent->size().x - m_gridPadding.left - m_gridPadding.right;
    grid.columns = std::max(int(std::floor((width + spacing.x + 0.001f) / (cell.x + spacing.x))), 1);
    grid.near = int(std::ceil(grid.view / grid.step)) + 3;
    grid.rows = (m_listed.size() + grid.columns - 1) / grid.columns;
    return grid;
}

void Common_MainController::showCards() {
    if (!m_gridLayout) return;
    const GridRows grid = gridRows();
    const float scrolled = m_gridContent->anchoredPosition().y - m_gridPadding.top;
    const int firstRow = std::clamp(int(std::floor(scrolled / grid.step)) - 1, 0, std::max(grid.rows - grid.near, 0));
    const int first = firstRow * grid.columns, near = std::min(grid.near * grid.columns, m_listed.size() - first);
    while (m_cells.size() < near) {
        const Ref<Node> copy = m_TopicListBoxCell->clone(m_TopicListBoxCell_Parent);
        m_cells.add(copy->get<Common_GridCell>());
        m_cells.last()->m_Common_MainController = this;
    }
    const bool moved = first != m_shownFirst || near != m_shownNear || m_listingVersion != m_shownListing;
    if (moved) placeCards(first, near);
    // A card that changed is shown again.
    for (int place = 0; place < m_cells.size(); ++place) {
        m_cells[place]->show(place < near ? m_listed[first + place] : Shared<GridCard>());
    }
    const int shownRows = (std::max(near, 0) + grid.columns - 1) / grid.columns;
    Edges padding = m_gridPadding;
    padding.top += float(firstRow) * grid.step;
    padding.bottom += float(std::max(grid.rows - firstRow - shownRows, 0)) * grid.step;
    m_gridLayout->setPadding(padding);
    showNoCards();
}

void Common_MainController::showNoCards() {
    static constexpr const char* noCardsTexts[][3] = {
        {"🔍", "찾는 콘텐츠가 없어요", "검색어를 지우거나 다른 학년과 과목을 골라 보세요."},
        {"📥", "내려받은 콘텐츠가 없어요", "콘텐츠를 누르고 내려받으면 여기에 모입니다."},
    };
    // Before the list arrives the loading panel covers the grid, and a favourites view has a message of its own.
    const bool empty = !m_grid.empty() && m_listed.empty() && CURRENT_FAVOR_POSI.empty();
    const int shown = empty ? int(m_installedView && m_INS_Common_GridCell.empty()) : -1;
    if (shown == m_noCardsShown) return;
    m_noCardsShown = shown;
    const Ref<Node> message = findNode("NoCardsCont");
    if (!message) return;
    if (shown >= 0) {
        for (int part = 0; const char* name : {"Emoji", "Title", "Hint"}) {
            message->findDescendant(name)->get<Text>()->setText(noCardsTexts[shown][part++]);
        }
    }
    message->get<CanvasGroup>()->setAlpha(shown >= 0 ? 1 : 0);
}

void Common_MainController::placeCards(int first, int near) {
    m_shownFirst = first;
    m_shownNear = near;
    m_shownListing = m_listingVersion;
    // A cell keeps its card while the card stays near the view, so that what a finger holds or scrolls towards stays
    // the same; the others take the cards that came near. The grid places them in its order. A card listed twice
    // near the view is kept at its first place. There are a few dozen cells, so each looks for its card in turn.
    const auto placeOf = [&](const GridCard* card) {
        for (int place = 0; place < near; ++place) {
            if (m_listed[first + place].pointer() == card) return place;
        }
        return -1;
    };
    List<Ref<Common_GridCell>> placed, spare;
    placed.resize(near);
    for (const Ref<Common_GridCell>& cell : m_cells) {
        const int found = cell->card() ? placeOf(cell->card().pointer()) : -1;
        if (found >= 0 && !placed[found]) {
            placed[found] = cell;
        } else {
            spare.add(cell);
        }
    }
    int nextSpare = 0;
    for (Ref<Common_GridCell>& cell : placed) {
        if (!cell) cell = spare[nextSpare++];
    }
    for (int index = nextSpare; index < spare.size(); ++index) placed.add(spare[index]);
    m_cells = placed;
    for (int place = 0; place < m_cells.size(); ++place) m_cells[place]->node().setSiblingIndex(place);
}

Ref<Common_GridCell> Common_MainController::cellShowing(const String& code) {
    if (!m_gridLayout) return {};
    gridRows();
    const int position = m_listed.indexWhere([&](const Shared<GridCard>& card) { return card->contentId == code; });
    if (position < 0) return {};
    scrollToCard(position);
    const int place = m_cells.indexWhere([&](Ref<Common_GridCell> cell) { return cell->card() == m_listed[position]; });
    return place < 0 ? Ref<Common_GridCell>() : m_cells[place];
}

void Common_MainController::scrollToCard(int position) {
    const GridRows grid = gridRows();
    const float length =
        m_gridPadding.top + m_gridPadding.bottom + float(grid.rows) * grid.step - m_gridLayout->spacing().y;
    const float middle =
        m_gridPadding.top + float(position / grid.columns) * grid.step + m_gridLayout->cellSize().y / 2;
    m_Common_MainUIController->m_ScrollRect->velocity = Vec2();
    const float scrolled = std::clamp(middle - grid.view / 2, 0.0f, std::max(length - grid.view, 0.0f));
    m_gridContent->setAnchoredPosition(Vec2(m_gridContent->anchoredPosition().x, scrolled));
    showCards();
    UiRect::layOutAll();
}

bool Common_MainController::seekThroughContent(const std::function<bool()>& found) {
    if (!m_gridLayout) return false;
    const Vec2 start = m_gridContent->anchoredPosition();
    const GridRows grid = gridRows();
    // A card's row in the middle of the view has cells for two rows on either side of it.
    const int stride = 3 * grid.columns;
    for (int position = 0; position < m_listed.size(); position += stride) {
        scrollToCard(position);
        if (found()) return true;
    }
    m_gridContent->setAnchoredPosition(start);
    showCards();
    UiRect::layOutAll();
    return false;
}

List<Ref<Common_GridCell>> Common_MainController::cells() const {
    return m_cells.where([](Ref<Common_GridCell> cell) { return bool(cell->card()); });
}

void Common_MainController::update() {
    if (!Device::isAndroid()) return;
    // The back key closes the picture viewer over the details first; the quit prompt waits for a press of its own.
    if (Input::keyDown(Key::Escape)) {
        const Ref<Node> viewer = findNode("Root/Canvas_2560x1440/panel/ShowImagePop");
        const Ref<CanvasGroup> group = viewer ? viewer->get<CanvasGroup>() : nullptr;
        m_backClosedViewer = group && group->alpha() > 0 && group->blocksRaycasts;
        if (m_backClosedViewer) ShellPanel::hide(group);
    }
    if (m_backClosedViewer) {
        m_backClosedViewer = Input::keyHeld(Key::Escape);
        return;
    }
    if (Input::keyHeld(Key::Escape)) PanelSwitch::set("ExistPop", true);
}

void Common_MainController::NoExistApp() { PanelSwitch::set("ExistPop", false); }

void Common_MainController::SetValueToDataSetting() {
    Common_DataSetting& holder = *Common_DataSetting::Instance;
    for (const auto& [condition, kept] : keptConditions) filter_.*condition = holder.*kept;
    Started = true;
}

void Common_MainController::SetSettingData() {
    takeSettings();
    Common_DataSetting& holder = *Common_DataSetting::Instance;
    for (const auto& [condition, kept] : keptConditions) holder.*kept = filter_.*condition;
}

void Common_MainController::takeSettings() {
    const bool isBackFromLesson = static_cast<bool>(findNode("OnKessaPlay"));
    if (!isBackFromLesson) filter_.takeStoredChoices();
}

void Common_MainController::SetInitEduJsonDataList(const List<sEduJsonData>& records) {
    takeSettings();
    m_Common_MainUIController->OnView(true);
    for (GridCards* cells : {&m_L_Common_GridCell, &m_ORBEL_Common_GridCell, &m_PELLIC_Common_GridCell, &m_grid}) {
        cells->clear();
    }
    m_listingChanged = true;
    ++m_listingVersion;
    INSTALL_CONTENTS_ID.clear();
    _contentIdList.clear();

    for (const OrbelData& partner : OrbelData::all()) {
        m_ORBEL_Common_GridCell.add(makeCard());
        m_ORBEL_Common_GridCell.last()->SetOrbelDataInfo(partner);
    }
    m_L_Enable_ContentId = JsonLoading::Instance()->OpenEduJsonDataList;
    for (int index = 0; index < records.size(); ++index) {
        m_EduJsonKeys.set(records[index].id, index);
        if (m_OnViewAllContents && !m_L_Enable_ContentId.empty()) addLessonCell(records[index], index);
    }
    OnGridListBoxRefresh();
    ListSetInited = true;
    onListBuilt();
}

Shared<GridCard> Common_MainController::makeCard() {
    m_grid.add(make<GridCard>());
    return m_grid.last();
}

void Common_MainController::addLessonCell(const sEduJsonData& record, int index) {
    const String& code = record.id;
    const Shared<GridCard> cell = makeCard();
    cell->SetDataInfo(record);
    cell->m_index = index;

    const bool isOpen = m_L_Enable_ContentId.contains(code);
    const bool isSecondPublisher = isOpen && contains(code, "b");
    (isSecondPublisher ? m_PELLIC_Common_GridCell : m_L_Common_GridCell).add(cell);
    if (!isOpen) {
        cell->SetDataInfoView(eInstallState::OpenDDay);
        cell->deleteHidden = !PackageStore::isInstalled(code);  // its download is offered only with a selection
    } else if (code == PartnerArEntry::code) {
        INSTALL_CONTENTS_ID.add(code);
        cell->deleteHidden = true;
    } else if (PackageStore::isInstalled(code)) {
        INSTALL_CONTENTS_ID.add(code);
        _contentIdList.add(code);
    } else {
        cell->SetDataInfoView(eInstallState::Installed);
        if (isSecondPublisher) logInfo("{0} : {1}", code, enumName(cell->m_eInstallState));
    }
}

Shared<GridCard> Common_MainController::mainCellOf(const String& code) const {
    for (const Shared<GridCard>& cell : m_L_Common_GridCell) {
        if (contains(cell->contentId, code)) return cell;
    }
    return {};
}

void Common_MainController::FileCheck(String code, bool isDownload) {
    if (!isDownload) DeleteSoListRemove(code);
    const Shared<GridCard> cell = mainCellOf(code);
    if (cell && cell->m_eInstallState != eInstallState::OpenDDay) {
        cell->SetDataInfoView(isDownload ? eInstallState::None : eInstallState::Installed);
    } else if (cell) {
        cell->deleteHidden = !isDownload;
        ++cell->version;
    }
    OnGridListBoxRefresh();
}

void Common_MainController::BundleUpdateCheck() {
    AssetbundleXmlManager::Instance()->TrellbinUpdate(ServerChecker::Instance()->manifestPattern(), _contentIdList,
                                                      {this, &Common_MainController::UpdateBundleCheck});
}

void Common_MainController::UpdateBundleCheck(Map<String, bool> updates) {
    for (const String& code : _contentIdList) {
        const Shared<GridCard> cell = mainCellOf(code);
        const bool wasDeleted = !INSTALL_CONTENTS_ID.contains(code);
        if (!cell || wasDeleted || !updates.contains(code)) continue;
        cell->SetDataInfoView(updates[code] ? eInstallState::New : eInstallState::None);
    }
}

void Common_MainController::SetSelectedTopicCell(int index, bool play) {
    logInfo("SetSelectedTopicCell : {0}, play : {1}", index, play);
    for (const GridCards* cells : {&m_L_Common_GridCell, &m_PELLIC_Common_GridCell}) {
        for (const Shared<GridCard>& cell : *cells) {
            if (cell->m_index != index && cell->selected) {
                cell->selected = false;
                ++cell->version;
            }
        }
        const int position = cells->indexWhere([&](const Shared<GridCard>& cell) { return cell->m_index == index; });
        if (position < 0) continue;
        if (play) StartContent(*cells, position);
        return;
    }
}

void Common_MainController::SetSelectedTopicCellOption(int index) {
    for (const Ref<Common_GridCell>& cell : m_cells) {
        if (cell->index() != index) cell->OnViewOptionPanel(false);
    }
}

void Common_MainController::StartContent(const GridCards& cells, int position) {
    const String code = cells[position]->m_sEduJsonData.id;
    const eInstallState state = cells[position]->m_eInstallState;
    if (state != eInstallState::Isuss && !code.empty()) {
        m_Common_TopicPlayController->StartEduTopicScene(code, code, state);
    }
    ChangeUsedJsonData(code);
}

void Common_MainController::ChangeUsedJsonData(const String& code) {
    const Ref<JsonLoading> loader = JsonLoading::Instance();
    loader->SetUsedEduJsonDataList(code);
    writeCodeListFile(EDUCONTENTS_USED_JSON, {{USED, loader->UsedEduJsonDataList}});
}

void Common_MainController::SetDownloadListToggle(bool isOn) {
    for (const Shared<GridCard>& cell : m_L_Common_GridCell) {
        if (cell->listed) {
            cell->toggled = isOn;
            ++cell->version;
        }
    }
    showCards();
}

void Common_MainController::TotalTopicDownloadAndDelete(bool isDAD) {
    List<String> m_contentIdList;
    for (const Shared<GridCard>& cell : m_L_Common_GridCell) {
        const bool hasPackage = cell->contentId != PartnerArEntry::code;
        if (hasPackage && cell->listed && cell->toggled) m_contentIdList.add(cell->contentId);
    }
    if (isDAD) {
        m_Common_TopicPlayController->TotalDownload(m_contentIdList);
    } else {
        m_Common_TopicPlayController->TotalDeleteContentModel(m_contentIdList);
    }
}

void Common_MainController::OnDeleteContentModel(String code, String topic) {
    m_Common_TopicPlayController->OnDeleteContentModel(code, topic);
}

void Common_MainController::GetKeyAndSetFavor(const String& code, bool isFavourite) {
    const int* index = m_EduJsonKeys.find(code);
    if (!index) return;
    for (const Shared<GridCard>& cell : m_L_Common_GridCell) {
        if (cell->m_index == *index) {
            cell->favourite = isFavourite;
            ++cell->version;
        }
    }
    showCards();
}

void Common_MainController::OnFavoritBtn() {
    m_Common_MainUIController->ClearMaminMenu();
    showFavouritesMenu(!bFavorit);
}

void Common_MainController::showFavouritesMenu(bool shown) {
    bFavorit = shown;
    ShellPanel::set(m_favorit_menu, shown);
}

void Common_MainController::SetSync(bool sync, const String& text) { m_Common_MainUIController->SetSync(sync, text); }

}  // namespace vq::app
