// The browser's worker: a page has no threads, so jobs run on the main thread when they are
// due on the stand-ins' clock: at the clock's publish (each frame, once the app drives it)
// or from a browser timer set for the due time. Jobs still run one at a time, in due order,
// equal times in posting order; a job never runs after cancelAll() or once its worker is gone.
#include <emscripten.h>

#include <cmath>
#include <set>
#include <vector>

#include "sdk/common/clock.h"
#include "sdk/common/worker.h"

namespace lq::sdk {

namespace {

std::set<Worker*>& liveWorkers() {
    static std::set<Worker*> all;
    return all;
}

void wakeLater(Worker* worker, double seconds);

}  // namespace

Worker::Worker() { liveWorkers().insert(this); }

Worker::~Worker() { liveWorkers().erase(this); }

void Worker::wakeAll() {
    const std::vector<Worker*> workers(liveWorkers().begin(), liveWorkers().end());
    for (Worker* w : workers)
        if (liveWorkers().count(w)) w->wake();
}

void Worker::settleAll() { wakeAll(); }

void Worker::post(std::chrono::milliseconds delay, std::function<void()> job) {
    const double seconds = std::chrono::duration<double>(delay).count();
    // A multimap inserts equal keys after the existing ones: posting order is kept.
    jobs_.emplace(SdkClock::now() + seconds, std::move(job));
    wakeLater(this, seconds);
}

void Worker::cancelAll() { jobs_.clear(); }

void Worker::stop() { cancelAll(); }

void Worker::stopAll() {
    for (Worker* w : liveWorkers()) w->stop();
}

void Worker::wake() {
    if (running_) return;  // a job woke its own worker: the loop below goes on anyway
    running_ = true;
    run();
    if (liveWorkers().count(this)) running_ = false;
}

// Runs every job that is due; on the wall clock, a timer comes back for the next one.
void Worker::run() {
    while (!jobs_.empty() && jobs_.begin()->first <= SdkClock::now()) {
        std::function<void()> job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        job();
        if (!liveWorkers().count(this)) return;  // the job ended its own worker
    }
    if (!jobs_.empty() && !SdkClock::driven()) wakeLater(this, jobs_.begin()->first - SdkClock::now());
}

namespace {

void wakeLater(Worker* worker, double seconds) {
    emscripten_async_call(
        [](void* self) {
            if (liveWorkers().count(static_cast<Worker*>(self))) Worker::wakeAll();
        },
        worker, static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000)));
}

}  // namespace

}  // namespace lq::sdk
