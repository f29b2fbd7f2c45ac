/*
 * Moves the tour between the home list, the places' detail pages, their sub pages and the
 * description close-up. Opening or turning to a place goes through SetPageViewAtDetailPage(),
 * which stops the players, resets the looks and selects sub page 1; OnSubPageSelect() then picks
 * the video and has SetDetailPage() fill in the lists, title and photo. Places and sub pages count
 * from 1, and the pair of previous numbers tells a new choice from a repeated one. A previous
 * number of 0 matches nothing, so it forces a reload.
 */
#include "frameworks/viewer360/play_control_manager.h"

namespace vq::app::viewer360 {

void PlayControlManager::OnHomePopupOnView() {
    logInfo("OnHomePopupOnView");
    home_popup_info->show();
}

void PlayControlManager::OnHomePopupOffView() {
    logInfo("OnHomePopupOffView");
    home_popup_info->hide();
}

void PlayControlManager::OnSelectDetailPageAtHome(int _index) {
    logInfo("OnSelectDetailPageAtHome");
    m_detailPageCnt = _index;
    showOnlyPlayer(_VideoPlayerSmall360);
    // Both flags must be down before the page is set up: OnSubPageSelect() returns at once while a
    // page with a video has it playing.
    _videoUseOn = false;
    _VideoPlayerSmall360_IsPlaying = false;
    disableVideoButtons();
    showStereoButtons();
    for (const StereoButton& button : {btn_detailView_VRView, btn_fullView_VRView_rot1, btn_fullView_VRView_rot2}) {
        button.setUsable(_deviceGyroUse);
    }
    hide(home_top, home_ScrollView);
    // Zero is no place's number, so the page counts as changed even when the same place is opened
    // again, and its lists are rewound.
    m_detailPageCntPrev = m_detailPageSubIndexPrev = 0;
    _CameraControl360SmallView->SetInit();
    _CameraControl360SmallView->_enable = true;
    detailview_fullviewMode = false;
    OnVideoReady(false);
    SetPageViewAtDetailPage();
}

void PlayControlManager::OnSelectPageAtHomePage(int _page) {
    logInfo("OnSelectPageAtHomePage : {0}", _page);
    m_detailPageCnt = _page;
    m_detailPageCntPrev = 0;
    detailview_fullviewMode = false;
    // Cleared for OnSubPageSelect(), which would otherwise refuse the first sub page of the new
    // place.
    _VideoPlayerSmall360_IsPlaying = false;
    hide(home_top, home_ScrollView);
    SetPageViewAtDetailPage();
}

void PlayControlManager::showStereoButtons() {
    show(btn_detailView_VRView.button, btn_fullView_VRView_rot1.button, btn_fullView_VRView_rot2.button);
}

void PlayControlManager::disableVideoButtons() {
    for (const VideoButton& video : {btn_FullView_VideoView_rot1, btn_FullView_VideoView_rot2, btn_VideoView}) {
        video.button->show();
        video.setLook(VideoButton::Look::Unable);
    }
}

void PlayControlManager::SetPageViewAtDetailPage() {
    logInfo("SetPageViewAtDetailPage");
    OnVideoReady(false);
    m_detailPageSubIndex = 1;
    _smallblackloading->hide();
    // Lists go back to their top only for a different place; reopening the same one keeps the
    // reader's position.
    if (m_detailPageCnt != m_detailPageCntPrev) {
        rewindLists();
    } else if (m_detailPageSubIndexPrev == 1) {
        logInfo("m_detailPageSubIndexPrev == m_detailPageSubIndex");
    }

    // Chosen anew at each opening, because _deviceGyroUse decides which of the paired spheres is
    // in use and the players must draw on that one.
    _VideoPlayerSmall360->screen = _deviceGyroUse ? View_Small360 : View_Small360_GyroUnUse;
    _VideoPlayerFull360->screen = _deviceGyroUse ? View_CloseUp360 : View_CloseUp360_GyroUnUse;
    stopPlayers();
    disableVideoButtons();
    detailview->show();
    detailview_fullview->hide();
    for (const Ref<CameraControl360> look : {_CameraControl360FullView, _CameraControl360SmallView}) {
        look->OnInitRotAngle();
        look->m_OnOverRollEnable = look->m_OnFullView = false;
    }
    // Hidden until OnSubPageSelect() below has found out whether the sub page has a video.
    btn_VideoView.button->hide();
    // With the previous sub page at 0, the call below is not mistaken for a repeat and does its
    // full work.
    m_curPageSubPageCntMax = m_detailPageSubIndexPrev = 0;
    OnSubPageSelect(1);
}

void PlayControlManager::rewindLists() {
    for (const List<Ref<ScrollView>>& lists : {arr_ScrollRects_Select, arr_ScrollRects_Desc}) {
        for (const Ref<ScrollView> list : lists) {
            // A list still gliding from a flick would drift away from the top again if it kept its
            // velocity.
            list->velocity = Vec2();
            list->content->setAnchoredPosition(Vec2());
        }
    }
}

void PlayControlManager::turnPage(int step) {
    // With 8 places, going on from 8 opens 1 and going back from 1 opens 8.
    m_detailPageCnt = steppedAround(m_detailPageCnt, step, m_detailPageCntMax);
    SetPageViewAtDetailPage();
    // Recorded only after the page is set up, since the comparison there needs the old place. From
    // here on, choosing the sub page already shown counts as a repeat.
    m_detailPageCntPrev = m_detailPageCnt;
}

void PlayControlManager::OnSubPageSelect(int _index) {
    // Leaves before any number changes, so the page and the running video still belong together.
    if (_videoUseOn && _VideoPlayerSmall360_IsPlaying) return;
    m_detailPageSubIndex = _index;
    if (m_detailPageCnt == m_detailPageCntPrev && _index == m_detailPageSubIndexPrev) {
        logInfo("m_detailPageSubIndexPrev == m_detailPageSubIndex");
        return;
    }
    m_detailPageSubIndexPrev = _index;

    _videoUseOn = selectVideo();
    btn_VideoView.button->setActive(_videoUseOn);
    if (_videoUseOn) {
        // All three players get the address, so the video can be started from the small, full or
        // stereo view.
        for (const Ref<VideoPlayer> player : {_VideoPlayerSmall360, _VideoPlayerFull360, _VideoPlayerVR360}) {
            player->setUrl(curVideoWebURL);
        }
    } else {
        stopPlayers();
        _smallblackloading->hide();
    }

    SetDetailPage();
    detailview->show();
    detailview_fullview->hide();
    // Opening the small view here would throw the visitor out of the full view when its own
    // buttons changed the sub page.
    if (!m_OnNaviFullViewPage) On360SmallViewAtDetailPage();
}

void PlayControlManager::SetDetailPage() {
    // Turns numbers from 1 into array positions: place 3 with sub page 2 gives row 2, column 1. A
    // sub page of 0 is treated as 1.
    const int row = m_detailPageCnt - 1, column = std::max(m_detailPageSubIndex, 1) - 1;
    logInfo(" Arr_ScrollRects_Select.GetLength(0) : {0}", arr_ScrollRects_Select.size());
    for (int other = 0; other < arr_ScrollRects_Select.size(); ++other) {
        if (other != row) logInfo(" Arr_ScrollRects_Select.i : {0}", other);
    }
    logInfo("i : {0}, _selectIndex : {1}", row, column);
    showOnly(arr_ScrollRects_Select, row);
    showOnly(arr_ScrollRects_Desc, row);
    ui_text_detailtitle->setText(arr_title_cells_home[row]);

    const Shared<Texture> photo = arr_sprite_360[row][column];
    // A missing photo is reported but does not stop the page; the title, lists and thumbnail are
    // still set.
    if (!photo) logError("The picture bank has no 360 photo \"{0}\"", arr_sprite_name_PGS[row][column]);
    for (const Ref<Renderer> renderer : sphereRenderers()) renderer->material()->setTexture("_MainTex", photo);
    m_curPageSubPageCntMax = arr_subPageIndexCntMax_PGS[row];
    arr_image_scrSelect[row][column]->setSprite(arr_sprite_th[row][column]);
}

void PlayControlManager::OnBackHomeAtDetailPage() {
    logInfo("OnBackHomeAtDetailPage");
    _CameraControl360FullView->SetInit();
    _CameraControl360SmallView->SetInit();
}

void PlayControlManager::OnBackHome() {
    logInfo("OnBackHome");
    OnVideoReady(false);
    stopPlayers();
    showOnlySphere({});
    hide(imgDescCloseUp, detailview, detailview_fullview);
    show(home_top, home_ScrollView);
}

void PlayControlManager::OnClcikDescImg(int _index) {
    // Lets the screen turn while the close-up is open; OnClickDescClose() fixes it upright again.
    Screen::setOrientation(Orientation::Automatic);
    imgDescCloseUp->show();

    const Node& description = arr_ScrollRects_Desc[m_detailPageCnt - 1]->content->node();
    // Collected at each opening, as the place may have changed. Only active images with "imgdesc"
    // in their name count towards the page number.
    lt_img_DescCloseUp = description.getAllInChildren<Image>(Inactive::Include).where([](Ref<Image> image) {
        return image->node().active() && contains(image->node().name(), "imgdesc");
    });
    cntMax_pgs_imgDescCloseUp = lt_img_DescCloseUp.size();
    cnt_pg_imgDescCloseUp = _index;

    for (const CloseUpContainer& container : {imgDescCloseUp_con, imgDescCloseUp_con_rot1, imgDescCloseUp_con_rot2}) {
        hide(container.btn_next, container.btn_prev);
        container.txtDescImgsPgNum->setText(formatText("{0}/{1}", _index, cntMax_pgs_imgDescCloseUp));
        for (const Ref<Image> picture : lt_img_DescCloseUp) {
            // The picture is found by the number in its name and not by its position in the list,
            // so the names have to carry the numbers that the buttons pass.
            if (contains(picture->node().name(), toText(_index)))
                container.img_DescCloseUp->setSprite(picture->sprite());
        }
    }
    // The arrows were hidden in all three containers above; a single picture leaves them hidden,
    // as there is nowhere to go.
    if (cntMax_pgs_imgDescCloseUp > 1) show(imgDescCloseUp_con.btn_next, imgDescCloseUp_con.btn_prev);
}

void PlayControlManager::OnClickDescNaviNext() {
    // Uses the number and count that the last opening stored: with 4 pictures, 4 is followed by 1.
    OnClcikDescImg(steppedAround(cnt_pg_imgDescCloseUp, 1, cntMax_pgs_imgDescCloseUp));
}

void PlayControlManager::OnClickDescNaviPrev() {
    OnClcikDescImg(steppedAround(cnt_pg_imgDescCloseUp, -1, cntMax_pgs_imgDescCloseUp));
}

void PlayControlManager::OnClickDescClose() {
    imgDescCloseUp->hide();
    Screen::setOrientation(Orientation::Portrait);
}

}  // namespace vq::app::viewer360
