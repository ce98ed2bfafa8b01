/*
 * Checks how a ConfigValue turns its text into a boolean, integer or double, and when it throws
 * ConversionError instead. Source matters too: a default-constructed value is Static and reads as
 * zero.
 */
#include <gtest/gtest.h>

#include "platform/sdk/firebase.h"

using lq::firebase::ConfigValue;
using lq::firebase::ConversionError;
using lq::firebase::ValueSource;

TEST(FirebaseConfigValue, ReadingsConvertTheTextOrThrow) {
    const ConfigValue yes("Yes", ValueSource::Remote);
    EXPECT_TRUE(yes.booleanValue());
    EXPECT_THROW(yes.longValue(), ConversionError);
    const ConfigValue number("42", ValueSource::Remote);
    EXPECT_EQ(number.longValue(), 42);
    EXPECT_DOUBLE_EQ(number.doubleValue(), 42.0);
    // A number is not taken for a boolean, even when it is not zero.
    EXPECT_THROW(number.booleanValue(), ConversionError);
    // A partly numeric text throws rather than yielding 12. The next value, just under 10^20, is
    // all digits but exceeds the 64-bit limit of about 9.2 x 10^18.
    EXPECT_THROW(ConfigValue("12abc", ValueSource::Remote).longValue(), ConversionError);
    EXPECT_THROW(ConfigValue("99999999999999999999", ValueSource::Remote).longValue(), ConversionError);
    EXPECT_THROW(ConfigValue("", ValueSource::Remote).doubleValue(), ConversionError);
    EXPECT_DOUBLE_EQ(ConfigValue("0.25", ValueSource::Default).doubleValue(), 0.25);
}

TEST(FirebaseConfigValue, StaticValueReadsZero) {
    const ConfigValue none;
    EXPECT_EQ(none.source(), ValueSource::Static);
    EXPECT_EQ(none.stringValue(), "");
    EXPECT_FALSE(none.booleanValue());
    EXPECT_EQ(none.longValue(), 0);
    EXPECT_EQ(none.doubleValue(), 0.0);
}
