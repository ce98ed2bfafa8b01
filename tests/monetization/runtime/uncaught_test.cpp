// The process dispatcher's handling of a throwing action: logs on, the tagged logger;
// logs off, AppMetrica.
#include <gtest/gtest.h>

#include <stdexcept>

#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "sdk/appmetrica/appmetrica_stand_in.h"

using monetization::DelayedActionManager;
using monetization::ThreadDispatcher;

namespace {

// Queues a throwing action between two harmless ones and runs them on the calling thread, so the
// exception has been handled by the time this returns. If it escaped the tick, the calling test
// would fail.
void throwInTheMiddle() {
    ThreadDispatcher::enqueue([] {});
    ThreadDispatcher::enqueue([] { throw std::logic_error("second failed"); });
    ThreadDispatcher::enqueue([] {});
    ThreadDispatcher::getTickable().tick({});
}

}  // namespace

TEST(ThreadDispatcher, WithLogsOnTheExceptionIsLoggedUnderDispatcher) {
    lq::PlayerPrefs::setInt("UseLogs", 1);
    // Recorded reports outlast a test, so they are cleared before the throw. Otherwise an earlier
    // report would spoil the check that none was made.
    lq::appmetrica::clearRecorded();
    lq::log::Capture capture;
    throwInTheMiddle();
    EXPECT_TRUE(capture.contains("[Dispatcher] Exception > Message : second failed, StackTrace : logic_error"));
    EXPECT_TRUE(lq::appmetrica::recordedUnhandledExceptions().empty());
    // Takes the UseLogs entry away again, so that later tests do not start with logs on.
    lq::PlayerPrefs::deleteAll();
}

TEST(ThreadDispatcher, WithLogsOffTheExceptionGoesToAppMetrica) {
    // With no UseLogs entry logs are off, which is what sends the exception to AppMetrica.
    lq::PlayerPrefs::deleteAll();
    lq::appmetrica::clearRecorded();
    lq::log::Capture capture;
    throwInTheMiddle();
    EXPECT_FALSE(capture.contains("[Dispatcher]"));
    const auto reports = lq::appmetrica::recordedUnhandledExceptions();
    // Stops the test here if there is no report, because the first one is read next.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].type, "logic_error");
    EXPECT_EQ(reports[0].message, "second failed");
}

TEST(DelayedActionManager, ThrowingActionIsReportedLikeADispatchedOne) {
    lq::PlayerPrefs::deleteAll();
    lq::appmetrica::clearRecorded();
    lq::log::Capture capture;
    // A delay of 0 is due at the first tick, even with a default FrameTime.
    DelayedActionManager::add([] { throw std::runtime_error("delayed failed"); }, 0.0f, true);
    DelayedActionManager::getTickable().tick({});
    ASSERT_EQ(lq::appmetrica::recordedUnhandledExceptions().size(), 1u);
    EXPECT_EQ(lq::appmetrica::recordedUnhandledExceptions()[0].message, "delayed failed");
}
