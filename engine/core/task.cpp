/*
 * Keeps every live task frame in a map under a number that is not reused, so a waiter holds an id
 * rather than a pointer. Resuming an id whose frame is gone, or whose owner no longer exists, does
 * nothing. A task that ends frees its frame, then wakes its waiters through that same lookup.
 */
#include "engine/core/task.h"

#include <map>

namespace vq {
namespace detail {
namespace {

std::map<uint64_t, TaskFrame*>& frames() {
    static auto* byId = new std::map<uint64_t, TaskFrame*>;
    return *byId;
}

uint64_t lastId = 0;

Routine resumeTaskAfter(Wait wait, uint64_t id) {
    co_await wait;
    TaskFrame::resume(id);
}

}  // namespace

TaskState::~TaskState() {
    if (failure && !isObserved) guarded(nullptr, [&] { std::rethrow_exception(failure); });
}

void TaskState::finish() {
    isDone = true;
    // The list is emptied before anyone resumes, so the loop walks its own copy whatever the
    // waiters do.
    for (const uint64_t id : std::exchange(waiters, {})) TaskFrame::resume(id);
}

void TaskState::rethrow() {
    isObserved = true;
    if (failure) std::rethrow_exception(failure);
}

TaskFrame::TaskFrame(Owner owner, std::shared_ptr<TaskState> state)
    : state_(std::move(state)), owner_(owner), id_(++lastId) {
    frames()[id_] = this;
}

TaskFrame::~TaskFrame() { frames().erase(id_); }

void TaskFrame::resumeAfter(Wait wait) { Routines::start(resumeTaskAfter(std::move(wait), id_), owner_); }

void TaskFrame::end() {
    // Destroying the handle frees this very object, so everything used afterwards must be a local
    // copy.
    const std::shared_ptr<TaskState> state = state_;
    const Owner owner = owner_;
    handle_.destroy();
    state->finish();
    // With no handle left nobody can await the failure, and here the log can still name the owner.
    if (state->failure && !state->isObserved && state.use_count() == 1)
        guarded(owner.object(), [&] { state->rethrow(); });
}

void TaskFrame::resume(uint64_t id) {
    const auto found = frames().find(id);
    if (found != frames().end() && found->second->owner_.exists()) found->second->handle_.resume();
}

void TaskFrame::dropOrphans() {
    // Each destroyed frame erases its own map entry, which would break a loop over the map.
    std::vector<std::coroutine_handle<>> orphans;
    for (const auto& [id, frame] : frames()) {
        if (!frame->owner_.exists()) orphans.push_back(frame->handle_);
    }
    for (const auto orphan : orphans) orphan.destroy();
}

}  // namespace detail

Task<> whenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task;
}

}  // namespace vq
