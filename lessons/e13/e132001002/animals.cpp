/*
 * Shows the found animal's pictures, switches its title, information and animation on and off, and
 * sets the pose of its model. The page number in pmIndex picks the information picture and the
 * pose, and mIsWatchDetail carries the button's choice to every AniPlay component.
 */
#include "lessons/e13/e132001002/animals.h"

namespace vq::app::e132001002 {

namespace {

// Pages count from 1 and the picture lists from 0, so this check comes before indexing with k - 1.
bool isPage(int k) { return k >= 1 && k <= 6; }

}  // namespace

void ButtonManager_e132001002::ShowTitle() {
    const bool shown = observer_title->active();
    observer_title->setActive(!shown);
    observer_titleButton->get<Image>()->setSprite(sc_btn_explans[shown ? 0 : 1]);
}

void ButtonManager_e132001002::ShowInfo(bool flag) {
    observer_info->setActive(flag);
    // The detail starts closed whichever way the flag goes.
    hide(observer_infoDetailButton, observer_infoDetail);
    const int k = playMgr->pmIndex;
    if (isPage(k)) observer_info->get<Image>()->setSprite(sc42_002s[k - 1]);
}

void ButtonManager_e132001002::ShowInfoDetail() {
    show(observer_info, observer_infoDetailButton);
    const bool shown = observer_infoDetail->active();
    // Here picture 0 goes with the opened detail and 1 with the closed one, the reverse of
    // ShowTitle.
    observer_infoDetailButton->get<Image>()->setSprite(sc_btns[shown ? 1 : 0]);
    observer_infoDetail->setActive(!shown);
}

void ButtonManager_e132001002::WatchDetail() {
    auto& play = static_cast<PlayManager_e132001002&>(*playMgr);
    play.mIsWatchDetail = !play.mIsWatchDetail;
    observer_WatchDetailButton->get<Image>()->setSprite(sc_btn_selects[play.mIsWatchDetail ? 0 : 1]);
}

void BrannokTrackableEventHandler_e132001002::OnTrackingFound() {
    auto& play = static_cast<PlayManager_e132001002&>(*playMgr);
    auto& buttons = static_cast<ButtonManager_e132001002&>(*btnMgr);
    stopAlarmAndHideMarkerless();
    resetBtn->hide();
    btnMgr->WaittingMode();
    recordFind();
    play.mIsWaitingMode = false;
    buttons.ShowInfo(true);
    for (int k = 1; k <= 6; ++k) {
        // Goes by the marker's own name, not pmIndex: "SC42_002_mark3" takes picture 2.
        if (trackableName() == "SC42_002_mark" + toText(k)) {
            imageText->get<Image>()->setSprite(buttons.SC42_002_2s()[k - 1]);
        }
    }
}

void AniPlay_e132001002::update() {
    const Ref<ClipPlayer> clips = node().get<ClipPlayer>();
    if (!clips) return;
    if (playMgr->mIsWatchDetail) {
        clips->stop();
    } else {
        // Asked for in every frame, so a clip that has ended starts again.
        clips->play();
    }
}

// Off the pages the model keeps the viewport's own scale and tilt.
ModelPose TouchCtrl_e132001002::poseAtStart(int markerIndex) const {
    if (!isPage(markerIndex)) return {viewportTr->localScale().x, viewportTr->localEuler(), {}};
    return {mDefaultScale.x - 50, {-60, -10, 0}, {}};
}

ModelPose TouchCtrl_e132001002::poseOnArrival(int markerIndex) const {
    ModelPose pose = poseAtStart(markerIndex);
    // Page 6 alone rests 45 lower; the others arrive in their starting pose.
    if (markerIndex == 6) pose.position = Vec3(0, -45, 0);
    return pose;
}

}  // namespace vq::app::e132001002
