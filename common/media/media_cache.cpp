/*
 * Builds cache paths from a lesson and a media name, and logs how transfers ended. An empty string
 * stands for a refused name, so a caller must test for it before using the path.
 */
#include "common/media/media_cache.h"

namespace vq::app {

String MediaCache::path(StringView lesson, StringView mediaName) {
    if (!Paths::isPlainName(mediaName)) return {};
    const String directory = folder(lesson);
    return directory.empty() ? directory : Paths::join(directory, mediaName);
}

String MediaCache::folder(StringView lesson) {
    return Paths::isPlainName(lesson) ? Paths::join(Storage::path("MediaData"), lesson) : String();
}

void MediaCache::logSaveFailure(const String& mediaName) { logError("<color=red>저장 실패 : </color> {0}", mediaName); }

void MediaCache::logOutcome(const HttpRequest& request, const String& mediaName) {
    if (request.ok()) {
        logInfo("<color=blue>저장 성공 : </color> {0}", mediaName);
    } else if (request.isStorageError()) {
        // Only a storage error is logged as a failed save; other failures log the request's own
        // text.
        logSaveFailure(mediaName);
    } else {
        logInfo(request.error());
    }
}

}  // namespace vq::app
