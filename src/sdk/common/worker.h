#pragma once
// One background thread standing in for an SDK's own thread: jobs run at their due time,
// in due order, jobs due at the same time in posting order. Due times count on the
// stand-ins' clock (sdk/common/clock.h): the wall clock, or the engine's real time once
// the app drives it.
//
// Contract
// - post() from any thread. Jobs run one at a time on the worker's thread, which starts at
//   the first post (again after a stop()).
// - cancelAll() drops every pending job, waits for a job that is running to end and drops
//   what that job posted meanwhile too; when it returns nothing is pending or running.
//   Jobs posted after it returns run as usual. It must not be called from a job.
// - stop() does what cancelAll() does, then ends the thread. stopAll() stops every worker
//   there is: the program calls it before the queues those jobs report into go away. The
//   destructor stops the worker.
// - wakeAll() makes every worker look at the clock again (the clock calls it on publish).
// - settleAll() waits until no worker runs a job or holds one due on the clock as it reads
//   now (jobs due later stay). A test calls it after each frame, so that what the frame made
//   due has run however busy the machine is; the jobs still run on their own threads.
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
    void stop();

    static void stopAll();
    static void wakeAll();
    static void settleAll();

private:
    void run();
    void wake();
    bool settle();  // false: it had to wait for a job

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, std::function<void()>> jobs_;  // by due time on the SDK clock
    bool running_ = false;  // a job is being run
    int cancelling_ = 0;    // cancelAll() calls waiting for the running job: start no other
    std::thread thread_;    // its loop runs while it is this thread
};

}  // namespace lq::sdk
