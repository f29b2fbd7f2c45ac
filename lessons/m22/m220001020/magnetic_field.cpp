/*
 * Runs a marker-tracked lesson with two views: a setting page, where an apparatus is switched on
 * and a compass added, and a field view with swipe rotation and three strengths. The tracked
 * marker's index picks the matching entry from parallel lists of groups, colliders and guides, so
 * handlers look it up afresh on each call. ClickMagnetic leaves the setting page, FinishEnlarge
 * builds the field view, and GoPrev undoes it. The flags is_switch_on, is_reverse and
 * is_active_compass carry state between handlers, and is_setting_page decides what a reversal
 * does.
 */
#include "lessons/m22/m220001020/magnetic_field.h"

namespace vq::app::m220001020 {

namespace {

void stopSound(const Ref<AudioSource>& source) {
    if (source) source->stop();
}

void playSound(const Ref<AudioSource>& source) {
    if (source) source->play();
}

}  // namespace

// Yields -1 when there is no marker manager, so callers test the result with hasIndex before
// indexing a list.
int Manager_m220001020::tracked() {
    const Ref<MultiTargetManager_O> markers = MultiTargetManager_O::Instance();
    return markers ? markers->CurrentIndex() : -1;
}

// An index outside the list, an empty entry and a node without an animator all give an empty Ref,
// so callers need just one test.
Ref<Animator> Manager_m220001020::animatorOf(const List<Ref<Node>>& groups, int index) {
    return groups.hasIndex(index) && groups[index] ? groups[index]->get<Animator>() : Ref<Animator>();
}

void Manager_m220001020::relayout() {
    if (ButtonGrid) ButtonGrid->rebuild();
}

void Manager_m220001020::setStrengthButtons(bool enabled) {
    if (StrengthPlusButtonCollider) StrengthPlusButtonCollider->setInteractable(enabled);
    if (StrengthMinusButtonCollider) StrengthMinusButtonCollider->setInteractable(enabled);
}

void Manager_m220001020::setButtonColliders(bool enabled) {
    for (const Ref<Node>& button : {MagneticButton, ReverseButton}) {
        if (!button) continue;
        if (const Ref<Selectable> control = button->get<Selectable>()) control->setInteractable(enabled);
    }
}

void Manager_m220001020::Init() {
    // A settle() still waiting from before the reset would otherwise wake later and clear
    // is_switch_changing in the middle of a new switch-on.
    stopAllRoutines();
    is_setting_page = true;
    is_switch_on = is_active_compass = is_reverse = is_switch_changing = false;
    // InitEvents sets the number of passes; the other lists may be shorter, hence the hasIndex
    // tests. Each main group is hidden before its event is clicked, so whatever the click shows is
    // not hidden again here.
    for (int k = 0; k < InitEvents.size(); ++k) {
        if (MainGroups.hasIndex(k)) setActiveIfSet(MainGroups[k], false);
        if (InitEvents[k]) InitEvents[k]->OnClick();
        if (SwipeColliders.hasIndex(k)) setActiveIfSet(SwipeColliders[k], false);
        if (MarkerFrees.hasIndex(k) && MarkerFrees[k]) MarkerFrees[k]->LostPosition = Vec3();
    }
    for (Ref<C_RotateModel> model : RotateModels) {
        if (model) model->InitValue();
    }
    if (Swipe) Swipe->node().hide();
}

void Manager_m220001020::Clear() {
    setActiveIfSet(StrengthGroup, false);
    setAllActive(Guides, false);
}

// Only switching on locks out further clicks, until settle() releases the lock. Switching off can
// be interrupted at once, and stopping the routines also cancels a compass sound still pending
// from the last switch-on.
void Manager_m220001020::ClickSwitch() {
    if (is_switch_changing) return;
    stopAllRoutines();
    stopSound(SwitchSound);
    stopSound(CompassSound);
    stopSound(LightSound);
    if (!is_switch_on) is_switch_changing = true;
    is_switch_on = !is_switch_on;
    String trigger;
    if (is_switch_on) {
        playSound(SwitchSound);
        trigger = is_reverse ? "On_Reverse" : "On";
    } else {
        trigger = is_reverse ? "Idle_Reverse" : "Idle";
        // ShowCompass and settle() show this button only while the switch is on, so it goes away
        // with the power.
        if (is_active_compass) {
            setActiveIfSet(MagneticButton, false);
            relayout();
        }
    }
    // With no marker tracked there is no apparatus to switch.
    if (const Ref<Animator> animator = animatorOf(MainGroups, tracked())) animator->setTrigger(trigger);
    run("Settle", settle());
}

// Runs after both directions of the switch, but the sounds and buttons depend on is_switch_on as
// it stands after the wait. The compass sound comes last, a further CompassChangeTime after the
// buttons appear.
Routine Manager_m220001020::settle() {
    co_await seconds(0.67f);
    is_switch_changing = false;
    if (is_switch_on) playSound(LightSound);
    if (is_switch_on && is_active_compass) {
        setActiveIfSet(MagneticButton, true);
        setActiveIfSet(ReverseButton, true);
        setButtonColliders(true);
        relayout();
        co_await seconds(CompassChangeTime);
        playSound(CompassSound);
    }
}

void Manager_m220001020::ShowCompass() {
    const int i = tracked();
    if (!CompassGroups.hasIndex(i)) return;
    // Recorded even while the switch is off, so that settle() can bring up the buttons at the next
    // switch-on.
    is_active_compass = true;
    setActiveIfSet(CompassGroups[i], true);
    if (i == 1) setActiveIfSet(Compass1Added, true);
    if (is_switch_on) {
        setActiveIfSet(MagneticButton, true);
        setActiveIfSet(ReverseButton, true);
        relayout();
    }
}

void Manager_m220001020::ClickMagnetic() {
    // Its button stays in the row over the field view; pressed there it would enlarge the hidden apparatus, which then
    // opened the field view again on the way back.
    if (!is_setting_page) return;
    is_setting_page = false;
    if (ButtonGrid) ButtonGrid->node().hide();
    if (const Ref<Animator> animator = animatorOf(MainGroups, tracked())) animator->setTrigger("Enlarge");
}

void Manager_m220001020::FinishEnlarge() {
    // ClickMagnetic hid the grid. It is shown before the marker check below, so losing the marker
    // during the enlargement does not leave the buttons hidden.
    if (ButtonGrid) ButtonGrid->node().show();
    ShowMagnetic();
    setActiveIfSet(StrengthGroup, true);
    ResetWheel();
    const int i = tracked();
    if (!MainGroups.hasIndex(i)) return;  // no marker tracked: no field view to turn
    if (Guides.hasIndex(i)) setActiveIfSet(Guides[i], true);
    if (SwipeColliders.hasIndex(i) && SwipeColliders[i]) {
        if (Swipe) Swipe->SetTarget(SwipeColliders[i]);
        SwipeColliders[i]->show();
    }
    if (Swipe) Swipe->node().show();
    if (MarkerFrees.hasIndex(i) && MarkerFrees[i]) MarkerFrees[i]->LostPosition = Vec3(0, -1.5f, 0);
}

// Shows exactly one of the two field groups for the marker: with index 0 and is_reverse true,
// MagneticGroups[0] is hidden and MagneticReverseGroups[0] shown. The swipe control is then
// pointed at the visible group's model, which starts from its initial rotation.
void Manager_m220001020::ShowMagnetic() {
    const int i = tracked();
    if (!MainGroups.hasIndex(i) || !MagneticGroups.hasIndex(i) || !MagneticReverseGroups.hasIndex(i)) return;
    setActiveIfSet(MainGroups[i], false);
    const Ref<Node> shown = is_reverse ? MagneticReverseGroups[i] : MagneticGroups[i];
    setActiveIfSet(MagneticGroups[i], !is_reverse);
    setActiveIfSet(MagneticReverseGroups[i], is_reverse);
    if (Swipe && shown) {
        Swipe->SetRotateModel(shown->get<C_RotateModel>());
        if (Swipe->RotateModel) Swipe->RotateModel->InitValue();
    }
}

void Manager_m220001020::ResetWheel() {
    // Strength 1 pairs with the first wheel angle; both are set together so the number and the
    // wheel agree.
    current_strength = 1;
    ChangeWheel(wheelangles[0]);
}

void Manager_m220001020::ReverseMagnetic() {
    const int i = tracked();
    if (!MagneticGroups.hasIndex(i)) return;
    is_reverse = !is_reverse;
    if (!is_setting_page) {
        // In the field view the groups are swapped straight away, and strength starts again at 1
        // for the newly shown one.
        ShowMagnetic();
        ResetWheel();
        if (Swipe && Swipe->RotateModel) Swipe->RotateModel->InitValue();
    } else if (!is_switch_on) {
        if (const Ref<Animator> animator = animatorOf(MainGroups, i)) {
            animator->setTrigger(is_reverse ? "Idle_Reverse" : "Idle");
        }
    } else {
        // ClickSwitch inverts the flag, so clearing it first makes the call end switched on,
        // replaying the switch-on with the trigger for the new direction. The colliders stay
        // disabled until settle() enables them again, which it does when the compass is active.
        is_switch_on = false;
        setButtonColliders(false);
        ClickSwitch();
    }
}

void Manager_m220001020::GoPrev() {
    const int i = tracked();
    if (!MagneticGroups.hasIndex(i)) return;
    if (MarkerFrees.hasIndex(i) && MarkerFrees[i]) MarkerFrees[i]->LostPosition = Vec3();
    if (Swipe) {
        if (Swipe->RotateModel) Swipe->RotateModel->InitValue();
        Swipe->node().hide();
    }
    if (SwipeColliders.hasIndex(i)) setActiveIfSet(SwipeColliders[i], false);
    setActiveIfSet(StrengthGroup, false);
    setActiveIfSet(MagneticGroups[i], false);
    if (MagneticReverseGroups.hasIndex(i)) setActiveIfSet(MagneticReverseGroups[i], false);
    if (Guides.hasIndex(i)) setActiveIfSet(Guides[i], false);
    if (MainGroups.hasIndex(i) && MainGroups[i]) {
        // ShowMagnetic hid this group, so it is shown before its animator is told to play. The
        // state follows is_reverse because the direction may have changed in the field view.
        MainGroups[i]->show();
        if (const Ref<Animator> animator = MainGroups[i]->get<Animator>()) {
            animator->playAt(is_reverse ? "On_Reverse" : "On", 1);
        }
    }
    is_setting_page = true;
}

void Manager_m220001020::ClickStrengthPlus() {
    logInfo("strength {0}", current_strength);
    // Strength stays within 1 to 3: from 1, two clicks give 2 and then 3, and a third is ignored.
    if (current_strength != 1 && current_strength != 2) return;
    ++current_strength;
    ChangeStrength();
}

void Manager_m220001020::ClickStrengthMinus() {
    if (current_strength != 2 && current_strength != 3) return;
    --current_strength;
    ChangeStrength();
}

void Manager_m220001020::ChangeStrength() {
    // Disabled first so that another click cannot change the strength while the animator is
    // responding; when a trigger is sent, this method leaves them disabled.
    setStrengthButtons(false);
    const int i = tracked();
    const Ref<Animator> animator = animatorOf(is_reverse ? MagneticReverseGroups : MagneticGroups, i);
    if (!animator) {
        setStrengthButtons(true);  // nothing will end an animation
        return;
    }
    // The trigger's name is the strength itself, so going from 1 to 2 fires "2".
    animator->setTrigger(toText(current_strength));
}

}  // namespace vq::app::m220001020
