#pragma once

#include "frameworks/viewer360/play_control_manager.h"

namespace vq::app::e131002003 {

/// A tour of one video: it opens on a start screen, and the full view always plays.
class PlayControlManager : public viewer360::PlayControlManager {
public:
    Ref<Node> home_dokdo;

    void OnDokdoStart() {
        OnSelectPageAtHomePage(1);
        OnSelectDetailPageAtHome(1);
        On360FullViewAtDetailPage();
        home_dokdo->hide();
    }

    /// The screen goes on turning with the device.
    void OnBackAtFullView() override {
        logInfo("OnBackAtFullView");
        OnVideoReady(false);
        On360SmallViewAtDetailPage();
    }

private:
    void showStereoButtons() override {
        const viewer360::StereoButton& inFullView = btn_fullView_VRView_rot1;
        show(btn_detailView_VRView.button, inFullView.button);
        logInfo("btn_fullView_VRView_img_play_rot1.gameObject.name " + inFullView.img_play->name());
        logInfo("btn_fullView_VRView_img_unable_rot1.gameObject.name " + inFullView.img_unable->name());
    }
    void showSubPageButtons() override {}
    void onFullViewOpened() override { OnPlayVideo(); }
    void returnFromStereo() override { On360FullViewAtDetailPage(); }

    VQ_EXPOSE(PlayControlManager, home_dokdo, OnDokdoStart)
};

}  // namespace vq::app::e131002003
