/*
 * Checks the text and level that Message writes to the log, by holding a Capture open around a
 * call and reading its lines afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "monetization/runtime/logger.h"
#include "platform/log.h"

using monetization::Message;
using monetization::Tag;

TEST(Message, WritesTaggedLinesAtTheirLevel) {
    struct Case {
        void (*write)(Tag, std::string_view);
        Tag tag;
        lq::LogLevel level;
        const char* line;
    } cases[] = {
        {Message::log, Tag::Firebase, lq::LogLevel::Info, "[Firebase] hello"},
        {Message::logWarning, Tag::SDK, lq::LogLevel::Warning, "[SDK] hello"},
        {Message::logError, Tag::AppCycle, lq::LogLevel::Error, "[AppCycle] hello"},
        {Message::log, static_cast<Tag>(9), lq::LogLevel::Info, "[9] hello"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of one below to this case's write alone. The
        // tag cast from 9 is expected to print as its number, "[9]".
        lq::log::Capture capture;
        c.write(c.tag, "hello");
        auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].text, c.line);
        EXPECT_EQ(lines[0].level, c.level);
    }
}

TEST(Message, ExceptionsAreErrorsWithMessageAndTrace) {
    lq::log::Capture capture;
    // The exception is passed without being thrown. The StackTrace part expected below is its type
    // name without the namespace, out_of_range, not a list of calls.
    Message::logException(Tag::Dispatcher, std::out_of_range("too far"));
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, lq::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "[Dispatcher] Exception > Message : too far, StackTrace : out_of_range");
}
