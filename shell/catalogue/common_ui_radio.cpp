/*
 * Turns the sort dropdown's option into a grid order, and lets each radio button show its own
 * state.
 */
#include "shell/catalogue/common_ui_radio.h"

namespace vq::app {

void Common_UIRadio::OnSelectItem(String /*itemName*/) {
    // Options past the last order count as Favor.
    const int option = std::min(m_Dropdown[0]->value(), static_cast<int>(GridOrder::Favor));
    // The new option is remembered and compared with the previous one in one step, so choosing the
    // same order again does not regroup the grid.
    if (std::exchange(curIndex, option) == option) return;
    switch (static_cast<GridOrder>(option)) {
        case GridOrder::Used: return _main->SetGroupViewUsed();
        case GridOrder::Date: return _main->SetGroupViewDate();
        case GridOrder::Unit: return _main->SetGroupViewUnit();
        case GridOrder::Title: return _main->SetGroupViewTitle();
        case GridOrder::Favor: return _main->SetGroupViewFavor();
    }
}

void Common_UIRadioItem::start() {
    _group = node().parent()->get<Common_UIRadio>();
    _check = node().find("Background/Checkmark");
    _check->setActive(isOn);
}

void Common_UIRadioItem::SetValue(bool on) {
    isOn = on;
    _check->setActive(on);
    // A checked item cannot be clicked again.
    node().get<Button>()->interactable = !on;
}

}  // namespace vq::app
