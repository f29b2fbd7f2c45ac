/*
 * Feeds one worker thread through a queue of closures that run in posting order, so calls on the
 * tracker never overlap. The mutex guards the queue, the result slot and the stop flag, and one
 * condition variable announces changes to all three. A frame goes in through `submit` and comes
 * back through `take`; both belong on one thread, because `busy_` has no lock.
 */
#include "engine/xr/tracking/tracker_thread.h"

#include <opencv2/core.hpp>
#include <utility>

namespace vq::tracking {

// `worker_` is the last member, so all that the thread touches exists before it starts.
TrackerThread::TrackerThread() : worker_([this] { work(); }) {}

TrackerThread::~TrackerThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void TrackerThread::add(int id, std::shared_ptr<const Picture> picture) {
    post([this, id, picture] {
        try {
            tracker_.add(id, *picture);
        } catch (const cv::Exception&) {
            // A picture too small or thin to learn is simply never found.
        }
    });
}

void TrackerThread::remove(int id) {
    post([this, id] { tracker_.remove(id); });
}

void TrackerThread::submit(Job job) {
    busy_ = true;
    post([this, job = std::move(job)] {
        Result result{job.frame, {}};
        try {
            result.sightings = tracker_.track(*job.frame, job.fieldOfView, job.wanted, job.limit);
        } catch (const cv::Exception&) {
            // The empty result is still stored below, so a waiting `take` wakes up.
            tracker_.reset();  // degenerate geometry: this frame shows nothing
        }
        const std::lock_guard lock(mutex_);
        result_ = std::move(result);
        changed_.notify_all();
    });
}

std::optional<TrackerThread::Result> TrackerThread::take(bool wait) {
    std::unique_lock lock(mutex_);
    // Without the `busy_` test, waiting with nothing submitted would never end.
    if (wait && busy_) changed_.wait(lock, [this] { return result_.has_value(); });
    if (result_) busy_ = false;
    return std::exchange(result_, std::nullopt);
}

void TrackerThread::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    changed_.notify_all();
}

void TrackerThread::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Tasks still queued are dropped; only the running one finishes before the join.
        if (stopping_) return;
        const std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Tasks run unlocked, because a frame's task takes the mutex itself to store its result.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace vq::tracking
