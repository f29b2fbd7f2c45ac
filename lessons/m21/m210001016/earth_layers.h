/*
 * Declares the lesson's manager, whose scene follows from one step number that the public methods
 * move and ShowNext puts on view.
 */
#pragma once

#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::m210001016 {

using namespace marker_kit;

/// Down a tunnel through the crust, the mantle, the outer core and the inner core: each layer is travelled through
/// with a depth reading and rising pressure and temperature gauges, then shown on a panel. Quick buttons jump to any
/// layer.
class Manager_m210001016 : public Component {
public:
    static inline Ref<Manager_m210001016> Instance;

    Ref<Node> UserHead, Fade;
    Ref<Animator> MountainAnimator, InAnimator;
    Ref<Image> Pressure, Temperature;
    // Indexed by step, with the surface at 0; a missing or empty entry runs nothing.
    List<Ref<C_Event_Runner_k>> ShowEvents;
    Ref<Node> GuidePopupGroup, NaviGroup, PopupGroup, QuickGroup, PanelUIGroup;
    // Panels and QuickButtons go by layer, 0 to 3, and NaviPoints by step - 1.
    Nodes GuidePopups, NaviPoints, PopupPoints, QuickButtons, Panels, PanelRockUIs, NextButtons;
    List<Ref<Slider>> NaviSliders;
    List<Ref<Text>> NaviDepths;
    // Indexed by layer, like NaviSliders and NaviDepths, without a bounds check: update needs four
    // entries in each. The delta is slider travel per second.
    List<float> NaviSliderStartValue, NaviSliderDelta;

    void GotoFirst();
    void ChangeUserHeadDefault();
    void ChangeUseHeadIn();
    void ChangeUserHeadInTop() {}
    void ChangeUserHeadInBottom() {}
    void MoveIn();
    void MoveNext();
    void GoNext(int depth);
    void FinishInAni();
    void ShowNext();
    void ShowNavigator(int navi_index);
    void ShowQuickButton();
    void ShowGuide(int guide_index);
    void ShowPopup(int popup_index) { run(showPopupLater(popup_index)); }

    // Changes as soon as a step is asked for, so it can run ahead of what is on view until
    // ShowNext.
    int step() const { return current_depth; }
    bool travelling() const { return navi_moving; }

private:
    // 0 is the surface and 1 to 8 the layers; MoveNext can carry it past 8.
    int current_depth = 0;
    float navi_passed_time = 0;
    bool navi_moving = false;
    bool is_moving = false;

    void start() override {
        if (!Instance) Instance = this;
    }
    void onDestroy() override {
        // Only the manager that holds Instance clears it, so a second one going away leaves the
        // first in place.
        if (Instance == Ref<Manager_m210001016>(this)) Instance = {};
    }
    void update() override;
    void leaveStep();
    Routine showPopupLater(int popup_index);

    VQ_EXPOSE(Manager_m210001016, UserHead, Fade, MountainAnimator, InAnimator, Pressure, Temperature, ShowEvents,
              GuidePopupGroup, NaviGroup, PopupGroup, QuickGroup, PanelUIGroup, GuidePopups, NaviPoints, PopupPoints,
              QuickButtons, Panels, PanelRockUIs, NextButtons, NaviSliders, NaviDepths, NaviSliderStartValue,
              NaviSliderDelta, GotoFirst, ChangeUserHeadDefault, ChangeUseHeadIn, ChangeUserHeadInTop,
              ChangeUserHeadInBottom, MoveIn, MoveNext, GoNext, FinishInAni, ShowNext, ShowNavigator, ShowQuickButton,
              ShowGuide, ShowPopup)
};

}  // namespace vq::app::m210001016
