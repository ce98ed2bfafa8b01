// The browser's photo jobs: a page has no threads, so each job runs on the main thread at the
// next deliver() or wait(), in posting order, and its callback with the others done by then.
#include "engine/photos/PhotoThread.h"

namespace lq::engine {

PhotoThread::~PhotoThread() = default;

void PhotoThread::post(Job job) { jobs_.push_back(std::move(job)); }

void PhotoThread::run() {
    while (!jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ready_.push_back(job());
    }
}

void PhotoThread::wait() { run(); }

void PhotoThread::deliver() {
    run();
    std::vector<std::function<void()>> ready;
    ready.swap(ready_);  // a callback may post again: that job waits for the next frame
    for (auto& callback : ready)
        if (callback) callback();
}

void PhotoThread::drop() {
    run();
    ready_.clear();
}

bool PhotoThread::busy() { return !jobs_.empty() || !ready_.empty(); }

}  // namespace lq::engine
