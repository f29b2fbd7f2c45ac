#pragma once

#include <coroutine>

#include "engine/core/wait.h"

namespace vq {

/// A sequence that waits between its steps. It is a lazy value: nothing runs until a component's `run` gets it, or
/// another routine awaits it. It can await a Wait, a Routine, a RoutineHandle, a Task, and anything with `isDone()`.
class [[nodiscard("a routine does nothing until it is run or awaited")]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False when empty or ended.
    explicit operator bool() const;

    /// Runs to the next wait, whatever it was waiting for; false at the end. A fault passes to the caller.
    /// With `halt`, goes no further than the next wait or nested routine once that flag is set.
    bool step(const bool* halt = nullptr);
    /// What the last step stopped at.
    const Wait& currentWait() const;
    /// False once the memory of an object whose method it is, or is inside, is gone.
    bool ownersExist() const;

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    struct Pause {
        bool isReady = false;
        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    struct Nested : Pause {
        promise_type* parent;
        void await_resume() const;
    };
    template <class Work>
    struct Polled : Pause {
        Work work;
        auto await_resume() const {
            if constexpr (requires { work.awaitedResult(); }) return work.awaitedResult();
        }
    };

    template <class... Args>
    promise_type(Args&... args) : promise_type(Tag{}, detail::ownerOfCall(Owner::application(), args...)) {}
    ~promise_type();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception();

    Pause await_transform(const Wait& next);
    Pause await_transform(RoutineHandle other);
    Nested await_transform(Routine&& nested);
    /// A stored routine is used up by this.
    Nested await_transform(Routine& nested) { return await_transform(std::move(nested)); }
    template <detail::Pollable Work>
    Polled<Work> await_transform(Work work) {
        if (detail::isWorkDone(work)) return {{true}, work};
        return {await_transform(until([work] { return detail::isWorkDone(work); })), work};
    }

    Owner owner;
    Wait wait;
    Routine child;
    std::exception_ptr failure;

private:
    struct Tag {};
    promise_type(Tag, Owner owner);
};

/// Runs routines. Components start and stop theirs through `run` and `stop`.
struct Routines {
    /// Runs it at once to its first wait. It ends with its owner's memory, or when the routines of `runner` are
    /// stopped.
    static RoutineHandle start(Routine routine, Owner owner, const Object* runner = nullptr, StringView name = {});
    static void stopAll(const Object& runner);
    static void stopNamed(const Object& runner, StringView name);
    static int runningCount();

    /// The frame loop's three passes.
    static void resumeAfterUpdate();
    static void resumeAfterPhysics();
    static void resumeAtEndOfFrame();
    static void dropOrphans();
};

}  // namespace vq

template <class... Parameters>
struct std::coroutine_traits<vq::Routine, Parameters...> : vq::detail::CheckedParameters<Parameters...> {
    using promise_type = vq::Routine::promise_type;
};
