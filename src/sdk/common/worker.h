#pragma once
// One background thread standing in for an SDK's own thread: jobs run at their due time,
// in due order, jobs due at the same time in posting order.
//
// Contract
// - post() from any thread. Jobs run one at a time on the worker's thread.
// - cancelAll() drops every pending job and returns once a job that is running has ended;
//   it must not be called from a job. The destructor does the same, then ends the thread.
// - In the browser (web/worker.cpp) a page has no threads: jobs run on the main thread from
//   the browser's timers, between frames, in the same order.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace lq::sdk {

class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::chrono::milliseconds delay, std::function<void()> job);
    void cancelAll();

private:
    using Clock = std::chrono::steady_clock;
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, std::function<void()>> jobs_;
    bool running_ = false;  // a job is being run
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace lq::sdk
