/*
 * Converts the text of a config value to a boolean or a number each time it is read. Text that
 * does not convert as a whole throws ConversionError, but numbers from the Static source read as
 * zero without a look at the text.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/sdk/firebase.h"

namespace lq::firebase {
namespace {

// Only the text is lowered, so the words must be lower case: "YES" matches "yes". The size check
// comes first to keep std::equal within the text.
bool matchesAny(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) {
        return w.size() == text.size() && std::equal(w.begin(), w.end(), text.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

template <class T> T parseWhole(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used: "12" gives 12, while "1.5" read as an integer stops at the
    // point and throws. Out-of-range numbers set ec and throw too.
    if (ec != std::errc() || ptr != end || text.empty())
        throw ConversionError("value '" + text + "' is not " + what);
    return value;
}

}  // namespace

std::string_view lastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

bool ConfigValue::booleanValue() const {
    if (matchesAny(text_, {"1", "true", "t", "yes", "y", "on"})) return true;
    if (matchesAny(text_, {"0", "false", "f", "no", "n", "off", ""})) return false;
    throw ConversionError("value '" + text_ + "' is not a boolean");
}

int64_t ConfigValue::longValue() const {
    if (source_ == ValueSource::Static) return 0;
    return parseWhole<int64_t>(text_, "a 64-bit integer");
}

double ConfigValue::doubleValue() const {
    if (source_ == ValueSource::Static) return 0.0;
    return parseWhole<double>(text_, "a number");
}

}  // namespace lq::firebase
