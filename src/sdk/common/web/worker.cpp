// The browser's worker: a page without threads runs each job on the main thread from a
// browser timer at its due time (between frames, as a thread's answer would arrive). Jobs
// still run one at a time, in due order, equal times in posting order; a job never runs
// after cancelAll() or once its worker is gone.
#include <emscripten.h>

#include <set>

#include "sdk/common/worker.h"

namespace lq::sdk {

namespace {

std::set<Worker*>& liveWorkers() {
    static std::set<Worker*> all;
    return all;
}

}  // namespace

Worker::Worker() { liveWorkers().insert(this); }

Worker::~Worker() { liveWorkers().erase(this); }

void Worker::post(std::chrono::milliseconds delay, std::function<void()> job) {
    // A multimap inserts equal keys after the existing ones: posting order is kept.
    jobs_.emplace(Clock::now() + delay, std::move(job));
    emscripten_async_call(
        [](void* self) {
            if (liveWorkers().count(static_cast<Worker*>(self))) static_cast<Worker*>(self)->run();
        },
        this, static_cast<int>(delay.count()));
}

void Worker::cancelAll() { jobs_.clear(); }

// Runs every job that is due; a timer that finds none (its job was cancelled) does nothing.
void Worker::run() {
    while (!jobs_.empty() && jobs_.begin()->first <= Clock::now()) {
        std::function<void()> job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        job();
        if (!liveWorkers().count(this)) return;  // the job ended its own worker
    }
    // A timer may fire a little before its job's time: an empty job brings it back then.
    if (!jobs_.empty())
        post(std::chrono::ceil<std::chrono::milliseconds>(jobs_.begin()->first - Clock::now()), [] {});
}

}  // namespace lq::sdk
