#pragma once
// The runtime's own remote settings, carried as one JSON text under the key "AdsSettings".
//
// Contract
// - overwriteFromJson: each member named like a field replaces that field; fields without
//   a member keep their values; an empty text changes nothing. Text that is not one JSON
//   object changes nothing and logs one error line; a member of the wrong type (or an
//   integer out of range) keeps its field and logs one warning line. Never throws.
// - toJson: one object, a member per field in field order.
#include <string>
#include <string_view>

namespace monetization {

struct RemoteConfiguration {
    bool ShowInternetPopup = true;
    bool UseAdmobCollapsible = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;  // seconds
};

void overwriteFromJson(RemoteConfiguration& config, std::string_view text);
std::string toJson(const RemoteConfiguration& config);

}  // namespace monetization
