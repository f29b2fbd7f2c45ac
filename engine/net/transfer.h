#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/files.h"

namespace vq {

/// One libcurl transfer on a thread of its own. Application code uses `HttpRequest`.
class Transfer {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Order {
        std::string url{};
        bool headOnly = false;
        std::optional<Pairs> form{};  ///< posted if given
        Pairs headers{};
        std::string user{}, password{};
        std::string file{};  ///< where the body goes; empty: into the outcome
        /// Judges the whole file before it replaces `file`. Runs on the transfer's thread.
        std::function<bool(const std::string& path)> accept{};
        Durability durability = Durability::Synced;  ///< what `file` must outlast
    };

    enum class Failure { None, Network, Http, Storage };

    struct Outcome {
        Failure failure = Failure::None;
        std::string error{};
        int status = 0;
        Pairs headers{};
        std::string body{};
    };

    explicit Transfer(Order order);
    ~Transfer();

    /// Sets up the transfer library and its encryption, which the first transfer of a process otherwise does inside
    /// the frame that starts it.
    static void readyLibrary();

    bool hasEnded() const { return ended_; }
    /// Valid once it has ended.
    Outcome& outcome() { return outcome_; }

    int64_t received() const { return received_; }
    /// The announced size, or 0.
    int64_t expected() const { return expected_; }
    /// Grows whenever anything happens; stands still during a stall.
    int64_t activity() const { return storing_ ? ++activity_ : activity_.load(); }

    /// Asks it to end. False if it is too late, because the whole body is there.
    bool cancel();

private:
    struct Session;
    void run(const Order& order);

    Outcome outcome_;
    std::atomic<int64_t> received_ = 0, expected_ = 0;
    mutable std::atomic<int64_t> activity_ = 0;
    std::atomic<bool> cancelled_ = false, decided_ = false, storing_ = false, ended_ = false;
    void* multi_;
    std::thread thread_;
};

}  // namespace vq
