#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e132001002 {

using namespace image_target;

/// Six animals and where they live, each moving on its own page.
class ButtonManager_e132001002 : public ButtonManager {
public:
    Ref<Node> observer_helpPopUpButton, observer_titleButton, observer_infoDetailButton, observer_WatchDetailButton;
    Ref<Node> observer_title, observer_info, observer_infoDetail;
    List<Shared<Texture>> sc_btn_explans, sc42_002s, sc_btns, sc_btn_selects, sc42_002_2s;

    const List<Shared<Texture>>& SC42_002_2s() const { return sc42_002_2s; }

    void ShowTitle();
    void ShowInfo(bool flag);
    void ShowInfoDetail();
    void WatchDetail();

private:
    void wake() override { waitingShowsMode = false; }

    VQ_EXPOSE(ButtonManager_e132001002, observer_helpPopUpButton, observer_titleButton, observer_infoDetailButton,
              observer_WatchDetailButton, observer_title, observer_info, observer_infoDetail, sc_btn_explans, sc42_002s,
              sc_btns, sc_btn_selects, sc42_002_2s, ShowTitle, ShowInfo, ShowInfoDetail, WatchDetail)
};

class PlayManager_e132001002 : public PlayManager {
public:
    bool mIsWaitingMode = true;   ///< the models stay hidden until a page is found
    bool mIsWatchDetail = false;  ///< every animation stands still

    bool isWaiting() const override { return mIsWaitingMode; }

    VQ_EXPOSE(PlayManager_e132001002, mIsWaitingMode, mIsWatchDetail)
};

/// An animal's page; its reset button starts the application afresh.
class BrannokTrackableEventHandler_e132001002 : public BrannokTrackableEventHandler {
public:
    Ref<Node> resetBtn, progressView;

    void OnClickResetButton() { Scenes::load(0); }

private:
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandler_e132001002, resetBtn, progressView, OnClickResetButton)
};

/// Keeps its animal's clip going, or holds it while the pupil looks closely.
class AniPlay_e132001002 : public Component {
    void start() override { playMgr = findNode("PlayManager")->get<PlayManager_e132001002>(); }
    void update() override;

    Ref<PlayManager_e132001002> playMgr;

    VQ_EXPOSE(AniPlay_e132001002)
};

/// The animals come forward tilted towards the pupil and glide back to their page.
class TouchCtrl_e132001002 : public TouchCtrl {
    void wake() override { returnFlies = true; }
    bool hidesAll() const override { return playMgr->pmIndex == -1; }
    bool touches() const override { return true; }
    ModelPose poseAtStart(int markerIndex) const override;
    ModelPose poseOnArrival(int markerIndex) const override;

    VQ_EXPOSE(TouchCtrl_e132001002)
};

}  // namespace vq::app::e132001002
