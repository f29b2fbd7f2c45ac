#pragma once

#include "engine/core/callback.h"

namespace vq {

/// Names a started routine. Awaiting it goes on as soon as that routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(uint64_t id) : id_(id) {}

    bool isRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void stop() const;
    /// Whether it ever named a routine, ended or not.
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

/// What a routine or a task waits for. A wait is a plain value and may be used again.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until, Routine };

    Kind kind = Kind::Frame;
    float seconds = 0;
    Function<bool()> condition;
    RoutineHandle routine;
};

inline Wait nextFrame() { return {}; }
/// Scaled time. Even 0 goes on in a later frame.
inline Wait seconds(float count) { return {.kind = Wait::Kind::Seconds, .seconds = count}; }
inline Wait realSeconds(float count) { return {.kind = Wait::Kind::RealSeconds, .seconds = count}; }
/// After this frame's drawing; from there, after the next frame's.
inline Wait endOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
inline Wait nextPhysicsStep() { return {.kind = Wait::Kind::PhysicsStep}; }

/// Polls once a frame, from the next frame on. To go on at once when it already holds, write a loop.
template <class Condition>
Wait until(Condition condition) {
    return {.kind = Wait::Kind::Until, .condition = {Owner::application(), std::move(condition)}};
}

namespace detail {

/// Requests, loads, tweens and the like, and handles to them, can be awaited.
template <class T>
concept Pollable = requires(const T& work) { work.isDone(); } || requires(const T& work) { work->isDone(); };

template <Pollable T>
bool isWorkDone(const T& work) {
    if constexpr (requires { work.isDone(); }) {
        return work.isDone();
    } else {
        return !work || work->isDone();
    }
}

template <class T>
constexpr bool outlivesCall = !std::is_reference_v<T> && !std::is_same_v<T, StringView> &&
                              (!std::is_pointer_v<T> || std::is_same_v<T, const char*>);

/// The first parameter of a method is its object, and that of a lambda its captures.
template <class T>
constexpr bool isSafeFirstParameter() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_lvalue_reference_v<T>) return std::is_base_of_v<Object, Plain> || std::is_empty_v<Plain>;
    return outlivesCall<T>;
}

template <class... Parameters>
struct CheckedParameters {};

template <class First, class... Rest>
struct CheckedParameters<First, Rest...> {
    static_assert(
        isSafeFirstParameter<First>(),
        "a routine or task is a method of an Object or a function that takes values; never a capturing lambda");
    static_assert((outlivesCall<Rest> && ...), "a routine or task takes its parameters by value: String, Ref<T>, …");
};

/// The object whose method a coroutine is; `otherwise` for a free function.
template <class First, class... Rest>
Owner ownerOfCall(Owner otherwise, First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Object, First>) return &first;
    return otherwise;
}
inline Owner ownerOfCall(Owner otherwise) { return otherwise; }

}  // namespace detail
}  // namespace vq
