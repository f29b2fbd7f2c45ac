#pragma once

#include "engine/engine.h"

namespace vq::app {

/// The videos that lessons have fetched: `MediaData/LESSON/NAME` in the storage folder. A file there is complete.
/// `LessonVideos` finds and fetches a lesson's.
struct MediaCache {
    /// Empty unless both are plain names, for they come from a downloaded package.
    static String path(StringView lesson, StringView mediaName);
    /// The lesson's directory; empty unless the name is plain.
    static String folder(StringView lesson);
    static void logOutcome(const HttpRequest& request, const String& mediaName);
    static void logSaveFailure(const String& mediaName);
};

}  // namespace vq::app
