#include "common/media/lesson_videos.h"

#include "shell/core/package_store.h"

namespace vq::app {

namespace {

/// Keeps a name from ending the path of an address, or from spelling a separator.
String escapeForUrl(String name) {
    for (const char* sign : {"%", " ", "?", "#"}) name = replaceAll(name, sign, formatText("%{0:X2}", int(*sign)));
    return name;
}

/// Moves a video that an earlier version stored outside the cache into it.
void adoptEarlierCopy(const String& lesson, const String& name, const String& path) {
    for (const String& folder : PackageStore::earlierMediaPaths(lesson)) {
        const String earlier = Paths::join(folder, name);
        if (Files::size(earlier) <= 0) continue;
        try {
            Files::move(earlier, path);
            return;
        } catch (const Fault& fault) {
            logError(fault.what());
        }
    }
}

}  // namespace

List<String> LessonVideos::missing() const {
    return names.where([this](const String& name) {
        const String file = path(name);
        if (file.empty()) return true;
        if (Files::size(file) <= 0) adoptEarlierCopy(lesson, name, file);
        return Files::size(file) <= 0;
    });
}

String LessonVideos::addressOf(const String& name) const {
    String url = address;
    String server = Network::contentAddress();
    if (server.ends_with('/')) server.pop_back();
    const String parts[] = {server, escapeForUrl(lesson), escapeForUrl(name), "android"};
    for (int index = 0; index < 4; ++index) url = replaceAll(url, formatText("{{{0}}}", index), parts[index]);
    return url;
}

std::optional<HttpRequest> LessonVideos::fetch(const String& name) const {
    const String file = path(name);
    if (file.empty()) {
        MediaCache::logSaveFailure(name);
        return {};
    }
    // Fetched again while missing, so a rename that a power cut undoes costs a download: its sync of the folder was
    // half of each video's wait in headless frames (1-10 ms on a busy disk).
    return HttpRequest::download(addressOf(name), file,
                                 {.stallSeconds = stallSeconds, .durability = Durability::Whole});
}

String VideoPass::progressText(StringView form) const {
    String text(form);
    const int percent = static_cast<int>(progress() * 100);
    const String parts[] = {std::to_string(number), std::to_string(count), std::to_string(percent)};
    for (int index = 0; index < 3; ++index) text = replaceAll(text, formatText("{{{0}}}", index), parts[index]);
    return text;
}

void VideoPass::cancel() {
    isCancelled = true;
    transfer.abort();
}

Task<bool> fetchMissingVideos([[maybe_unused]] Component& owner, LessonVideos videos, Shared<VideoPass> pass,
                              Callback<> onFrame, Callback<String> onError) {
    pass->count = videos.names.size();
    const List<String> missing = videos.missing();
    for (int index = 0; index < videos.names.size() && !pass->isCancelled; ++index) {
        const String name = videos.names[index];
        if (!missing.contains(name)) continue;
        pass->number = index + 1;
        const std::optional<HttpRequest> request = videos.fetch(name);
        if (!request) continue;
        pass->transfer = *request;
        while (!request->isDone()) {
            onFrame();
            co_await nextFrame();
        }
        onFrame();
        MediaCache::logOutcome(*request, name);
        if (!request->ok()) {
            pass->errors.add(request->error());
            onError(request->error());
            if (videos.stopsAtFailure) break;
        }
    }
    co_return !pass->isCancelled && videos.missing().empty();
}

}  // namespace vq::app
