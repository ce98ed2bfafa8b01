#pragma once
// One background thread standing in for an SDK's own thread: jobs run at their due time,
// in due order, jobs due at the same time in posting order. Due times count on the
// stand-ins' clock (sdk/common/clock.h): the wall clock, or the engine's real time once
// the app drives it.
//
// Contract
// - post() from any thread. Jobs run one at a time on the worker's thread.
// - cancelAll() drops every pending job and returns once a job that is running has ended;
//   it must not be called from a job. The destructor does the same, then ends the thread.
// - wakeAll() makes every worker look at the clock again (the clock calls it on publish).
// - In the browser (web/worker.cpp) a page has no threads: jobs run on the main thread, when
//   the clock is published (each frame) or from a browser timer, in the same order.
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

    static void wakeAll();

private:
    void run();
    void wake();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, std::function<void()>> jobs_;  // by due time on the SDK clock
    bool running_ = false;  // a job is being run
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace lq::sdk
