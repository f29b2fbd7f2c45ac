/*
 * Raises events on a repeating timer, or one list per click.
 */
#include "frameworks/marker_kit/events/runners.h"

namespace vq::app::marker_kit {

Routine TimeEventRunner_G::RunEvents() {
    // A runCount of 0 still gives one run.
    if (runCount < 1 || loop) runCount = 1;
    for (int done = 0; loop || done < runCount; ++done) {
        co_await seconds(timer);
        events();
    }
}

void CountEventRunner_G::OnClick() {
    // After the last list, clicks do nothing until CountReset().
    if (Count >= Events.size() || !checkIndex(Events, Count, *this)) return;
    Events[Count]();
    ++Count;
    if (loop && Count >= Events.size()) Count = 0;
}

}  // namespace vq::app::marker_kit
