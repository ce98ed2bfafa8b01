/*
 * Maps the settings record to and from JSON through one table of names and member pointers, which
 * both directions walk. Reading is tolerant by member: a bad one is logged and skipped while the
 * others still apply. A new setting needs a table entry, and a new field type also needs a Member
 * alternative and a readInto() overload.
 */
#include "monetization/remoteconfig/remote_configuration.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "monetization/runtime/logger.h"

namespace monetization {
namespace {

using Member = std::variant<bool RemoteConfiguration::*, int RemoteConfiguration::*>;

struct Field {
    const char* name;
    Member member;
};

// The one list of fields, in their JSON order.
const std::array<Field, 4> kFields{{
    {"ShowInternetPopup", &RemoteConfiguration::ShowInternetPopup},
    {"UseAdmobCollapsible", &RemoteConfiguration::UseAdmobCollapsible},
    {"DisableMaxOn2GBDevices", &RemoteConfiguration::DisableMaxOn2GBDevices},
    {"NextInterstitialDelay", &RemoteConfiguration::NextInterstitialDelay},
}};

bool readInto(const nlohmann::json& j, bool& out) {
    // No coercion: 1 or "true" is refused, and `out` stays untouched.
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool readInto(const nlohmann::json& j, int& out) {
    // Also refuses floating-point numbers, so 10.0 does not count as 10.
    if (!j.is_number_integer()) return false;
    // Unsigned values are compared unsigned first. Read as int64_t, 18446744073709551615 would
    // wrap to -1 and pass the range test below.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    const auto i = j.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

}  // namespace

void overwriteFromJson(RemoteConfiguration& config, std::string_view text) {
    if (text.empty()) return;
    // The false argument turns exceptions off; malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Message::logError(Tag::Firebase, "AdsSettings is not a JSON object; the remote configuration keeps its values");
        return;
    }
    for (const Field& field : kFields) {
        auto it = doc.find(field.name);
        if (it == doc.end()) continue;
        const bool read = std::visit([&](auto member) { return readInto(*it, config.*member); }, field.member);
        if (!read)
            Message::logWarning(Tag::Firebase, std::string("AdsSettings member ") + field.name +
                                                   " has the wrong type or range; kept as it was");
    }
}

std::string toJson(const RemoteConfiguration& config) {
    // ordered_json keeps insertion order, whereas the plain json type would sort the names.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const Field& field : kFields)
        std::visit([&](auto member) { doc[field.name] = config.*member; }, field.member);
    return doc.dump();
}

}  // namespace monetization
