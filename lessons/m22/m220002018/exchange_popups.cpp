/*
 * Switches between two views by index and plays popup sequences on a timer. SetAction fills the
 * std::function members, and the other code starts and ends things by calling those, so it has to
 * run first. The runner component turns its own enabling and disabling into such calls, choosing
 * the pair by its popup type.
 */
#include "lessons/m22/m220002018/exchange_popups.h"

namespace vq::app::m220002018 {

void AnumObjectEnable_m22002018::SetAction() {
    ACTION_ENABLE_OBJECT = [this](OBJECT_TYPE type) {
        if (type == OBJECT_TYPE::RISE) EnableObject(0);
        if (type == OBJECT_TYPE::REDUCE) EnableObject(1);
    };
}

// An index outside the list matches no entry and so hides all the views.
void AnumObjectEnable_m22002018::EnableObject(int type) {
    for (int i = 0; i < Exchange_objects.size(); ++i) setActiveIfSet(Exchange_objects[i], i == type);
}

void AnumObjectEnable_m22002018::AllDisable() {
    for (Ref<Node> view : Exchange_objects) {
        if (view && view->active()) view->hide();
    }
}

void Popup_Enable_TimeController_m220002018::SetAction() {
    ACTION_ENABLE_TRAVLER_POPUP = [this] { run(Enable_Popup_List(traveler_Popup_list, traveler_Popup_WaitTim_array)); };
    ACTION_ENABLE_TRADER_POPUP = [this] { run(Enable_Popup_List(trader_popup_list, trader_Popup_WaitTim_array)); };
    ACTION_DISABLE_TRAVLER_POPUP = [this] { setAllActive(traveler_Popup_list, false); };
    ACTION_DISABLE_TRADER_POPUP = [this] { setAllActive(trader_popup_list, false); };
}

// Both lists are taken by value, because the coroutine runs on after its caller has returned. The
// durations set the number of steps: with 6, 7, 5 the popups change at 6 s and 13 s, and the third
// stays after 18 s.
Routine Popup_Enable_TimeController_m220002018::Enable_Popup_List(List<Ref<Node>> popups, List<float> durations) {
    for (int k = 0; k < durations.size(); ++k) {
        EnablePopUP(popups, k);
        co_await seconds(durations[k]);
    }
}

void Popup_Enable_TimeController_m220002018::EnablePopUP(const List<Ref<Node>>& popups, int index) {
    for (int i = 0; i < popups.size(); ++i) {
        if (!popups[i]) continue;
        // A popup listed twice counts at its first place.
        int first = i;
        // With A, B, A and index 0, the third entry would otherwise hide the A that the first had
        // just shown. For index 2 the list shows nothing, since A counts as 0.
        for (int j = 0; j < i; ++j) {
            if (popups[j] == popups[i]) {
                first = j;
                break;
            }
        }
        popups[i]->setActive(first == index);
    }
}

namespace {

// Calling an empty std::function throws, and the runner may be enabled before SetAction has filled
// them.
void callIfBuilt(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void Popup_NarrAction_Event_Runner_m220002018::onEnable() {
    if (!popup_action) return;
    if (_POPUP_TYPE == POPUP_TYPE::TRAVELER) callIfBuilt(popup_action->ACTION_ENABLE_TRAVLER_POPUP);
    if (_POPUP_TYPE == POPUP_TYPE::TRADER) callIfBuilt(popup_action->ACTION_ENABLE_TRADER_POPUP);
}

void Popup_NarrAction_Event_Runner_m220002018::onDisable() {
    if (!popup_action) return;
    if (_POPUP_TYPE == POPUP_TYPE::TRAVELER) callIfBuilt(popup_action->ACTION_DISABLE_TRAVLER_POPUP);
    if (_POPUP_TYPE == POPUP_TYPE::TRADER) callIfBuilt(popup_action->ACTION_DISABLE_TRADER_POPUP);
}

}  // namespace vq::app::m220002018
