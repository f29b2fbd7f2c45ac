/*
 * Runs the two exercises on the scale's parts: opening a panel for each part, then matching names
 * to slots. Opening the last closed panel leads to Step_Example_Name, and filling the last slot
 * leads to Step_Spring_Set. The selection is kept in the Click flag of each button's ClickHendler,
 * while isNamed records the finished matches.
 */
#include "lessons/e10/e100001092/ui_canvas.h"

namespace vq::app::e100001092 {

namespace {

// Returns a reference, so callers both read the flag and assign to it.
bool& isSelected(Ref<Button> button) { return button->node().get<ClickHendler>()->Click; }
Ref<Text> labelOf(Ref<Button> button) { return button->node().child(0)->get<Text>(); }
void highlight(Ref<Button> button) { button->node().get<Image>()->color = Color::green; }
void restoreColor(Ref<Button> button) {
    button->node().get<Image>()->color = button->node().get<ClickHendler>()->ObjColor;
}

void deselect(Ref<Button> button) {
    restoreColor(button);
    isSelected(button) = false;
}

}  // namespace

// The part buttons are locked first. Opening a panel keeps them locked for one second, while
// closing one releases them at once.
void UI_Canvas::Btn_Spring_OnClickEvent(Ref<Node> obj) {
    BtnPartInteractbleOff();
    playClick();
    logInfo(obj->name());
    obj->setActive(!obj->active());
    if (obj->active()) {
        startTimer(1, {this, &UI_Canvas::BtnPartInteractbleOn});
    } else {
        BtnPartInteractbleOn();
    }
}

void UI_Canvas::BtnPartInteractbleOn() {
    // With five of six panels open the buttons come back. With the sixth they stay disabled, and
    // the next step follows two seconds later.
    if (!partPanels_.all([](Ref<Node> panel) { return panel->active(); })) return enable(partButtons_);
    startTimer(2, [this] {
        hide(partPanels_);
        goToStep(SpringStep::Step_Example_Name);
    });
}

void UI_Canvas::selectName(int index) {
    const Ref<Button> name = matches_[index].name;
    if (!name->interactable) return;
    playClick();
    highlight(name);
    for (const Match& other : matches_) {
        if (other.name != name) deselect(other.name);
    }
    // A matched name is disabled, so after the first match this no longer holds. Enabling the
    // slots again would also revive those already filled.
    if (matches_.all([](const Match& match) { return match.name->interactable; })) BtnPartOn();
}

void UI_Canvas::trySlot(int index) {
    Match& match = matches_[index];
    isSelected(match.slot) = true;
    if (!matches_.any([](const Match& each) { return isSelected(each.name); })) return;
    playClick();
    highlight(match.slot);
    // Name and slot belong together when they share an index in matches_. A wrong pair drops the
    // whole selection, but keeps earlier matches.
    if (!isSelected(match.name)) {
        BtnPartReSet();
        return narrate("Sound_NA_Des_Spring6");
    }

    playEffect("Sound_EF_Success");
    labelOf(match.slot)->setText(labelOf(match.name)->text());
    match.isNamed = true;
    restoreColor(match.slot);
    restoreColor(match.name);
    for (const Match& other : matches_) {
        if (other.name != match.name) isSelected(other.name) = false;
    }
    disable(match.name, match.slot);
    // After two of three matches the pupil is told to go on; the third ends the exercise once the
    // praise has been spoken.
    if (matches_.all([](const Match& each) { return each.isNamed; })) {
        show(UI_Excellent_Img);
        narrate("Sound_NA_Des_Spring7", [this] {
            goToStep(SpringStep::Step_Spring_Set);
            hide(UI_Excellent_Img);
        });
    } else {
        narrate("Sound_NA_Des_Spring5");
    }
    hide(match.name);
}

void UI_Canvas::BtnPartReSet() {
    for (const Match& match : matches_) {
        deselect(match.slot);
        deselect(match.name);
    }
}

void UI_Canvas::clearSlots() {
    for (const Match& match : matches_) labelOf(match.slot)->setText("");
}

}  // namespace vq::app::e100001092
