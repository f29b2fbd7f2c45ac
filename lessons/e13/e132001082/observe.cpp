/*
 * Presents the animal in selectMaker: a narration, a pause, a second narration and then a button
 * that opens the facts, with a third narration that brings up the ways out. Facts and clips are
 * both looked up by selectMaker, so their lists must keep the order of the cards.
 */
#include "lessons/e13/e132001082/observe.h"

namespace vq::app::e132001082 {

// A length alone stays without a label, as in "165~250cm". A weight brings the labels in: alone it
// makes one line, with a length two.
String OBSERVE::Facts::sizeLine() const {
    if (weight.empty()) return length;
    return length.empty() ? "무게:" + weight : "몸길이:" + length + "\n무게:" + weight;
}

void OBSERVE::tell(const String& number, Callback<> then) { narrate(sndName[models().selectMaker] + number, then); }

void OBSERVE::Enter() {
    openPanel(ui().UI_Observe);
    initButton();
    ShowBottomBt(false);
    ShowState(false);
    const auto tellMore = [] { tell("2", [] { show(ui().Bt_Observe_State); }); };
    tell("1", [tellMore] { startTimer(3, tellMore); });
}

void OBSERVE::Exit() {
    // Stops the pause as well as the clip, since either could carry the chain of narrations on
    // into the next state.
    Timer::Instance()->Stop();
    stopNarration();
    unwire(ui().Bt_Observe_First, ui().Bt_Observe_Other, ui().Bt_Observe_State, ui().Bt_Observe_State_Close);
}

void OBSERVE::initButton() {
    leadTo(ui().Bt_Observe_First, ContentStates::MENU);
    leadTo(ui().Bt_Observe_Other, ContentStates::MARKER_ANIMAL);
    ui().Bt_Observe_State->onClick.add([this] {
        hide(ui().Bt_Observe_State);
        ShowState(true);
        tell("3", [this] { ShowBottomBt(true); });
    });
    ui().Bt_Observe_State_Close->onClick.add([this] {
        show(ui().Bt_Observe_State);
        ShowState(false);
    });
}

void OBSERVE::ShowBottomBt(bool isShow) {
    ui().Bt_Observe_First->node().setActive(isShow);
    ui().Bt_Observe_Other->node().setActive(isShow);
}

void OBSERVE::ShowState(bool isShow) {
    const Facts& facts = States[models().selectMaker];
    const List<Ref<Text>>& texts = ui().Tx_Observe_States;
    logInfo("사이즈 : " + facts.sizeLine());
    texts[0]->setText(facts.habitat);
    texts[1]->setText(facts.food);
    texts[2]->setText(facts.sizeLine());
    // The weight is already part of the size line, so its own field stays hidden.
    hide(texts[3]);
    texts[4]->setText(facts.description);
    ui().UI_Observe_State->setActive(isShow);
}

}  // namespace vq::app::e132001082
