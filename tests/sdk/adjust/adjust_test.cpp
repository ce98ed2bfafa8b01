// The Adjust stand-in without an app token: one error line, and nothing starts, so no
// attribution comes and revenue is dropped, until a start with a token.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/log.h"
#include "platform/sdk/adjust.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/common/records.h"

namespace lq::adjust {
namespace {

TEST(AdjustStandInThreaded, WithoutATokenNothingStartsUntilATokenComes) {
    log::Capture log;
    sdk::Records::setFolder({});
    AdjustBehaviour quick;
    quick.attributionDelay = {};
    resetAdjust(quick);
    std::atomic<int> attributions = 0;
    AdjustConfig config;
    config.attributionChanged = [&](const AdjustAttribution&) { ++attributions; };

    Adjust::initSdk(config);
    Adjust::trackAdRevenue({});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(log.contains("Adjust: no app token; the SDK does not start"));
    EXPECT_TRUE(sdk::Records::contains("adjust", R"("call":"initSdk","error":"missing app token")"));
    EXPECT_TRUE(sdk::Records::contains("adjust", R"("dropped":true)"));
    EXPECT_EQ(attributions, 0);

    config.appToken = "token";
    Adjust::initSdk(config);
    for (int i = 0; i < 200 && attributions == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(attributions, 1);
    sdk::Records::setFolder({});
    Adjust::trackAdRevenue({});
    EXPECT_FALSE(sdk::Records::contains("adjust", R"("dropped")"));
    resetAdjust();
}

}  // namespace
}  // namespace lq::adjust
