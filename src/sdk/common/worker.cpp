#include "sdk/common/worker.h"

#include <atomic>
#include <set>
#include <vector>

#include "sdk/common/clock.h"

namespace lq::sdk {
namespace {

struct Registry {
    std::mutex mutex;
    std::set<Worker*> workers;
    // While stopAll() runs, posts are dropped: a job of a worker still running must not
    // start one already stopped again.
    std::atomic<bool> closed{false};
};

Registry& registry() {
    static Registry r;
    return r;
}

// How long a worker sleeps before looking at a driven clock again, should a publish be
// missed: the clock then moves only when the main thread says so.
constexpr std::chrono::milliseconds kDrivenPoll{20};

}  // namespace

Worker::Worker() {
    std::lock_guard lock(registry().mutex);
    registry().workers.insert(this);
}

Worker::~Worker() {
    {
        std::lock_guard lock(registry().mutex);
        registry().workers.erase(this);
    }
    stop();
}

void Worker::stopAll() {
    std::vector<Worker*> workers;
    {
        std::lock_guard lock(registry().mutex);
        workers.assign(registry().workers.begin(), registry().workers.end());
    }
    // Not under the registry's lock: a running job may make a worker of its own.
    registry().closed = true;
    for (Worker* w : workers) w->stop();
    registry().closed = false;
}

void Worker::stop() {
    cancelAll();
    std::thread thread;
    {
        std::lock_guard lock(mutex_);
        thread.swap(thread_);  // the thread's loop ends once it is no longer thread_
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread.joinable()) thread.join();
}

void Worker::wakeAll() {
    std::lock_guard lock(registry().mutex);
    for (Worker* w : registry().workers) w->wake();
}

void Worker::settleAll() {
    // A job may post a job due at once to another worker: settled only after a pass with no wait.
    for (bool settled = false; !settled;) {
        std::vector<Worker*> workers;
        {
            std::lock_guard lock(registry().mutex);
            workers.assign(registry().workers.begin(), registry().workers.end());
        }
        settled = true;
        for (Worker* w : workers) settled = w->settle() && settled;
    }
}

bool Worker::settle() {
    std::unique_lock lock(mutex_);
    const auto quiet = [this] {
        return cancelling_ > 0 || !thread_.joinable() ||
               (!running_ && (jobs_.empty() || jobs_.begin()->first > SdkClock::now()));
    };
    if (quiet()) return true;
    wake_.notify_all();
    idle_.wait(lock, quiet);
    return false;
}

void Worker::wake() {
    // Taking the lock orders the wake after a worker's look at the clock. Only a worker with a
    // job now due is woken: the clock is published every frame, and waking idle workers that
    // often would cost more than the frame.
    bool due = false;
    {
        std::lock_guard lock(mutex_);
        due = !jobs_.empty() && jobs_.begin()->first <= SdkClock::now();
    }
    if (due) wake_.notify_all();
}

void Worker::post(std::chrono::milliseconds delay, std::function<void()> job) {
    const double due = SdkClock::now() + std::chrono::duration<double>(delay).count();
    {
        std::lock_guard lock(mutex_);
        if (registry().closed) return;
        // A multimap inserts equal keys after the existing ones: posting order is kept.
        jobs_.emplace(due, std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void Worker::cancelAll() {
    std::unique_lock lock(mutex_);
    ++cancelling_;
    jobs_.clear();
    idle_.wait(lock, [this] { return !running_; });
    jobs_.clear();  // what the running job posted
    --cancelling_;
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (thread_.get_id() == std::this_thread::get_id()) {
        if (jobs_.empty() || cancelling_ > 0) {
            wake_.wait(lock);
            continue;
        }
        auto first = jobs_.begin();
        const double left = first->first - SdkClock::now();
        if (left > 0) {
            const auto wall = std::chrono::duration<double>(left);
            if (SdkClock::driven())
                wake_.wait_for(lock, kDrivenPoll);
            else
                wake_.wait_for(lock, std::chrono::duration_cast<std::chrono::microseconds>(wall) +
                                         std::chrono::microseconds(1));
            continue;
        }
        std::function<void()> job = std::move(first->second);
        jobs_.erase(first);
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
}

}  // namespace lq::sdk
