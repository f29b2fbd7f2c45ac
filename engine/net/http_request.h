#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/basics.h"
#include "engine/core/files.h"

namespace vq {

/// Names with their values, in order: headers or form fields.
using HttpFields = std::vector<std::pair<String, String>>;

struct HttpOptions {
    HttpFields headers{};       ///< a request that has any follows no redirect, as they may hold keys
    String user{}, password{};  ///< an FTP account
    float stallSeconds = 30;    ///< it fails when nothing has arrived for so long
    /// Judges a whole download before it replaces the file. Runs on another thread, so it must not touch the scene.
    bool (*accept)(const String& path) = nullptr;
    /// What a downloaded file must outlast: `Unsynced` for one that is fetched again at each use, `Whole` for one that
    /// is fetched again while it is missing.
    Durability durability = Durability::Synced;
};

/// A handle to a transfer from an http, https, ftp or file address. It starts at once, changes only between frames,
/// and runs to its end even if nobody keeps the handle. Poll it, or `co_await` it.
class HttpRequest {
public:
    /// No transfer: done, and not ok.
    HttpRequest();

    static HttpRequest get(const String& url, const HttpOptions& options = {});
    static HttpRequest head(const String& url, const HttpOptions& options = {});
    static HttpRequest post(const String& url, const HttpFields& form, const HttpOptions& options = {});
    /// Streams the body beside `file`, making its folder. The file is replaced only by a whole, accepted body.
    static HttpRequest download(const String& url, const String& file, const HttpOptions& options = {});
    /// One that has succeeded already, with an empty body.
    static HttpRequest succeeded();
    /// How many transfers are under way.
    static int running();

    bool isDone() const;
    /// Done without any error.
    bool ok() const;
    /// Refused, cut short, stalled, aborted, or a missing file.
    bool isNetworkError() const;
    /// The server answered with a status of 300 or more.
    bool isHttpError() const;
    /// The download could not be written, or was not accepted.
    bool isStorageError() const;
    /// Empty unless it has failed.
    String error() const;

    const String& url() const;
    /// The HTTP status; 0 before the end and without an answer.
    int status() const;
    /// The body, as text or bytes; empty for a download to a file.
    const String& text() const;
    /// A header of the answer, whatever its letter case; empty when absent.
    String header(const String& name) const;

    /// 0 to 1. It is 1 only once the request has succeeded.
    float progress() const;
    int64_t receivedBytes() const;
    /// The announced size ("Content-Length"), or 0.
    int64_t totalBytes() const;

    /// Ends it now as a network error, unless the whole body has arrived already.
    void abort() const;
    /// Holds up the main thread until it is done.
    const HttpRequest& wait() const;

    struct State;

private:
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace vq
