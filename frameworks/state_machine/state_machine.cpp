#include "frameworks/state_machine/state_machine.h"

#include <algorithm>
#include <array>

namespace vq::app::state_machine {

void PrevAndNewLog::write(const String& previous, const String& next) {
    logInfo("*** [StateMachine] Prev [{0}], New [{1}]", previous, next);
}

void Kelt::NewOnlyLog::write(const String&, const String& next) { logInfo("*** [ ChangeState ] " + next); }

// The walk goes over copies of the actions there were as it began, which outlive a runner that an action destroys; a
// scene's few are copied into place, with no list made at each frame.
void Quorra::RunnerBase::update() {
    constexpr int few = 4;
    const int count = updateActions.size();
    if (count > few) {
        const List<Callback<>> actions = updateActions;
        for (const Callback<>& action : actions) guarded(this, [&] { action(); });
        return;
    }
    std::array<Callback<>, few> actions;
    std::copy_n(updateActions.begin(), count, actions.begin());
    for (int i = 0; i < count; ++i) guarded(this, [&] { actions[i](); });
}

}  // namespace vq::app::state_machine
