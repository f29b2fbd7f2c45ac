/*
 * Drives an electroscope lesson in which slider movement and stick contact are handled separately.
 * The manager keeps the chosen electrode and stick indices, and each slider value moves the stick
 * node, feeds the current animator and picks at most one state popup. The electrode reacts to
 * trigger colliders instead: it looks up the touching stick's State, fires an animator trigger,
 * shows a status popup and plays its sound through the manager's singleton. State numbers are
 * shared by convention, with -1 meaning nothing is shown.
 */
#include "lessons/m22/m220001019/electroscope.h"

namespace vq::app::m220001019 {

void Manager_m220001019::Init() {
    current_state = 0;
    if (!ElectrodeButtonEvents.empty() && ElectrodeButtonEvents[0]) ElectrodeButtonEvents[0]->OnClick();
}

// The index is stored first, so whatever the default stick's click runs already sees the new
// electrode; the closing SetState(-1) then hides any popup left over.
void Manager_m220001019::SetElectrode(int e_index) {
    current_e_index = e_index;
    InitStick();
    SetState(-1);
}

Ref<Animator> Manager_m220001019::currentAnimator() const {
    return ElectrodeAnimators.hasIndex(current_e_index) ? ElectrodeAnimators[current_e_index] : Ref<Animator>();
}

void Manager_m220001019::SetStick(int stick_index) {
    if (const Ref<Animator> animator = currentAnimator()) {
        // Both stick parameters are cleared, whichever stick was chosen before; entry 0 is unused.
        for (int name = 1; name <= 2 && name < ElectrodeAniFloatNames.size(); ++name) {
            animator->setFloat(ElectrodeAniFloatNames[name], 0);
        }
    }
    current_s_index = stick_index;
    if (StickMoveSlider) StickMoveSlider->setValue(0);
}

// Maps electrode, stick and distance to a popup index. With electrode 1 and stick 2, a value of
// 0.5 gives 2, while 0.8 or more gives -1.
int Manager_m220001019::stateFor(float value) const {
    const bool near = value < 0.8f;
    switch (current_e_index) {
        case 0: return 0;
        case 1: return current_s_index == 1 ? 1 : current_s_index == 2 ? (near ? 2 : -1) : 0;
        case 2: return current_s_index == 1 ? (near ? 2 : -1) : current_s_index == 2 ? 1 : 0;
        default: return -1;
    }
}

void Manager_m220001019::MoveForSlider(float value) {
    if (StickMoveTr) {
        StickMoveTr->setLocalPosition(Vec3(StickScrollkDefaultPos.x + StickMoveDelta * value, StickScrollkDefaultPos.y,
                                           StickScrollkDefaultPos.z));
    }
    if ((current_s_index == 1 || current_s_index == 2) && ElectrodeAniFloatNames.hasIndex(current_s_index)) {
        if (const Ref<Animator> animator = currentAnimator()) {
            animator->setFloat(ElectrodeAniFloatNames[current_s_index], value);
            logInfo("{0} {1}", ElectrodeAniFloatNames[current_s_index], value);
        }
    }
    logInfo("slider_value {0} value {1}", slider_value, value);
    // slider_value is the position of the last sound, not the latest value: from 0, a move to 0.1
    // is silent, and 0.2 plays and becomes the new reference.
    if (std::abs(value - slider_value) > 0.18f) {
        slider_value = value;
        if (ScrollSound) ScrollSound->play();
    }
    SetState(value < ShowPopupMinValue ? -1 : stateFor(value));
}

// Since -1 matches no index, it hides every popup.
void Manager_m220001019::SetState(int state) {
    current_state = state;
    for (int i = 0; i < StatePopups.size(); ++i) {
        const Ref<Event_Runner_Time_O> popup = StatePopups[i];
        if (!popup) continue;
        if (i == state) {
            popup->node().show();
        } else {
            popup->stopAllRoutines();
            popup->node().hide();
        }
    }
}

void Electrode_m220001019::Init() {
    is_enter = false;
    if (AniController) AniController->setTrigger(OnTrigger);
    ShowStatusPopup(0);
}

void Electrode_m220001019::ShowStatusPopup(int status) {
    setActiveIfSet(PopupNoChange, status == 1);
    setActiveIfSet(PopupWiden, status == 2);
    setActiveIfSet(PopupClosed, status == 3);
}

void Electrode_m220001019::PlaySound(int sound) {
    const Ref<Manager_m220001019> manager = Manager_m220001019::Instance();
    if (!manager) return;
    if (sound == 0) manager->PlayWidenSound();
    if (sound == 1) manager->PlayClosedSound();
}

void Electrode_m220001019::TriggerEventEnter(Ref<MetalStick_m220001019> metal) {
    // is_enter holds off further touches until an exit clears it.
    if (is_enter || !metal) return;
    logInfo("TriggerEventEnter {0}", metal->State);
    const auto touch = [&](const String& trigger, int status, int sound) {
        is_enter = true;
        if (AniController) AniController->setTrigger(trigger);
        ShowStatusPopup(status);
        PlaySound(sound);
    };
    switch (metal->State) {
        case 2: touch(MinusOnTrigger, MinusStatus, MinusOnSound); break;
        case 1: touch(PlusOnTrigger, PlusStatus, PlusOnSound); break;
        case 0:
            is_enter = true;
            ShowStatusPopup(NothingStatus);
            break;
        // A hidden stick (-1) leaves is_enter false, so a later touch still counts.
        default: break;
    }
}

// The release follows the animator's present state on layer 0, not the stick; in any other state
// no off trigger fires, yet the popup and is_enter are still reset.
void Electrode_m220001019::TriggerEventExit(Ref<MetalStick_m220001019> /*metal*/) {
    if (AniController) {
        const AnimatorState state = AniController->state(0);
        if (state.isName("Plus")) {
            AniController->setTrigger(PlusOffTrigger);
            PlaySound(PlusOffSound);
        } else if (state.isName("Minus")) {
            AniController->setTrigger(MinusOffTrigger);
            PlaySound(MinusOffSound);
        }
    }
    logInfo("TriggerEventExit");
    ShowStatusPopup(0);
    is_enter = false;
}

void Electrode_m220001019::onTriggerEnter(Ref<Collider> other) {
    if (const auto metal = other->node().getInParent<MetalStick_m220001019>()) TriggerEventEnter(metal);
}

void Electrode_m220001019::onTriggerExit(Ref<Collider> other) {
    if (const auto metal = other->node().getInParent<MetalStick_m220001019>()) TriggerEventExit(metal);
}

void MetalStick_m220001019::Init() {
    SetState(-1);
    node().setLocalPosition(InitPosition);
}

void MetalStick_m220001019::SetState(int state) {
    // An inactive stick keeps its old State.
    if (!node().active()) return;
    State = state;
    setActiveIfSet(MetalStickGroup, state >= 0 && state <= 2);
    setActiveIfSet(PlusGroup, state == 1);
    setActiveIfSet(MinusGroup, state == 2);
}

void MetalStick_m220001019::MoveForSlider(float value) {
    // Offsets start from InitPosition, so repeated calls don't accumulate.
    node().setLocalPosition(InitPosition + node().right() * MoveDelta * value);
}

}  // namespace vq::app::m220001019
