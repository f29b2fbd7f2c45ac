/*
 * Serves scripted HTTP replies from threads of its own, so that a test in the same process can ask
 * for faults and read back what was sent. One thread accepts, and each connection gets a thread
 * that reads a single request, records it, picks the reply and sends it. Rules, folder, recorded
 * requests and the count of resumptions are shared under one mutex, which is released before bytes
 * go out, so that a stalled reply does not hold up others. Shutting down follows a fixed order, as
 * the connection list has no lock.
 */
#include "tools/drive/scripted_server.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tools/drive/loopback_socket.h"

namespace vq {
namespace {

using Reply = ScriptedServer::Reply;
using Request = ScriptedServer::Request;

// "a%20b" becomes "a b". A "%" with fewer than two characters after it stays as it is.
std::string percentDecoded(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

/// "//v//a.mp4" is "/v/a.mp4", as a web server and the folder take it, so that rules and the list see it so too.
std::string withSingleSlashes(std::string path) {
    // The test holds for two slashes only, so other doubled letters survive: "/aa//b" becomes
    // "/aa/b".
    path.erase(std::ranges::unique(path, [](char a, char b) { return a == '/' && b == '/'; }).begin(), path.end());
    return path;
}

bool pathMatches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : pattern == path;
}

// False means that the peer has hung up or the read failed; `received` is then unchanged.
bool receiveMore(int connection, std::string& received) {
    char block[4096];
    const ssize_t size = ::recv(connection, block, sizeof block, 0);
    if (size > 0) received.append(block, static_cast<size_t>(size));
    return size > 0;
}

void sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t size = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // A client may hang up in the middle of a reply. MSG_NOSIGNAL turns the signal that would
        // end the process into an error, and the rest is dropped.
        if (size <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(size));
    }
}

std::optional<Request> receiveRequest(int connection) {
    std::string received;
    while (received.find("\r\n\r\n") == std::string::npos)
        if (!receiveMore(connection, received)) return std::nullopt;
    const size_t bodyStart = received.find("\r\n\r\n") + 4;

    Request request;
    std::istringstream head(received.substr(0, bodyStart));
    std::string target, line;
    head >> request.method >> target;
    std::getline(head, line);
    const size_t mark = target.find('?');
    // The target is split at the "?" before decoding, so a "%3F" stays part of the path.
    request.path = withSingleSlashes(percentDecoded(target.substr(0, mark)));
    if (mark != std::string::npos) request.query = target.substr(mark + 1);
    while (std::getline(head, line)) {
        // getline stops at "\n" and leaves the "\r" behind. The blank line that ends the head
        // becomes empty here and holds no colon.
        line.pop_back();
        if (const size_t colon = line.find(": "); colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }

    // The last block read may reach beyond the head, so the body starts with what is already
    // there. Without a Content-Length the length is 0 and nothing more is awaited.
    request.body = received.substr(bodyStart);
    const size_t length = std::strtoul(request.header("Content-Length").c_str(), nullptr, 10);
    while (request.body.size() < length)
        if (!receiveMore(connection, request.body)) return std::nullopt;
    return request;
}

/// Narrows a reply to the "bytes=N-" range with which video players seek. Faults keep their place in the whole body.
void applyRange(const Request& request, Reply& reply) {
    size_t first = 0;
    const bool wanted = std::sscanf(request.header("Range").c_str(), "bytes=%zu-", &first) == 1;
    if (!wanted || reply.status != 200 || first >= reply.body.size()) return;
    reply.status = 206;
    reply.headers.emplace_back("Content-Range",
                               fmt::format("bytes {}-{}/{}", first, reply.body.size() - 1, reply.body.size()));
    reply.body.erase(0, first);
    // With "bytes=400-" on 1000 bytes, a cut after 600 becomes one after 200 of the remaining 600,
    // and a cut after 100 becomes 0.
    for (auto* limit : {&reply.cutAfter, &reply.stallAfter})
        if (*limit) **limit -= std::min(**limit, first);
}

}  // namespace

