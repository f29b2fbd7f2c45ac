#pragma once

#include <functional>

#include "engine/core/list.h"

namespace vq {

/// Declared at namespace scope. Its code times ours and a reference in turn and ends with `report`.
struct Benchmark {
    using Code = void (*)(const List<String>& arguments);

    /// `arguments` names them for the usage text, such as "TARGET FRAME".
    Benchmark(const char* name, Code code, const char* arguments = "");

    /// The median wall time of one call, after one call to warm up.
    static double medianMilliseconds(int rounds, const std::function<void()>& code);
    /// Prints both times, and their ratio alone on the last line.
    static void report(StringView ours, double oursMilliseconds, StringView reference, double referenceMilliseconds);
};

}  // namespace vq
