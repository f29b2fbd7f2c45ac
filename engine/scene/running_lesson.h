#pragma once

#include "engine/scene/node.h"

namespace vq {

/// A lesson runs from the moment a scene of its package replaces the others until one of the application's own does.
struct RunningLesson {
    /// Its content code; "" outside a lesson.
    static const String& code();
    /// False for a node that the shell or another lesson kept alive.
    static bool owns(const Node& node);
};

/// What would be a static variable if every lesson had its own copy of a framework: one T for each content code,
/// lasting the whole run.
///
///     static inline PerLesson<int> score;
///     *score += 1;
template <class T>
class PerLesson {
public:
    PerLesson() = default;
    PerLesson(T initial) : initial_(std::move(initial)) {}

    T& operator*() {
        std::shared_ptr<T>& value = values_.obtain(RunningLesson::code());
        if (!value) value = std::make_shared<T>(initial_);
        return *value;
    }
    T* operator->() { return &**this; }

private:
    T initial_{};
    Map<String, std::shared_ptr<T>> values_;
};

}  // namespace vq
