#include "sdk/common/worker.h"

#include <set>

#include "sdk/common/clock.h"

namespace lq::sdk {
namespace {

struct Registry {
    std::mutex mutex;
    std::set<Worker*> workers;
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
    {
        std::lock_guard lock(registry().mutex);
        registry().workers.insert(this);
    }
    thread_ = std::thread([this] { run(); });
}

Worker::~Worker() {
    {
        std::lock_guard lock(registry().mutex);
        registry().workers.erase(this);
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void Worker::wakeAll() {
    std::lock_guard lock(registry().mutex);
    for (Worker* w : registry().workers) w->wake();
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
        // A multimap inserts equal keys after the existing ones: posting order is kept.
        jobs_.emplace(due, std::move(job));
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
