#pragma once

#include "common/media/media_cache.h"

namespace vq::app {

/// A lesson's videos in the media cache, and where its downloader asks the content server for them.
struct LessonVideos {
    String lesson;       ///< the folder in the cache and on the server
    List<String> names;  ///< in download order
    /// "{0}" is the content server's address, "{1}" the lesson, "{2}" the file and "{3}" the platform's folder.
    String address = "{0}/360vr/KessaAssetBundle/{3}/{1}/video/{2}";
    float stallSeconds = 30;      ///< a transfer that receives nothing for so long fails
    bool stopsAtFailure = false;  ///< a failed transfer ends the pass

    /// Empty for a name that is not plain.
    String path(StringView name) const { return MediaCache::path(lesson, name); }
    /// Those not in the cache; an empty file counts as missing. One that an earlier version stored elsewhere is
    /// moved into the cache first.
    List<String> missing() const;
    String addressOf(const String& name) const;
    /// Starts to fetch one into the cache; none, and logged, for a name that is not plain.
    std::optional<HttpRequest> fetch(const String& name) const;
};

/// A pass of a lesson's downloader: the component that runs it reads it to show its progress, or cancels it.
struct VideoPass {
    int number = 0;  ///< the video being fetched, counted from 1 in the whole list
    int count = 0;   ///< of the whole list
    HttpRequest transfer;
    List<String> errors;  ///< one for each transfer that failed
    bool isCancelled = false;

    /// Of the current video, 0 to 1.
    float progress() const { return transfer.progress(); }
    /// `form` with "{0}" the number, "{1}" the count and "{2}" the current video's percentage.
    String progressText(StringView form) const;
    /// Ends the pass now, and its transfer.
    void cancel();
};

/// Fetches the missing videos one after the other, calling `onFrame` every frame of a transfer and `onError` for
/// each that fails. True when none is missing afterwards. The task belongs to `owner`.
Task<bool> fetchMissingVideos(Component& owner, LessonVideos videos, Shared<VideoPass> pass, Callback<> onFrame = {},
                              Callback<String> onError = {});

}  // namespace vq::app
