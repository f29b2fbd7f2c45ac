#pragma once

#include "frameworks/image_target/touch.h"

namespace vq::app::e132002006 {

using namespace image_target;

/// Six dwellings, from the cave to the apartment, each with a cover that the inside view lifts.
class ButtonManager_e132002006 : public ButtonManager {
public:
    Ref<Node> InnerViewButton, observer_titleButton, observer_title, observer_info, observer_infoDetail,
        observer_infoDetailButton;
    Ref<Node> mInnerCave, mInnerHut, mInnerLogCabin, mInnerThatchHouse, mInnerTileRoofedHOuse, mInnerApartment;
    List<Shared<Texture>> m_Sprites, markerlessExplain;
    bool mIsInnerViewMode = false;

    void ControlTitle(int index);
    void ShowTitle();
    void ShowTitle_AutoHide(float time) { run(autoHide(time)); }
    void ShowInfo(bool flag);
    void ShowInfoDetail();
    void Inner();
    void SetShowInnerInit();

private:
    void wake() override { markerlessSetsIndex = false; }
    Ref<Node> cover() const;
    void show(Ref<Node> target, int sprite) const { target->get<Image>()->setSprite(m_Sprites[sprite]); }
    Routine autoHide(float time);

    VQ_EXPOSE(ButtonManager_e132002006, InnerViewButton, observer_titleButton, observer_title, observer_info,
              observer_infoDetail, observer_infoDetailButton, mInnerCave, mInnerHut, mInnerLogCabin, mInnerThatchHouse,
              mInnerTileRoofedHOuse, mInnerApartment, m_Sprites, markerlessExplain, ControlTitle, ShowTitle,
              ShowTitle_AutoHide, ShowInfo, ShowInfoDetail, Inner, SetShowInnerInit)
};

class PlayManager_e132002006 : public PlayManager {
public:
    bool mIsWaitingMode = false;  ///< hides the current house while set

    bool isWaiting() const override { return mIsWaitingMode; }

    VQ_EXPOSE(PlayManager_e132002006, mIsWaitingMode)
};

/// A dwelling's page.
class BrannokTrackableEventHandlerHouse_e132002006 : public BrannokTrackableEventHandler {
public:
    Shared<Texture> m_Sprite;  ///< what `imageText` shows once the page is found

private:
    void OnTrackingFound() override;

    VQ_EXPOSE(BrannokTrackableEventHandlerHouse_e132002006, m_Sprite)
};

/// A dwelling comes forward tilted towards the pupil; the apartment also shrinks.
class TouchCtrl_e132002006 : public TouchCtrl {
public:
    TouchCtrl_e132002006() { minScale = 20; }

private:
    ModelPose poseAtStart(int) const override { return {viewportTr->localScale().x, {-60, 0, 0}, {}}; }
    ModelPose poseOnArrival(int markerIndex) const override {
        return {markerIndex == 6 ? mDefaultScale.x - 60 : viewportTr->localScale().x, {-60, 0, 0}, {}};
    }

    VQ_EXPOSE(TouchCtrl_e132002006)
};

}  // namespace vq::app::e132002006
