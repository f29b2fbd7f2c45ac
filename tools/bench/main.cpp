/*
 * Runs the benchmark named by the first argument. Benchmark objects at namespace scope enter
 * themselves in one map before main starts; main then looks up the name, checks the number of
 * arguments and calls the code inside a guard. The exit status is 0 without faults, 1 with some
 * and 2 for wrong usage.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

struct Entry {
    Benchmark::Code code;
    String arguments;
};

// The map is made on first use, so it exists whichever file's benchmark is constructed first.
std::map<String, Entry>& benchmarks() {
    static std::map<String, Entry> byName;
    return byName;
}

int printUsage() {
    std::fputs("Times our code and a reference, and prints their ratio on the last line.\n", stderr);
    for (const auto& [name, entry] : benchmarks()) {
        std::fprintf(stderr, "  velquin-bench %s %s\n", name.c_str(), entry.arguments.c_str());
    }
    return 2;
}

}  // namespace

Benchmark::Benchmark(const char* name, Code code, const char* arguments) { benchmarks()[name] = {code, arguments}; }

double Benchmark::medianMilliseconds(int rounds, const std::function<void()>& code) {
    using Clock = std::chrono::steady_clock;
    code();
    List<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        code();
        times.add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    times.sort();
    // Five rounds give the third time, four the upper of the middle two. At least one round is
    // needed.
    return times[rounds / 2];
}

void Benchmark::report(StringView ours, double oursMilliseconds, StringView reference, double referenceMilliseconds) {
    std::printf("%s: %.4f ms\n%s: %.4f ms\n%.2f\n", String(ours).c_str(), oursMilliseconds, String(reference).c_str(),
                referenceMilliseconds, oursMilliseconds / referenceMilliseconds);
}

}  // namespace vq

int main(int count, char** words) {
    using namespace vq;
    const auto chosen = benchmarks().find(count > 1 ? words[1] : "");
    if (chosen == benchmarks().end()) return printUsage();
    const auto& [code, expected] = chosen->second;
    const auto required = std::ranges::count_if(split(expected, " "), [](StringView word) {
        return !word.empty() && !word.starts_with('[');  // "[CODE…]" is optional
    });
    // The program and the benchmark's name are not counted: "TARGET FRAME" needs a count of 4.
    if (count - 2 < required) return printUsage();

    guarded(nullptr, [&] { code(std::vector<String>(words + 2, words + count)); });
    World::shutDown();
    return Faults::count() == 0 ? 0 : 1;
}
