#pragma once
// The area a runtime log line comes from; its member name is printed in the line.
#include <cstdint>
#include <string>

namespace monetization {

enum class Tag : int32_t {
    SDK = 0,
    Admob = 1,
    Applovin = 2,
    Consent = 3,
    Firebase = 4,
    Adjust = 5,
    Appmetrica = 6,
    GameAnalytics = 7,
    CustomEvent = 8,
    // 9 is not a member.
    InAppReview = 10,
    Dispatcher = 11,
    AppCycle = 12,
};

// The member's name ("Firebase"); a value that names no member prints as its number ("9").
std::string tagName(Tag tag);

}  // namespace monetization
