#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The videos that lessons have fetched: `MediaData/LESSON/NAME` in the storage folder. A file there is complete.
struct MediaCache {
    /// Empty unless both are plain names, for they come from a downloaded package.
    static String path(StringView lesson, StringView mediaName);
    static bool has(StringView lesson, StringView mediaName);
    static bool lacksAny(StringView lesson, const List<String>& mediaNames);
    /// Starts to fetch `base` + `lesson` + "/" + `folder` + "/" + `mediaName`. A refused name is logged and gives none.
    static std::optional<HttpRequest> fetch(const String& base, const String& lesson, const String& folder,
                                            const String& mediaName);
    static void logOutcome(const HttpRequest& request, const String& mediaName);
};

}  // namespace vq::app
