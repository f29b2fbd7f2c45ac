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

void ExitController::leave() {
    if (wasLaunchedFromCatalogue()) {
        ArTransition::fullScreen = true;
        if (const Ref<ArTransition> transition = findComponent<ArTransition>()) transition->play(false);
    }
    leaveLesson();
}

}  // namespace vq::app::state_lesson
