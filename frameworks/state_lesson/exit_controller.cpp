/*
 * Looks up two marker nodes by name on waking and picks the way out by which of them it found.
 * `ApplicationExit` logs both and hands over to `leave`.
 */
#include "frameworks/state_lesson/exit_controller.h"

#include "common/return_rule.h"

namespace vq::app::state_lesson {

void ExitController::InitExit() {
    _checkObj_OnHollinPlay = findNode("OnHollinPlay");
    _checkObj_OnKessaPlay = findNode("OnKessaPlay");
}

void ExitController::ApplicationExit() {
    const auto textOf = [](Ref<Node> marker) { return marker ? marker->name() : String(); };
    logInfo("*** [Exit] OnHollinPlay : " + textOf(_checkObj_OnHollinPlay));
    logInfo("*** [Exit] OnKessaPlay : " + textOf(_checkObj_OnKessaPlay));
    leave();
}

// With both markers present, or neither, this is false; only the Kessa marker alone counts.
bool ExitController::wasLaunchedFromCatalogue() const { return !_checkObj_OnHollinPlay && _checkObj_OnKessaPlay; }

void ExitController::leave() {
    const bool toCatalogue = wasLaunchedFromCatalogue();
    if (toCatalogue) {
        // Set before the transition plays, and also when the scene has none.
        ArTransition::fullScreen = true;
        if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    }
    leaveLesson(toCatalogue);
}

}  // namespace vq::app::state_lesson
