#pragma once

#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace vq {

/// Runs `work` on this thread and on up to `helpers` threads more, and returns when every one has returned, with how
/// many helpers started: a thread that cannot be started leaves its share to the others, so `work` takes its shares
/// from a counter they have in common.
template <class Work>
size_t runSideBySide(size_t helpers, const Work& work) {
    std::vector<std::thread> threads;
    for (size_t helper = 0; helper < helpers; ++helper) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& thread : threads) thread.join();
    return threads.size();
}

}  // namespace vq