std::string Request::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (::strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

std::string Request::field(const std::string& name) const {
    std::istringstream form(body);
    for (std::string entry; std::getline(form, entry, '&');) {
        // Plus signs turn into blanks before decoding, so that a "%2B" still ends as a real plus.
        std::ranges::replace(entry, '+', ' ');
        const size_t equals = entry.find('=');
        if (percentDecoded(entry.substr(0, equals)) == name) return percentDecoded(entry.substr(equals + 1));
    }
    return {};
}

struct ScriptedServer::State {
    LoopbackSocket listener;
    // Relies on `listener` being declared above it, as members are initialised in that order.
    int port = listener.bindToFreePort();
    std::thread acceptor;
    std::vector<std::pair<int, std::thread>> connections;  // the acceptor's, until it has ended

    std::mutex mutex;
    std::condition_variable resumed;
    std::vector<std::pair<std::string, Reply>> rules;
    std::string folder;
    std::vector<Request> requests;
    int resumptions = 0;
    bool closing = false;

    void acceptAll() {
        for (int connection; (connection = ::accept4(listener.descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            // The thread shuts the socket down but leaves closing it to the destructor, so that
            // the number stored here cannot pass to another socket meanwhile.
            connections.emplace_back(connection, [this, connection] {
                if (const auto request = receiveRequest(connection)) answer(connection, *request);
                ::shutdown(connection, SHUT_RDWR);
            });
        }
    }

    // Call with the mutex held. Rules are searched from the newest, before the folder.
    Reply replyTo(const std::string& path) const {
        for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
            if (pathMatches(rule->first, path)) return rule->second;
        const bool inFolder = !folder.empty() && path.find("..") == std::string::npos;
        if (!inFolder || !std::filesystem::is_regular_file(folder + path)) return {.status = 404, .body = "Not found"};
        std::ostringstream content;
        content << std::ifstream(folder + path, std::ios::binary).rdbuf();
        return {.body = content.str()};
    }

    void answer(int connection, const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        Reply reply = replyTo(request.path);
        // Read under the same lock that records the request: a test that sees the request listed
        // and then calls `resume()` frees this reply, even if it has not begun to wait.
        const int resumptionsBefore = resumptions;
        lock.unlock();

        applyRange(request, reply);
        std::string head = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
        const auto isLength = [](const auto& header) {
            return ::strcasecmp(header.first.c_str(), "Content-Length") == 0;
        };
        const bool announces = request.method == "HEAD" && std::ranges::any_of(reply.headers, isLength);
        // Taken after the range but before the cut, so that a client can tell a cut body from a
        // whole one.
        if (!announces) head += fmt::format("Content-Length: {}\r\n", reply.body.size());
        for (const auto& header : reply.headers) {
            if (announces || !isLength(header)) head += fmt::format("{}: {}\r\n", header.first, header.second);
        }
        sendAll(connection, head + "\r\n");

        std::string_view body = reply.body;
        body = body.substr(0, request.method == "HEAD" ? 0 : reply.cutAfter.value_or(body.size()));
        if (reply.stallAfter) {
            // A stall point beyond the cut sends all that the cut leaves, then waits before
            // hanging up.
            const std::string_view early = body.substr(0, *reply.stallAfter);
            sendAll(connection, early);
            body.remove_prefix(early.size());
            lock.lock();
            resumed.wait(lock, [&] { return closing || resumptions != resumptionsBefore; });
            lock.unlock();
        }
        sendAll(connection, body);
    }
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    ::listen(state_->listener.descriptor(), SOMAXCONN);
    state_->acceptor = std::thread([this] { state_->acceptAll(); });
}

ScriptedServer::~ScriptedServer() {
    ::shutdown(state_->listener.descriptor(), SHUT_RDWR);
    // Once the acceptor has ended, the connection list no longer changes and can be read here. The
    // shutdowns then wake threads blocked in recv or send, and `closing` wakes the stalled ones;
    // without both, a join could wait for ever.
    state_->acceptor.join();
    for (const auto& [connection, thread] : state_->connections) ::shutdown(connection, SHUT_RDWR);
    {
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
    }
    state_->resumed.notify_all();
    for (auto& [connection, thread] : state_->connections) {
        thread.join();
        ::close(connection);
    }
}

std::string ScriptedServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

std::string ScriptedServer::refusedUrl(const std::string& path) {
    // Bound but never put into listening, which is what makes the system refuse connections.
    static LoopbackSocket deaf;  // holds the port, so that no other test's server gets it
    static const int port = deaf.bindToFreePort();
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void ScriptedServer::on(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->rules.emplace_back(path, std::move(reply));
}

void ScriptedServer::forget(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    std::erase_if(state_->rules, [&](const auto& rule) { return rule.first == path; });
}

void ScriptedServer::serveFolder(const std::string& folder) {
    const std::lock_guard lock(state_->mutex);
    state_->folder = folder;
}

void ScriptedServer::resume() {
    const std::lock_guard lock(state_->mutex);
    // A count instead of a flag: a reply that starts after this call notes the new number and
    // stalls until the next one.
    ++state_->resumptions;
    state_->resumed.notify_all();
}

std::vector<Request> ScriptedServer::requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<Request> matching = state_->requests;
    std::erase_if(matching, [&](const Request& request) { return !pathMatches(path, request.path); });
    return matching;
}

}  // namespace vq
