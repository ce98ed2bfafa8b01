#include "monetization/ads/ad_revenue_info.h"

#include <charconv>

namespace monetization {

std::string AdRevenueInfo::toString() const {
    char revenue[512];  // fits the largest double in fixed notation
    // Shortest fixed notation: never an exponent, as in "0.000012".
    auto end = std::to_chars(revenue, revenue + sizeof revenue, Revenue, std::chars_format::fixed).ptr;
    std::string out = "AdFormat : " + std::string(adFormatName(AdFormat)) + " ";
    out += "Platform : " + Platform;
    out += " AdSource : " + AdSource;
    out += " AdUnitName : " + AdUnitName;
    out += " Currency : " + Currency;
    out += " Revenue : " + std::string(revenue, end) + " ";
    out += "AdPlacement : " + AdPlacement;
    return out;
}

}  // namespace monetization
