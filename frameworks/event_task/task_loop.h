#pragma once

#include "engine/engine.h"

namespace vq::app::event_task {

/// What both task players share: the class-wide handler table, the loop that plays a list one task at a time and the
/// timed pause it holds on. `Player` says where its list and flags are: `loopHost()` (the component whose routines
/// play the tasks), `loopTasks()`, `loopForcePause()`, `loopPause()`, `loopPauseDelay()` and `loopPausedTime()`.
template <class Player, class Task, int Kinds>
class TaskLoop : public Object {
public:
    using Handler = Routine (Player::*)(Shared<Task>);

protected:
    /// The table is class-wide: the player made last serves every dispatch.
    static void clearHooks() {
        for (Handler& each : table_) each = nullptr;
    }
    template <class Kind>
    static void hook(Kind kind, Handler handler) {
        table_[static_cast<int>(kind)] = handler;
    }
    void serve() { served_ = Ref<Player>(static_cast<Player*>(this)); }
    /// The routine of one task; a kind without a handler ends at once.
    template <class Kind>
    static Routine dispatch(Kind kind, Shared<Task> task) {
        const Handler handler = table_[static_cast<int>(kind)];
        if (!handler || !served_) co_return;
        co_await ((*served_).*handler)(task);
    }

    /// Plays the list on the host's routines, so that stopping those stops it. Before each task it holds while the
    /// forced pause, then the pause, is set; with `usePauseTimer` a pause lasts the pause delay at most.
    Routine playList(bool usePauseTimer) {
        Player& player = self();
        for (int i = 0; i < player.loopTasks().size(); ++i) {
            while (player.loopForcePause()) co_await endOfFrame();
            while (player.loopPause()) {
                if (usePauseTimer) lookAtPause(player.loopPauseDelay());
                co_await endOfFrame();
            }
            player.loopPausedTime() = 0;
            co_await player.loopHost().run(player.GetEvent(player.loopTasks()[i]));
        }
    }

    /// One look of the timed pause: clears the pause once it has lasted longer than `delay` seconds.
    void lookAtPause(float delay) {
        Player& player = self();
        float& pausedTime = player.loopPausedTime();
        if (pausedTime == 0) pausedTime = Time::now();
        if (Time::now() - pausedTime > delay) {
            player.loopPause() = false;
            pausedTime = 0;
        }
    }

private:
    Player& self() { return *static_cast<Player*>(this); }

    static inline Handler table_[Kinds] = {};
    static inline Ref<Player> served_;
};

}  // namespace vq::app::event_task
