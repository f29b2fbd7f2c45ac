#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/xr/tracking/marker_tracker.h"

namespace vq::tracking {

/// Runs a `MarkerTracker` beside the main thread, one frame at a time, so that frames never pile up.
class TrackerThread {
public:
    struct Job {
        std::shared_ptr<const Picture> frame;
        float fieldOfView = 45;
        std::vector<int> wanted;
        int limit = 1;
    };

    struct Result {
        std::shared_ptr<const Picture> frame;
        std::vector<Sighting> sightings;
    };

    TrackerThread();
    ~TrackerThread();

    void add(int id, std::shared_ptr<const Picture> picture);
    void remove(int id);

    /// From `submit` until its result is taken.
    bool isBusy() const { return busy_; }
    void submit(Job job);
    /// The result of the submitted frame: if it is ready, or with `wait` when it is.
    std::optional<Result> take(bool wait);

private:
    void post(std::function<void()> task);
    void work();

    MarkerTracker tracker_;  // the worker's alone
    bool busy_ = false;      // the main thread's alone

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    std::optional<Result> result_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace vq::tracking
