/*
 * Prints log lines to standard error through spdlog and, while recording, keeps copies of them.
 * Everything shares one LogState, made on first use, and the public functions take its mutex
 * before touching it, except `count`, which goes through `recorded`.
 */
#include "engine/core/log.h"

#include <pthread.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

#include "engine/core/text.h"

namespace vq {
namespace {

struct LogState {
    std::mutex mutex;
    // This kind of sink does no locking of its own; the mutex above keeps lines from different
    // threads apart.
    spdlog::logger printer{"velquin", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    bool isRecording = false;
    bool isEnabled = true;
    std::vector<LogLine> lines;

    LogState();
};

/// Never destroyed, so that static destructors may log.
LogState& logState() {
    static auto* state = new LogState;
    return *state;
}

LogState::LogState() {
    printer.set_pattern("%H:%M:%S.%e %l: %v");
    printer.set_level(spdlog::level::warn);
    // A child process must not inherit the mutex from a thread that is in the middle of a line.
    const auto unlock = [] { logState().mutex.unlock(); };
    pthread_atfork([] { logState().mutex.lock(); }, unlock, unlock);
}

spdlog::level::level_enum toPrinterLevel(LogLevel level) {
    // Indexed by LogLevel, so the order must follow that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<int>(level)];
}

}  // namespace

void Log::write(LogLevel level, StringView text) {
    const std::lock_guard lock(logState().mutex);
    if (!logState().isEnabled) return;
    logState().printer.log(toPrinterLevel(level), spdlog::string_view_t(text.data(), text.size()));
    // Not subject to the printed level: at first an Info line is recorded though not printed.
    if (logState().isRecording) logState().lines.push_back({level, String(text)});
}

void Log::setPrintedLevel(LogLevel level) {
    const std::lock_guard lock(logState().mutex);
    logState().printer.set_level(toPrinterLevel(level));
}

void Log::setEnabled(bool enabled) {
    const std::lock_guard lock(logState().mutex);
    logState().isEnabled = enabled;
}

bool Log::isEnabled() {
    const std::lock_guard lock(logState().mutex);
    return logState().isEnabled;
}

void Log::record() {
    const std::lock_guard lock(logState().mutex);
    logState().isRecording = true;
}

std::vector<LogLine> Log::recorded() {
    const std::lock_guard lock(logState().mutex);
    // A copy made under the lock, so the caller can walk it while other threads write.
    return logState().lines;
}

int Log::count(StringView part) {
    const auto holdsPart = [&](const LogLine& line) { return contains(line.text, part); };
    // `recorded` takes the mutex itself; holding it here as well would deadlock, as it is not
    // recursive.
    return static_cast<int>(std::ranges::count_if(recorded(), holdsPart));
}

}  // namespace vq
