/*
 * Turns a JSON record into an AdUnitsConfiguration, starting from its defaults and overwriting
 * what the record supplies. The small readers change their target only when the value fits; an
 * absent key passes silently, while a misfit is logged with its path. Networks are built
 * separately, unit by unit, and then assigned whole.
 */
#include "monetization/ads/ad_units_configuration.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace monetization {
namespace {

using Json = nlohmann::json;

void warn(const std::string& path, const Json& value) {
    lq::log::warning("AdUnitsSettings: " + path + ": unexpected " + value.dump() + "; the default is kept");
}

// Any T other than bool takes the string branch. False means out is untouched, whether the key was
// absent or of the wrong type.
template <class T>
bool readValue(const Json& record, const char* key, T& out, const std::string& path) {
    auto it = record.find(key);
    if (it == record.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return out = it->get<bool>(), true;
    } else {
        if (it->is_string()) return out = it->get<std::string>(), true;
    }
    warn(path + key, *it);
    return false;
}

// An enumeration member by name, through its name function.
template <class E>
bool readEnum(const Json& record, const char* key, E& out, std::string_view (*name)(E), int count,
              const std::string& path) {
    auto it = record.find(key);
    if (it == record.end()) return false;
    // A value that is not a string skips the loop and goes straight to the warning. Members are
    // tried from 0 to count - 1, so "MRec" matches at 4; a member added to the enumeration is
    // found only if the callers' count grows with it.
    for (int i = 0; i < count && it->is_string(); ++i)
        if (name(static_cast<E>(i)) == it->get<std::string>()) return out = static_cast<E>(i), true;
    warn(path + key, *it);
    return false;
}

AdUnitsConfiguration::AdNetworkInfo readNetwork(const Json& record, const std::string& path) {
    std::string appKey;
    readValue(record, "AppKey", appKey, path);
    std::vector<AdUnitsConfiguration::AdUnitIdInfo> units;
    auto list = record.find("AdUnitsInfo");
    if (list != record.end() && !list->is_array()) warn(path + "AdUnitsInfo", *list);
    if (list != record.end() && list->is_array())
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            // Gives warnings a full path, such as "Applovin.AdUnitsInfo[2].AdType".
            const std::string at = path + "AdUnitsInfo[" + std::to_string(i) + "].";
            if (!entry.is_object()) {
                warn(at, entry);
                continue;
            }
            AdUnitsConfiguration::AdUnitIdInfo info;
            // Without a readable format the entry is dropped, whereas one without an id is still
            // added.
            if (!readEnum(entry, "AdType", info.AdType, adFormatName, 6, at)) continue;
            readValue(entry, "AdUnitId", info.AdUnitId, at);
            units.push_back(info);
        }
    return {appKey, units};
}

}  // namespace

AdUnitsConfiguration readAdUnitsConfiguration(const Json& record) {
    AdUnitsConfiguration c;
    if (!record.is_object()) return c;
    readValue(record, "ShowAppopenOnLoad", c.ShowAppopenOnLoad, "");
    readValue(record, "TestAds", c.TestAds, "");
    if (auto b = record.find("BannerSettings"); b != record.end() && b->is_object()) {
        readEnum(*b, "bannerSize", c.BannerSettings.bannerSize, bannerSizeName, 2, "BannerSettings.");
        readEnum(*b, "BannerPosition", c.BannerSettings.BannerPosition, bannerPositionName, 7, "BannerSettings.");
        readEnum(*b, "MrecPosition", c.BannerSettings.MrecPosition, bannerPositionName, 7, "BannerSettings.");
    }
    // Assignment replaces the whole network, so an object without "AdUnitsInfo" ends with an empty
    // unit list.
    for (auto [key, network] : {std::pair{"Applovin", &c.Applovin}, {"Admob", &c.Admob}})
        if (auto n = record.find(key); n != record.end() && n->is_object())
            *network = readNetwork(*n, std::string(key) + ".");
    return c;
}

}  // namespace monetization
