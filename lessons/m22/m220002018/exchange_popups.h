#pragma once

#include <functional>

#include "frameworks/marker_kit/basics.h"

namespace vq::app::m220002018 {

using namespace marker_kit;

/// Shows the view of a rising or of a falling exchange rate, and hides both when it is switched off.
class AnumObjectEnable_m22002018 : public Component {
public:
    enum class OBJECT_TYPE { RISE, REDUCE };

    List<Ref<Node>> Exchange_objects;  ///< the rising rate's view, then the falling rate's
    std::function<void(OBJECT_TYPE)> ACTION_ENABLE_OBJECT;

    void EnableRise() {
        if (ACTION_ENABLE_OBJECT) ACTION_ENABLE_OBJECT(OBJECT_TYPE::RISE);
    }
    void EnableReduce() {
        if (ACTION_ENABLE_OBJECT) ACTION_ENABLE_OBJECT(OBJECT_TYPE::REDUCE);
    }
    /// Shows the view of that index and hides the others.
    void EnableObject(int type);
    void AllDisable();
    void SetAction();

private:
    // Built on waking, so that a button pressed before the first frame finds it.
    void wake() override { SetAction(); }
    void onDisable() override { AllDisable(); }

    VQ_EXPOSE(AnumObjectEnable_m22002018, Exchange_objects, EnableRise, EnableReduce, EnableObject, AllDisable,
              SetAction)
};

/// Two timed popup sequences: the traveller's seven popups and the trader's four, one after the other with the last
/// left shown.
class Popup_Enable_TimeController_m220002018 : public Component {
public:
    List<Ref<Node>> traveler_Popup_list, trader_popup_list;
    List<float> traveler_Popup_WaitTim_array{6, 7, 5, 6, 6, 4, 5};
    List<float> trader_Popup_WaitTim_array{7, 5, 8, 5};
    std::function<void()> ACTION_ENABLE_TRAVLER_POPUP, ACTION_ENABLE_TRADER_POPUP, ACTION_DISABLE_TRAVLER_POPUP,
        ACTION_DISABLE_TRADER_POPUP;

    /// Shows popup k alone for duration k, step by step.
    Routine Enable_Popup_List(List<Ref<Node>> popups, List<float> durations);
    /// Shows the popup at that index and hides the rest; beyond the list, hides them all.
    static void EnablePopUP(const List<Ref<Node>>& popups, int index);
    void StopCor() { stopAllRoutines(); }
    void SetAction();

private:
    void wake() override { SetAction(); }

    VQ_EXPOSE(Popup_Enable_TimeController_m220002018, traveler_Popup_list, trader_popup_list,
              traveler_Popup_WaitTim_array, trader_Popup_WaitTim_array, StopCor, SetAction)
};

/// Starts the traveller's or the trader's sequence when its node is shown, and hides its popups when it is hidden.
class Popup_NarrAction_Event_Runner_m220002018 : public Component {
public:
    enum class POPUP_TYPE { TRAVELER, TRADER };

    POPUP_TYPE _POPUP_TYPE = POPUP_TYPE::TRAVELER;
    Ref<Popup_Enable_TimeController_m220002018> popup_action;

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(Popup_NarrAction_Event_Runner_m220002018, _POPUP_TYPE, popup_action)
};

}  // namespace vq::app::m220002018
