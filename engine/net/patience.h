#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace vq {

/// Holds the virtual clock back for work that takes real time, such as a transfer. While the work makes progress, a
/// frame waits for its end, so a test sees it done in the same frame on every machine. Once it has been silent for a
/// second, frames wait only a moment each, so a test of a stall reaches its time-out soon.
class Patience {
public:
    /// Call once a frame. `progress` gives any number that changes while the work goes on.
    template <class Done, class Progress>
    void waitFor(Done done, Progress progress) {
        using namespace std::chrono_literals;
        const auto start = Clock::now();
        // Short naps at first, growing: most transfers of a headless run end within a millisecond or two, and frames
        // that slept half a millisecond at a time waited up to that much past the end of each. Silent work still gets
        // the half millisecond a frame.
        std::chrono::microseconds nap = start - heard_ > 1s ? 500us : 20us;
        while (!done()) {
            std::this_thread::sleep_for(nap);
            nap = std::min(nap * 2, 500us);
            const auto now = Clock::now();
            if (const int64_t latest = progress(); latest != seen_) {
                seen_ = latest;
                heard_ = now;
            }
            if (now - heard_ > 1s || now - start > 2s) return;
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    int64_t seen_ = -1;
    Clock::time_point heard_ = Clock::now();
};

}  // namespace vq
