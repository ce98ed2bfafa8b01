/*
 * Nests two log captures to show that both record a line and the outer one keeps recording once
 * the inner is gone.
 */
#include <gtest/gtest.h>

#include "platform/log.h"

TEST(Log, CaptureRecordsLinesAndStopsWhenDestroyed) {
    lq::log::Capture outer;
    {
        lq::log::Capture inner;
        lq::log::warning("first");
        EXPECT_TRUE(inner.contains("first"));
    }
    lq::log::error("second");
    auto lines = outer.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, lq::LogLevel::Error);
    EXPECT_EQ(lines[1].text, "second");
}
