#pragma once

#include <exception>

#include "engine/core/basics.h"

namespace vq {

class Object;

/// A survivable mistake: an empty handle, a bad index, a missing key, a file that cannot be written.
/// It ends the current callback, routine or task and nothing else.
class Fault : public std::exception {
public:
    explicit Fault(String message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    String message_;
};

[[noreturn]] void fail(StringView message);

/// The faults that reached the engine. They are counted apart from the log: an error line is no fault.
struct Faults {
    /// Logs and counts the exception being handled. `culprit` may be null.
    static void reportCurrent(const Object* culprit);
    static int count();
    /// Hands over the messages so far and starts counting anew; a test calls it for the faults it expects.
    static std::vector<String> take();
};

/// Runs application code so that a fault ends only that code. Returns whether it ran to its end.
template <class Code>
bool guarded(const Object* culprit, Code&& code) {
    try {
        code();
        return true;
    } catch (...) {
        Faults::reportCurrent(culprit);
        return false;
    }
}

}  // namespace vq
