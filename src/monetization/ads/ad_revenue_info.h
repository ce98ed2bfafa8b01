#pragma once
// One paid impression, as the ad units report it to analytics.
#include <string>

#include "monetization/ads/ad_format.h"

namespace monetization {

struct AdRevenueInfo {
    AdRevenueInfo(monetization::AdFormat adFormat, std::string platform, std::string adSource, std::string adUnitName,
                  std::string currency, double revenue, std::string adPlacement)
        : AdFormat(adFormat),
          Platform(std::move(platform)),
          AdSource(std::move(adSource)),
          AdUnitName(std::move(adUnitName)),
          Revenue(revenue),
          Currency(std::move(currency)),
          AdPlacement(std::move(adPlacement)) {}

    const monetization::AdFormat AdFormat;
    const std::string Platform;    // mediation platform: "AppLovin" or "Admob"
    const std::string AdSource;    // the network that served the ad
    const std::string AdUnitName;  // the ad-unit id
    const double Revenue;          // in Currency units
    const std::string Currency;    // "USD"
    const std::string AdPlacement;

    // "AdFormat : Banner Platform : Admob AdSource : ... AdUnitName : ... Currency : USD
    // Revenue : 0.0015 AdPlacement : ..."; the revenue in plain decimal text.
    std::string toString() const;
};

}  // namespace monetization
