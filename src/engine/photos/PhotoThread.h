#pragma once
// Where photos are encoded and written, off the main thread's frame work: each job returns
// what the main thread runs once it is done.
//
// Contract
// - post() from the main thread; jobs run one at a time, in posting order.
// - deliver() (main thread) runs the callbacks of the jobs done so far, in order.
// - wait() returns once every posted job is done (its callback not yet run); drop() waits,
//   then forgets the callbacks not yet run. busy(): a job or a callback is still to come.
// - In the browser (web/PhotoThread.cpp) a page has no threads: jobs run on the main thread
//   in deliver() and wait(), so a photo asked for in one frame is answered in the next.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lq::engine {

class PhotoThread {
public:
    using Job = std::function<std::function<void()>()>;

    PhotoThread() = default;
    ~PhotoThread();
    PhotoThread(const PhotoThread&) = delete;
    PhotoThread& operator=(const PhotoThread&) = delete;

    void post(Job job);
    void wait();
    void deliver();
    void drop();
    bool busy();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> jobs_;
    std::vector<std::function<void()>> ready_;
    int pending_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace lq::engine
