#include "common/media/media_cache.h"

namespace vq::app {

namespace {

void logSaveFailure(const String& mediaName) { logError("<color=red>저장 실패 : </color> {0}", mediaName); }

/// Keeps a name from ending the path of an address, or from spelling a separator.
String escapeForUrl(String name) {
    for (const char* sign : {"%", " ", "?", "#"}) name = replaceAll(name, sign, formatText("%{0:X2}", int(*sign)));
    return name;
}

}  // namespace

String MediaCache::path(StringView lesson, StringView mediaName) {
    if (!Paths::isPlainName(lesson) || !Paths::isPlainName(mediaName)) return {};
    return Paths::join(Paths::join(Storage::path("MediaData"), lesson), mediaName);
}

bool MediaCache::has(StringView lesson, StringView mediaName) {
    const String file = path(lesson, mediaName);
    return !file.empty() && Files::exists(file);
}

bool MediaCache::lacksAny(StringView lesson, const List<String>& mediaNames) {
    return mediaNames.any([&](const String& name) { return !has(lesson, name); });
}

std::optional<HttpRequest> MediaCache::fetch(const String& base, const String& lesson, const String& folder,
                                             const String& mediaName) {
    const String file = path(lesson, mediaName);
    if (file.empty()) {
        logSaveFailure(mediaName);
        return {};
    }
    return HttpRequest::download(base + escapeForUrl(lesson) + "/" + folder + "/" + escapeForUrl(mediaName), file);
}

void MediaCache::logOutcome(const HttpRequest& request, const String& mediaName) {
    if (request.ok()) {
        logInfo("<color=blue>저장 성공 : </color> {0}", mediaName);
    } else if (request.isStorageError()) {
        logSaveFailure(mediaName);
    } else {
        logInfo(request.error());
    }
}

}  // namespace vq::app
