/*
 * Checks an event's handler list when it changes during a raise, first from inside a handler and
 * then from other threads.
 */
#include "monetization/runtime/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using monetization::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndChangesApplyFromTheNextRaise) {
    Event<int> event;
    std::vector<int> seen;
    Event<int>::Token second = 0;
    event.subscribe([&](int v) {
        seen.push_back(v);
        event.unsubscribe(second);  // during the raise: the second still runs this time
    });
    second = event.subscribe([&](int v) { seen.push_back(v * 10); });
    // The first raise adds 1 and 10, although the second handler is unsubscribed midway; the next
    // raise adds only 2.
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
}

TEST(EventThreaded, SubscribersFromManyThreadsAreAllKeptWhileRaising) {
    Event<> event;
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};
    std::thread raiser([&] {
        while (!done) event.raise();
    });
    std::vector<std::thread> subscribers;
    for (int t = 0; t < 4; ++t)
        subscribers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) event.subscribe([&] { ++calls; });
        });
    for (auto& s : subscribers) s.join();
    done = true;
    raiser.join();
    // The count so far depends on thread timing, so it is cleared; one more raise must then reach
    // all 4 x 100 handlers.
    calls = 0;
    event.raise();
    EXPECT_EQ(calls, 400);
}
