/*
 * Runs posted jobs on one worker thread and hands their results back as callbacks. post() starts
 * the worker with the first job, and run() turns each entry of jobs_ into one of ready_. The
 * destructor lets the worker empty the queue before joining it.
 */
#include "engine/photos/PhotoThread.h"

namespace lq::engine {

PhotoThread::~PhotoThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PhotoThread::post(Job job) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    jobs_.push_back(std::move(job));
    ++pending_;
    wake_.notify_all();
}

void PhotoThread::wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_ == 0; });
}

void PhotoThread::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so the callbacks run unlocked and may call post() themselves.
        ready.swap(ready_);
    }
    for (auto& callback : ready)
        if (callback) callback();
}

void PhotoThread::drop() {
    wait();
    std::lock_guard lock(mutex_);
    ready_.clear();
}

bool PhotoThread::busy() {
    std::lock_guard lock(mutex_);
    return pending_ > 0 || !ready_.empty();
}

void PhotoThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        std::function<void()> done = job();
        lock.lock();
        // Stored and counted down under one hold of the lock, so busy() cannot miss the job in
        // between.
        ready_.push_back(std::move(done));
        --pending_;
        idle_.notify_all();
    }
}

}  // namespace lq::engine
