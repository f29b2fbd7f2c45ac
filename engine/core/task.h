#pragma once

#include <memory>
#include <optional>

#include "engine/core/routine.h"

namespace vq {

template <class T = void>
class Task;

namespace detail {

struct TaskState {
    ~TaskState();
    /// Resumes the waiting tasks before it returns.
    void finish();
    void rethrow();

    bool isDone = false;
    bool isObserved = false;
    std::exception_ptr failure;
    std::vector<uint64_t> waiters;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

/// A running task. Frames are listed, so that an abandoned one is freed with its owner.
class TaskFrame {
public:
    struct Waiting {
        TaskFrame* frame;
        Wait wait;
        bool isReady = false;
        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const { frame->resumeAfter(wait); }
        void await_resume() const noexcept {}
    };
    template <class T>
    struct Joining {
        TaskFrame* frame;
        Task<T> task;
        bool await_ready() const { return task.isDone(); }
        void await_suspend(std::coroutine_handle<>) const { task.state_->waiters.push_back(frame->id_); }
        T await_resume() const { return task.awaitedResult(); }
    };
    struct Ending {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            handle.promise().end();
        }
        void await_resume() const noexcept {}
    };

    ~TaskFrame();

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Ending final_suspend() const noexcept { return {}; }
    void unhandled_exception() { state_->failure = std::current_exception(); }

    Waiting await_transform(Wait wait) { return {this, std::move(wait)}; }
    Waiting await_transform(RoutineHandle other) {
        return {this, {.kind = Wait::Kind::Routine, .routine = other}, !other.isRunning()};
    }
    template <class T>
    Joining<T> await_transform(Task<T> task) {
        return {this, std::move(task)};
    }
    template <Pollable Work>
    Waiting await_transform(Work work) {
        return {this, until([work] { return isWorkDone(work); }), isWorkDone(work)};
    }

    static void resume(uint64_t id);
    static void dropOrphans();

protected:
    TaskFrame(Owner owner, std::shared_ptr<TaskState> state);

    std::coroutine_handle<> handle_;
    std::shared_ptr<TaskState> state_;

private:
    void resumeAfter(Wait wait);
    void end();

    Owner owner_;
    uint64_t id_;
};

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { static_cast<TaskResult<T>&>(*state_).value = std::move(value); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() const {}
};

}  // namespace detail

/// Work that starts at once and runs on the main thread, whether or not anybody awaits it. Stopping routines and
/// deactivating objects do not touch it: it belongs to the object whose method it is (a free function's to the
/// current scene) and is dropped with that owner's memory. A failure that nobody awaits is logged.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        template <class... Args>
        promise_type(Args&... args)
            : detail::TaskReturn<T>(detail::ownerOfCall(Owner(), args...), std::make_shared<detail::TaskResult<T>>()) {}

        Task get_return_object() {
            this->handle_ = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state_);
        }
    };

    /// Already done; it has no result.
    Task() = default;

    bool isDone() const { return !state_ || state_->isDone; }

    /// Of a task that is done; throws what it failed with.
    T awaitedResult() const {
        if (state_) state_->rethrow();
        if constexpr (!std::is_void_v<T>) {
            const auto* result = static_cast<detail::TaskResult<T>*>(state_.get());
            if (!result || !result->value) fail("the task has no result");
            return *result->value;
        }
    }

private:
    friend class detail::TaskFrame;
    template <class>
    friend class Completion;
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState> state_;
};

/// A task that code finishes by hand. Copies share it. If nobody does, whoever awaits it silently never goes on.
template <class T = void>
class Completion {
public:
    Task<T> task() const { return Task<T>(state_); }

    /// The waiting tasks go on inside this call. A second call does nothing.
    template <class... Result>
    void complete(Result&&... result) const {
        if (state_->isDone) return;
        const auto state = state_;
        state->value.emplace(std::forward<Result>(result)...);
        state->finish();
    }

private:
    std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

Task<> whenAll(std::vector<Task<>> tasks);

}  // namespace vq

template <class T, class... Parameters>
struct std::coroutine_traits<vq::Task<T>, Parameters...> : vq::detail::CheckedParameters<Parameters...> {
    using promise_type = typename vq::Task<T>::promise_type;
};
