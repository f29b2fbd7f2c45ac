/*
 * Binds the viewer's scene nodes to the manager's fields and fills the home list, the photo lists
 * and the descriptions from its arrays. setUpSteps gives one ordered list of steps, run either in
 * one go or spread over time, and startInited turns true after the last of them. Later steps read
 * what earlier ones bound: filling needs the panels and the picture bank, bindViews needs the
 * looks, and bindVideoControls needs the players and the full view's containers. Pages, cells and
 * buttons are numbered from 1 in node names, while the arrays behind them count from 0.
 */
#include "frameworks/viewer360/play_control_manager.h"

namespace vq::app::viewer360 {
namespace {

constexpr const char* smallViewPath = "page/con/panel/con0";

/// Of "btn_selectsub_3", piece 2 is 3.
int numberInName(Ref<Node> node, int piece) { return parseInt(split(node->name(), "_")[piece]); }

List<Ref<Node>> itemsOf(Node& list) { return partOf(&list, "Viewport/Content")->children(); }

/// A 360 photo is too wide for a home cell, which shows what lies straight ahead in it. Other pictures stay whole.
Shared<Texture> frontOf(Shared<Texture> picture) {
    // Only a picture at least 2048 wide and exactly twice as wide as high passes for a 360 photo.
    // A missing picture comes back as it is, so fillHome need not check a cover without a sprite.
    if (!picture || picture->width() < 2048 || picture->width() != 2 * picture->height()) return picture;
    // The width spans 360 degrees, and with the 2:1 shape the same scale holds for the height. In
    // a photo of 3600 by 1800 the cut below starts at (1540, 800) and is 520 by 380; its columns
    // run from 154° to 206°, evenly about the middle at 180°.
    const auto pixels = [&](int degrees) { return picture->width() * degrees / 360; };
    // A copy, so that the home list does not keep several whole photos in memory. It stays within 26° of ahead,
    // clear of the sights that a tour's photos set round the viewer from 36° on, which a wide cell would cut in half,
    // and reaches from 10° below the horizon, the subject's foot, to 28° above it, over the photo's name over the
    // subject: the widest cell, on an upright 4:3 tablet, shows nearly all of its height.
    return make<Texture>(picture->pixels().cropped(pixels(154), pixels(80), pixels(52), pixels(38)));
}

}  // namespace

// The order counts. bindPanels comes first since the filling steps look below its panels and,
// through bankSprite, into gimgbank. bindVideoControls comes last since it reads the players of
// bindViews and fullview_con_rot1 of bindButtons.
List<PlayControlManager::SetUpStep> PlayControlManager::setUpSteps() {
    using Self = PlayControlManager;
    return {&Self::bindPanels,  &Self::fillHome,  &Self::fillSubPageLists, &Self::fillDescriptions,
            &Self::bindCloseUp, &Self::bindViews, &Self::bindButtons,      &Self::bindVideoControls};
}

// Does the whole set-up within one call. bindLooks goes ahead of the steps because bindViews takes
// raycastpoint from the full view's look.
void PlayControlManager::AwakeDataAndUIInit2() {
    bindLooks();
    for (const SetUpStep step : setUpSteps()) (this->*step)();
    startInited = true;
}

// Runs the same steps but leaves bindLooks out, so the looks must be bound before bindViews is
// reached.
Routine PlayControlManager::CorAwakeDataAndUIInit2() {
    for (const SetUpStep step : setUpSteps()) {
        (this->*step)();
        // The wait also follows the last step, so with eight steps startInited turns true after at
        // least 0.8 seconds. Until then the fields of later steps are still unbound.
        co_await seconds(0.1f);
    }
    startInited = true;
}

// Walks the bank's sprite renderers, inactive ones too, and gives the first whose node has the
// name; of two entries with one name the second is not reached. An unknown name gives an empty
// reference.
Shared<Texture> PlayControlManager::bankSprite(const String& name) const {
    for (const Ref<SpriteRenderer> entry : gimgbank->getAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (entry->node().name() == name) return entry->sprite;
    }
    return {};
}

// When the bank lacks the name, the image keeps the sprite it had; fillHome and fillDescription
// build on that.
void PlayControlManager::showBankSprite(Ref<Image> image, const String& name) const {
    if (const Shared<Texture> sprite = bankSprite(name)) image->setSprite(sprite);
}

void PlayControlManager::bindLooks() {
    _CameraControl360FullView = findNode("MainCamera")->get<CameraControl360>();
    _CameraControl360SmallView = findNode("p_smallView/SmallCamera")->get<CameraControl360>();
}

void PlayControlManager::bindPanels() {
    if (!CanvasMain) CanvasMain = findNode("CanvasMain")->get<Canvas>();
    if (!gimgbank) gimgbank = findNode("gimgbank");
    const Ref<Node> panel = partOf(&CanvasMain->node(), "panel");
    home_ScrollView = partOf(panel, "home_ScrollView");
    home_top = partOf(panel, "home_top");
    home_popup_info = partOf(panel, "home_popup_info");
    detailview = partOf(panel, "detailview");
    detailview_fullview = partOf(panel, "detailview_fullview");
}

void PlayControlManager::fillHome() {
    partOf(home_top, "txt_title")->get<Text>()->setText(text_title);
    partOf(home_popup_info, "con/board/txt_1")->get<Text>()->setText(text_popup_info1);
    partOf(home_popup_info, "con/board/txt_2")->get<Text>()->setText(text_popup_info2);

    const int cellCount = itemsOf(*home_ScrollView).size();
    for (int place = 1; place <= cellCount; ++place) {
        const Ref<Node> cell = home_ScrollView->find("Viewport/Content/cell_" + toText(place));
        if (!cell) continue;
        // Cells past the last place are hidden and skipped, so the title and sprite arrays need
        // m_detailPageCntMax entries, not one for each cell.
        cell->setActive(place <= m_detailPageCntMax);
        if (!cell->active()) continue;
        partOf(cell, "txt_")->get<Text>()->setText(arr_title_cells_home[place - 1]);
        const Ref<Image> cover = partOf(cell, "btn_img_")->get<Image>();
        showBankSprite(cover, arr_title_sprite_name_cells_home[place - 1]);
        // Read back from the cover rather than the bank, so that a cover which kept its own sprite
        // is cropped as well if that is a 360 photo.
        cover->setSprite(frontOf(cover->sprite()));
    }
}

void PlayControlManager::fillSubPageLists() {
    arr_ScrollRects_Select.resize(m_detailPageCntMax);
    arr_image_scrSelect.resize(m_detailPageCntMax);
    arr_sprite_360.resize(m_detailPageCntMax);
    arr_sprite_th.resize(m_detailPageCntMax);
    for (const Ref<Node> list : partOf(detailview, "page/con/panel/con1")->children()) {
        if (!contains(list->name(), "ScrollViewPG_")) continue;
        logInfo("ScrollViewPG_ _sr.name :" + list->name());
        // "ScrollViewPG_3" gives page 3, which is kept in row 2.
        const int page = numberInName(list, 1);
        list->setActive(page <= m_detailPageCntMax);
        if (list->active()) arr_ScrollRects_Select[page - 1] = list->get<ScrollView>();
    }
    // Needs a list node for each page from 1 to m_detailPageCntMax, because fillSubPageList goes
    // through the row's scroll view.
    for (int row = 0; row < m_detailPageCntMax; ++row) fillSubPageList(row);
}

void PlayControlManager::fillSubPageList(int row) {
    const List<Ref<Node>> buttons = itemsOf(arr_ScrollRects_Select[row]->node());
    arr_image_scrSelect[row].resize(buttons.size());
    arr_sprite_360[row].resize(buttons.size());
    arr_sprite_th[row].resize(buttons.size());
    for (int column = 0; column < buttons.size(); ++column) {
        logInfo("_cnt3 :{0}", buttons.size());
        logInfo("_cnt2 :{0}", column + 1);
        const Ref<Node> button = buttons[column];
        if (!contains(button->name(), "btn_selectsub_")) continue;
        // The number in the name decides whether a button shows, but its position among the items
        // picks its texts and sprites. The two must run alike, with btn_selectsub_1 at position 0.
        button->setActive(numberInName(button, 2) <= arr_subPageIndexCntMax_PGS[row]);
        if (!button->active()) continue;

        partOf(button, "txt_subtitle_")->get<Text>()->setText(arr_subtitle_PGS[row][column]);
        showBankSprite(partOf(button, "img_th_")->get<Image>(), arr_sprite_th_name_PGS[row][column]);
        // An unknown name leaves this slot empty, even while the button's thumbnail still shows
        // the sprite it had.
        arr_sprite_th[row][column] = bankSprite(arr_sprite_th_name_PGS[row][column]);
        arr_sprite_360[row][column] = bankSprite(arr_sprite_name_PGS[row][column]);
        arr_image_scrSelect[row][column] = button->get<Image>();
    }
}

void PlayControlManager::fillDescriptions() {
    arr_ScrollRects_Desc.resize(m_detailPageCntMax);
    arr_sprite_desc.resize(m_detailPageCntMax);
    for (const Ref<Node> list : partOf(detailview, "page/con/panel/con2")->children()) {
        if (!contains(list->name(), "ScrollViewDescPG_")) continue;
        logInfo("ScrollViewDescPG_ _sr.name :" + list->name());
        const int page = numberInName(list, 1);
        if (page <= m_detailPageCntMax) arr_ScrollRects_Desc[page - 1] = list->get<ScrollView>();
        list->setActive(list->siblingIndex() < m_detailPageCntMax);
    }
    for (int row = 0; row < m_detailPageCntMax; ++row) fillDescription(row);
}

void PlayControlManager::fillDescription(int row) {
    const List<String>& names = arr_sprite_desc_name_PGS[row];
    arr_sprite_desc[row].resize(names.size());
    for (const Ref<Node> item : itemsOf(arr_ScrollRects_Desc[row]->node())) {
        if (contains(item->name(), "imgdesc_")) {
            const Ref<Image> image = item->get<Image>();
            // "imgdesc_2" is column 1. An item numbered beyond the names gets no new sprite and
            // fills no slot.
            if (const int column = numberInName(item, 1) - 1; names.hasIndex(column)) {
                showBankSprite(image, names[column]);
                arr_sprite_desc[row][column] = image->sprite();
            }
            // Hides a picture that has neither a sprite from the bank nor one of its own.
            item->setActive(bool(image->sprite()));
        } else if (contains(item->name(), "txt_desc")) {
            item->get<Text>()->setText(arr_str_desc_PGS[row]);
            // Blank lines alone would hold the pictures down under an empty band.
            item->setActive(!trim(arr_str_desc_PGS[row]).empty());
        }
    }
}

void PlayControlManager::bindCloseUp() {
    imgDescCloseUp = partOf(detailview, "imgDescCloseUp");
    imgDescCloseUp_con = CloseUpContainer::at(partOf(imgDescCloseUp, "con_rot"));
    imgDescCloseUp_con_rot1 = CloseUpContainer::at(partOf(imgDescCloseUp, "con_rot1"));
    imgDescCloseUp_con_rot2 = CloseUpContainer::at(partOf(imgDescCloseUp, "con_rot2"));
}

void PlayControlManager::bindViews() {
    _VideoPlayerSmall360 = findNode("VideoControllerSmall360")->get<VideoPlayer>();
    _VideoPlayerFull360 = findNode("VideoControllerFullView360")->get<VideoPlayer>();
    _VideoPlayerVR360 = findNode("VideoControllerVR360")->get<VideoPlayer>();
    View_Small360 = findNode("View_Small360");
    View_Small360_GyroUnUse = findNode("View_Small360_GyroUnUse");
    View_CloseUp360 = findNode("View_FullView360");
    View_CloseUp360_GyroUnUse = findNode("View_FullView360_GyroUnUse");
    View_VR360 = findNode("View_VR360");
    raycastpoint = partOf(&_CameraControl360FullView->node(), "raycastpoint");
    gazefill = partOf(View_VR360, "Index(0)/Canvas (3D)/gazefill")->get<Image>();
    // They were active only to be found; the exit mark must not answer touches on the home screen.
    showOnlySphere({});
}

void PlayControlManager::bindButtons() {
    const Ref<Node> smallView = partOf(detailview, smallViewPath);
    ui_text_detailtitle = partOf(smallView, "txt_title")->get<Text>();
    btn_VideoView = VideoButton::at(partOf(smallView, "img_btns_bg/btn_video360"));
    btn_detailView_VRView = StereoButton::at(partOf(smallView, "img_btns_bg/btn_vr360"));

    fullview_con_rot1 = partOf(detailview_fullview, "page/con_rot");
    fullview_con_rot2 = partOf(detailview_fullview, "page/con_rot2");
    btn_FullView_VideoView_rot1 = VideoButton::at(partOf(fullview_con_rot1, "btn_video360"));
    btn_FullView_VideoView_rot2 = VideoButton::at(partOf(fullview_con_rot2, "btn_video360"));
    btn_fullView_VRView_rot1 = StereoButton::at(partOf(fullview_con_rot1, "btn_vr360"));
    btn_fullView_VRView_rot2 = StereoButton::at(partOf(fullview_con_rot2, "btn_vr360"));
    fullViewSubPageButtons = {
        partOf(fullview_con_rot1, "btn_subpagenext"), partOf(fullview_con_rot1, "btn_subpageprev"),
        partOf(fullview_con_rot2, "btn_subpagenext"), partOf(fullview_con_rot2, "btn_subpageprev")};
}

void PlayControlManager::bindVideoControls() {
    videocontrol_smallview = VideoControl::at(partOf(partOf(detailview, smallViewPath), "videocontrol"));
    // Container 2 stays hidden, so both names stand for the bar that the pupil sees.
    videocontrol_fullview_rot1 = VideoControl::at(partOf(fullview_con_rot1, "videocontrol"));
    videocontrol_fullview_rot2 = videocontrol_fullview_rot1;
    audioSource_VideoPlayer_smallview = _VideoPlayerSmall360->node().get<AudioSource>();
    audioSource_VideoPlayer_fullview = _VideoPlayerFull360->node().get<AudioSource>();
    // Seeks from the scrubber go to these two players, and hasSeekLanded reads the flag set here.
    // The handler keeps `this`, so the manager has to live as long as the handler can be called.
    for (const Ref<VideoPlayer> player : {_VideoPlayerSmall360, _VideoPlayerFull360}) {
        player->sought.add([this] { seekFinished = true; });
    }
}

}  // namespace vq::app::viewer360
