#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vq {

/// A small HTTP server on the loopback interface, for tests that need faults or want to see what was sent.
///
///     ScriptedServer server;
///     server.serveFolder(site);
///     server.on("/android/e131002001", {.body = package, .cutAfter = 100});
class ScriptedServer {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        int status = 200;
        std::string body{};
        Pairs headers{};  ///< a "Content-Length" among them replaces the true one in answers to HEAD
        /// Announces the whole body, but hangs up after this many bytes of it.
        std::optional<size_t> cutAfter{};
        /// Falls silent after this many bytes of the body, until `resume()`.
        std::optional<size_t> stallAfter{};
    };

    struct Request {
        std::string method;
        std::string path;   ///< percent-decoded, without the query, a run of slashes as one
        std::string query;  ///< as sent, without the "?"
        Pairs headers;
        std::string body;

        /// The value of a header, whatever its letter case; empty when absent.
        std::string header(const std::string& name) const;
        /// The decoded value of a posted form field; empty when absent.
        std::string field(const std::string& name) const;
    };

    ScriptedServer();
    ~ScriptedServer();

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = "") const;
    /// An address on which nobody listens, so that connections are refused.
    static std::string refusedUrl(const std::string& path = "");

    /// Answers `path` so from now on. A path that ends in "*" stands for all that begin like it; the latest rule wins.
    void on(const std::string& path, Reply reply);
    /// Forgets the rules given for `path`.
    void forget(const std::string& path);
    /// Answers paths that have no rule from this folder. Everything else is 404.
    void serveFolder(const std::string& folder);
    /// Lets the replies that are stalled now go on.
    void resume();

    /// What has arrived so far, oldest first; all of it, or that for one path.
    std::vector<Request> requests(const std::string& path = "*") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vq
