/*
 * Runs a descent in numbered steps: an odd step travels through a layer, and the even step after
 * it stands at that layer's foot. MoveIn, MoveNext and GoNext change the number and raise the
 * fade; ShowNext has to follow, as it sets the shaft, navigator, panels and quick buttons by that
 * number and drops the fade. While a travel lasts, update turns its elapsed time into the depth
 * reading and the gauges.
 */
#include "lessons/m21/m210001016/earth_layers.h"

namespace vq::app::m210001016 {

namespace {

struct Travel {
    float from, to;  // km
    float pressure, pressureRate, temperature, temperatureRate;
};

// The odd steps, by layer: crust, mantle, outer core, inner core.
constexpr Travel travels[4] = {
    {0, 35, 0.062f, 0.0024f, 0.06f, 0.002f},
    {35, 2900, 0.09f, 0.00558f, 0.13f, 0.015f},
    {2900, 5100, 0.25f, 0.0227f, 0.56f, 0.0109f},
    {5100, 6400, 0.75f, 0.013f, 0.8f, 0.0092f},
};
// The even steps' fixed gauges, by layer.
constexpr float panelPressure[4] = {0.09f, 0.25f, 0.75f, 0.92f};
constexpr float panelTemperature[4] = {0.13f, 0.56f, 0.8f, 0.92f};
const char* const travelStates[4] = {"Tunnel", "Mantle", "OutCore", "InCore"};

bool isStep(int step) { return step >= 1 && step <= 8; }
// Steps 1 and 2 give layer 0, steps 7 and 8 layer 3. Check isStep first: step 0 would also give 0,
// since -1 / 2 rounds to 0, and step 9 gives 4, past the tables.
int layerOf(int step) { return (step - 1) / 2; }

void showOnly(const Nodes& list, int index) {
    for (int k = 0; k < static_cast<int>(list.size()); ++k) setActiveIfSet(list[k], k == index);
}

}  // namespace

void Manager_m210001016::GotoFirst() {
    stopAllRoutines();
    ChangeUserHeadDefault();
    current_depth = 0;
}

void Manager_m210001016::ChangeUserHeadDefault() {
    UserHead->setLocalPosition(Vec3::zero);
    UserHead->setLocalRotation(Quat::identity);
}

void Manager_m210001016::ChangeUseHeadIn() { UserHead->setLocalEuler(Vec3(90, 0, 0)); }

void Manager_m210001016::MoveIn() {
    Fade->show();
    MountainAnimator->setTrigger("Move");
    ++current_depth;
}

// What every step change hides, before the fade covers the screen.
void Manager_m210001016::leaveStep() {
    // Drops a popup still waiting in showPopupLater, which would otherwise appear over the next
    // step.
    stopAllRoutines();
    hide(GuidePopupGroup, NaviGroup, PopupGroup, PanelUIGroup);
    setAllActive(PanelRockUIs, false);
    Fade->show();
}

void Manager_m210001016::MoveNext() {
    if (is_moving) return;
    navi_moving = false;
    leaveStep();
    ++current_depth;
}

void Manager_m210001016::GoNext(int depth) {
    if (is_moving) return;
    leaveStep();
    current_depth = depth;
}

void Manager_m210001016::FinishInAni() {
    if (is_moving) return;
    setAllActive(NextButtons, false);
    MoveNext();
    // Set only after MoveNext, which returns at once while it is true. Until ShowNext clears it,
    // MoveNext, GoNext and this method do nothing, so one travel's end counts as one step.
    is_moving = true;
}

void Manager_m210001016::ShowNext() {
    const int d = current_depth;
    is_moving = false;
    if (MountainAnimator->node().activeInHierarchy() && MountainAnimator->enabled())
        MountainAnimator->setTrigger("Idle");

    ShowNavigator(d - 1);
    // A next press during the last fade leads past the last step, which has no show events.
    if (ShowEvents.hasIndex(d) && ShowEvents[d]) ShowEvents[d]->RunEvent();
    Fade->hide();
    ShowQuickButton();

    const bool travel = isStep(d) && d % 2 == 1;
    if (travel) navi_passed_time = 0;
    navi_moving = travel;

    InAnimator->setEnabled(true);
    if (isStep(d)) {
        const char* state = travelStates[layerOf(d)];
        // A travel starts the state by its trigger; a panel enters the same state near its end, so
        // the shaft stands at the layer's foot.
        if (travel)
            InAnimator->setTrigger(state);
        else
            InAnimator->playAt(state, 0.99f);
    } else {
        InAnimator->setEnabled(false);
        InAnimator->node().setLocalPosition(Vec3::zero);
    }

    // -1 matches no panel, so the surface and steps past 8 hide them all.
    const int layer = isStep(d) ? layerOf(d) : -1;
    showOnly(Panels, layer);
    const bool panel = Panels.hasIndex(layer);
    PanelUIGroup->setActive(panel);
    if (panel) setAllActive(PanelRockUIs, true);
}

void Manager_m210001016::ShowNavigator(int navi_index) {
    showOnly(NaviPoints, navi_index);
    NaviGroup->show();
}

void Manager_m210001016::ShowQuickButton() {
    if (!isStep(current_depth)) {
        QuickGroup->hide();
        return;
    }
    for (int k = 0; k < static_cast<int>(QuickButtons.size()); ++k)
        setActiveIfSet(QuickButtons[k], k != layerOf(current_depth));
    QuickGroup->show();
}

void Manager_m210001016::ShowGuide(int guide_index) {
    showOnly(GuidePopups, guide_index);
    GuidePopupGroup->show();
}

Routine Manager_m210001016::showPopupLater(int popup_index) {
    co_await seconds(2);
    showOnly(PopupPoints, popup_index);
    PopupGroup->show();
}

void Manager_m210001016::update() {
    if (!navi_moving) return;
    const int d = current_depth;
    if (!isStep(d)) return;
    const int layer = layerOf(d);
    if (d % 2 == 0) {
        Pressure->setFillAmount(panelPressure[layer]);
        Temperature->setFillAmount(panelTemperature[layer]);
        return;
    }
    navi_passed_time += Time::delta();
    const float t = navi_passed_time;
    const Travel& travel = travels[layer];
    // The depth follows the slider: a start of 0 and a delta of 0.17 give 0.51 after 3 s, which is
    // 17.85km in the crust.
    const float h = NaviSliderStartValue[layer] + NaviSliderDelta[layer] * t;
    NaviSliders[layer]->setValue(h);
    NaviDepths[layer]->setText(formatText("{0:F2}km", travel.from + (travel.to - travel.from) * h));
    Pressure->setFillAmount(travel.pressure + travel.pressureRate * t);
    Temperature->setFillAmount(travel.temperature + travel.temperatureRate * t);
}

}  // namespace vq::app::m210001016
