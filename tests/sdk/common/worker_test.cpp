// The stand-ins' thread: jobs wait for their due time on the stand-ins' clock, which a run
// drives with its frames.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sdk/common/clock.h"
#include "sdk/common/worker.h"

namespace lq::sdk {
namespace {

bool waitFor(const std::atomic<bool>& flag, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!flag && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

// The main thread publishes frames while the worker waits: the job runs once the frames'
// real time passes its due time, however long that takes on the wall clock.
TEST(WorkerThreaded, ADrivenClockHoldsAJobUntilTheFramesReachIt) {
    SdkClock::publish({0, 0, 0});
    Worker worker;
    std::atomic<bool> ran{false};
    worker.post(std::chrono::milliseconds(500), [&] { ran = true; });
    for (int frame = 1; frame <= 20; ++frame) {
        SdkClock::publish({frame, frame / 60.0, frame / 60.0});
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(ran) << "a third of a second of frames";
    for (int frame = 21; frame <= 30; ++frame) SdkClock::publish({frame, frame / 60.0, frame / 60.0});
    EXPECT_TRUE(waitFor(ran, std::chrono::seconds(2)));
    SdkClock::undrive();
}

// settleAll() returns once what the clock made due has run, a job's follow-up on another
// worker included, and leaves jobs due later alone.
TEST(WorkerThreaded, SettleAllRunsWhatIsDueOnEveryWorkerAndNothingLater) {
    SdkClock::publish({0, 0, 0});
    Worker first, second;
    std::atomic<int> ran{0};
    std::atomic<bool> later{false};
    first.post(std::chrono::milliseconds(100), [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        second.post(std::chrono::milliseconds(0), [&] { ++ran; });
        ++ran;
    });
    second.post(std::chrono::milliseconds(500), [&] { later = true; });
    SdkClock::publish({6, 0.1, 0.1});
    Worker::settleAll();
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(later);
    SdkClock::undrive();
}

TEST(WorkerThreaded, WithoutFramesJobsRunInWallClockOrder) {
    SdkClock::undrive();
    Worker worker;
    std::vector<int> order;
    std::atomic<bool> done{false};
    worker.post(std::chrono::milliseconds(30), [&] { order.push_back(3); done = true; });
    worker.post(std::chrono::milliseconds(0), [&] { order.push_back(1); });
    worker.post(std::chrono::milliseconds(0), [&] { order.push_back(2); });
    ASSERT_TRUE(waitFor(done, std::chrono::seconds(2)));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// A job running while cancelAll() is called posts one more; a job was waiting behind it.
// Neither may run: after cancelAll() only what is posted later does.
TEST(WorkerThreaded, CancelAllDropsWhatIsPendingAndWhatTheRunningJobPosts) {
    SdkClock::undrive();
    Worker worker;
    std::atomic<bool> started{false}, cancelling{false}, postedRan{false}, waitingRan{false}, laterRan{false};
    worker.post({}, [&] {
        started = true;
        // Still running well after cancelAll() was called, however busy the machine.
        waitFor(cancelling, std::chrono::seconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        worker.post({}, [&] { postedRan = true; });
    });
    worker.post({}, [&] { waitingRan = true; });
    ASSERT_TRUE(waitFor(started, std::chrono::seconds(2)));
    cancelling = true;
    worker.cancelAll();
    worker.post({}, [&] { laterRan = true; });
    ASSERT_TRUE(waitFor(laterRan, std::chrono::seconds(2)));
    EXPECT_FALSE(postedRan);
    EXPECT_FALSE(waitingRan);
}

// One worker's job, still running while every worker stops, posts to another worker that may
// have stopped already: nothing of it runs, and a post after the stop starts a thread again.
TEST(WorkerThreaded, StopAllLeavesNothingToRunAndAPostStartsAgain) {
    SdkClock::undrive();
    Worker busy, other;
    std::atomic<bool> started{false}, stopping{false}, handedOn{false}, again{false};
    busy.post({}, [&] {
        started = true;
        waitFor(stopping, std::chrono::seconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.post({}, [&] { handedOn = true; });
    });
    ASSERT_TRUE(waitFor(started, std::chrono::seconds(2)));
    stopping = true;
    Worker::stopAll();
    other.post({}, [&] { again = true; });
    ASSERT_TRUE(waitFor(again, std::chrono::seconds(2)));
    EXPECT_FALSE(handedOn);
}

}  // namespace
}  // namespace lq::sdk
