#pragma once

#include "engine/core/format.h"

namespace vq {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    String text;
};

struct Log {
    /// From any thread.
    static void write(LogLevel level, StringView text);
    /// The least level that reaches standard error.
    static void setPrintedLevel(LogLevel level);
    /// While off, lines are neither printed nor recorded. On at first.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    /// Keeps all lines from now on, for tests.
    static void record();
    static std::vector<LogLine> recorded();
    /// How many recorded lines hold this text.
    static int count(StringView part);
};

namespace detail {
template <class... Args>
void writeLog(LogLevel level, StringView text, const Args&... arguments) {
    if constexpr (sizeof...(Args) == 0) {
        Log::write(level, text);
    } else {
        Log::write(level, formatText(text, arguments...));
    }
}
}  // namespace detail

/// With arguments the text is a pattern for formatText; alone it is written as it is.
template <class... Args>
void logInfo(StringView text, const Args&... arguments) {
    detail::writeLog(LogLevel::Info, text, arguments...);
}
template <class... Args>
void logWarning(StringView text, const Args&... arguments) {
    detail::writeLog(LogLevel::Warning, text, arguments...);
}
template <class... Args>
void logError(StringView text, const Args&... arguments) {
    detail::writeLog(LogLevel::Error, text, arguments...);
}

}  // namespace vq
