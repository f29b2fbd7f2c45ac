#include "frameworks/state_machine/state_machine.h"

namespace vq::app::state_machine {

void PrevAndNewLog::write(const String& previous, const String& next) {
    logInfo("*** [StateMachine] Prev [{0}], New [{1}]", previous, next);
}

void Kelt::NewOnlyLog::write(const String&, const String& next) { logInfo("*** [ ChangeState ] " + next); }

void Quorra::RunnerBase::update() {
    const List<Callback<>> actions = updateActions;
    for (const Callback<>& action : actions) guarded(this, [&] { action(); });
}

}  // namespace vq::app::state_machine
