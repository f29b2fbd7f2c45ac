#pragma once

#include "common/vr/aim_controller.h"
#include "frameworks/page_book/page_manager.h"

namespace vq::app::e151001007 {

/// A destination of the boat and the button that follows it over the screen.
struct TargetInfo {
    Ref<Node> tTarget;
    Ref<VRInteractionButton> button;
};

/// The boat game: the pupil steers towards one of the destinations; only the one under the North Star has an island.
class PageGame : public PageInfo {
public:
    Ref<Node> goIsland, tBoat, tWater;
    Ref<Image> blackImg;
    Ref<Node> tMap;
    List<Ref<Node>> goResults;   ///< island reached, island missed
    List<Ref<Node>> listTarget;  ///< the first is the right one
    Ref<Node> goButtons;
    List<Ref<VRInteractionButton>> listButton;
    Ref<AudioSource> sndMove, sndSuccess, sndFail;
    List<TargetInfo> listTargetInfo;

    void SetResult(int id);
    void ShowButton();
    void SelectResult(TargetInfo info, bool result);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void settle();
    Routine voyage(TargetInfo info, bool result);

    VQ_EXPOSE(PageGame, goIsland, tBoat, tWater, blackImg, tMap, goResults, listTarget, goButtons, listButton, sndMove,
              sndSuccess, sndFail, SetResult, ShowButton)
};

}  // namespace vq::app::e151001007
