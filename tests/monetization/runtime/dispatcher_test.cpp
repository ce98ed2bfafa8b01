/*
 * Checks how CustomDispatcher carries actions from any thread to the thread that ticks it. Actions
 * are queued with enqueue and run in order by tick, and what they throw goes to the handler given
 * at construction. An action queued by the ticking thread during a drain joins that drain, while
 * one from another thread waits for the next tick. The fixture's log of names and the shared
 * failure list are plain data, so they hold up only while actions run on the main thread.
 */
#include "monetization/runtime/dispatcher.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using monetization::CustomDispatcher;
using monetization::FrameTime;

namespace {

std::vector<std::string>& failures() {
    static std::vector<std::string> f;
    return f;
}

// Rethrowing is the way to reach the message inside an exception_ptr.
void recordFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        failures().push_back(e.what());
    }
}

class DispatcherFixture {
public:
    DispatcherFixture() { failures().clear(); }
    CustomDispatcher dispatcher{recordFailure};
    std::vector<std::string> ran;  // main thread only
    void tick() { dispatcher.tick(FrameTime{}); }
    // The action keeps a pointer to the fixture, so the fixture must outlive each tick that may
    // run it.
    auto record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
};

}  // namespace

TEST(Dispatcher, RunsQueuedActionsInOrderAtTheNextTick) {
    DispatcherFixture f;
    f.dispatcher.enqueue(f.record("a"));
    // A null action is dropped: the drain below runs "a" and "b" and nothing fails between them.
    f.dispatcher.enqueue(nullptr);
    f.dispatcher.enqueue(f.record("b"));
    EXPECT_TRUE(f.ran.empty());
    f.tick();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"a", "b"}));
    f.tick();
    EXPECT_EQ(f.ran.size(), 2u);
}

TEST(Dispatcher, ThrowingActionInTheMiddleDoesNotStopTheDrain) {
    DispatcherFixture f;
    f.dispatcher.enqueue(f.record("first"));
    f.dispatcher.enqueue([] { throw std::runtime_error("second failed"); });
    f.dispatcher.enqueue(f.record("third"));
    f.tick();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(failures(), (std::vector<std::string>{"second failed"}));
}

TEST(Dispatcher, MainThreadEnqueueDuringDrainJoinsItAtTheEnd) {
    DispatcherFixture f;
    f.dispatcher.enqueue([&] {
        f.ran.push_back("outer");
        // "next" is already queued, so "inner" lands behind it but still runs in the same tick.
        f.dispatcher.enqueue(f.record("inner"));
        f.tick();  // a nested tick does nothing
    });
    f.dispatcher.enqueue(f.record("next"));
    f.tick();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"outer", "next", "inner"}));
}

TEST(DispatcherThreaded, OtherThreadsEnqueueDuringDrainRunsNextFrame) {
    DispatcherFixture f;
    // The action waits for a thread that enqueues: the drain must not hold the lock.
    f.dispatcher.enqueue([&] {
        f.ran.push_back("waits");
        std::thread([&] { f.dispatcher.enqueue(f.record("late")); }).join();
    });
    f.tick();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"waits"}));
    f.tick();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"waits", "late"}));
}

TEST(DispatcherThreaded, BackgroundActionRunsOnMainThreadAfterEarlierOnes) {
    DispatcherFixture f;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    f.dispatcher.enqueue(f.record("before"));
    std::thread background([&] {
        f.dispatcher.enqueue([&] {
            ranOn = std::this_thread::get_id();
            f.ran.push_back("background");
        });
    });
    // Ticking while the other thread enqueues.
    for (int tick = 0; f.ran.size() < 2 && tick < 10'000'000; ++tick) f.tick();
    // Joined before the checks, so the lambda's references to locals are no longer in use by the
    // other thread.
    background.join();
    EXPECT_EQ(f.ran, (std::vector<std::string>{"before", "background"}));
    EXPECT_EQ(ranOn, mainThread);
}

TEST(DispatcherThreaded, StressEveryActionRunsOnceInProducerOrderOnMainThread) {
    constexpr int kProducers = 8;
    constexpr int kTotal = 100'000;
    // 100,000 / 8 is exactly 12,500. A producer count that did not divide the total would leave
    // ranCount short of kTotal.
    constexpr int kPerProducer = kTotal / kProducers;
    DispatcherFixture f;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kProducers);  // written by actions, on the main thread
    int offMain = 0;
    int ranCount = 0;

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // p and i are copied because the loops move on before the action runs. The rest is
                // by reference and outlives the ticks.
                f.dispatcher.enqueue([&, p, i] {
                    seen[p].push_back(i);
                    offMain += std::this_thread::get_id() != mainThread;
                    ++ranCount;
                });
            }
        });
    }
    int ticks = 0;
    // The tick limit turns a lost action into a failed check instead of an endless loop.
    while (ranCount < kTotal && ticks < 10'000'000) {
        f.tick();
        ++ticks;
    }
    for (auto& t : producers) t.join();
    f.tick();  // anything left must not exist

    EXPECT_EQ(ranCount, kTotal);
    EXPECT_EQ(offMain, 0);
    for (int p = 0; p < kProducers; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kPerProducer)) << "producer " << p;
        // With the size already checked, value i at index i rules out lost, repeated and reordered
        // actions at once.
        for (int i = 0; i < kPerProducer; ++i) ASSERT_EQ(seen[p][i], i) << "producer " << p;
    }
}
