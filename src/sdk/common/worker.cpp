/*
 * Runs jobs on one thread from a map ordered by due time, sleeping while nothing is due. Posting
 * and stopping change the shared state under the mutex, then wake the thread to look again.
 */
#include "sdk/common/worker.h"

namespace lq::sdk {

// thread_ is the last member, so everything run() uses is constructed before the thread starts.
Worker::Worker() : thread_([this] { run(); }) {}

Worker::~Worker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void Worker::post(std::chrono::milliseconds delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // A multimap inserts equal keys after the existing ones: posting order is kept.
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_all();
}

void Worker::cancelAll() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    idle_.wait(lock, [this] { return !running_; });
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = jobs_.begin();
        if (first->first > Clock::now()) {
            wake_.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> job = std::move(first->second);
        jobs_.erase(first);
        // Set before unlocking, so cancelAll() either finds the job still in the map or sees it
        // running and waits.
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace lq::sdk
