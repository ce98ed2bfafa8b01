/*
 * Checks two plain value types: the lookup of an ad unit by format, where the earliest matching
 * entry is returned and an absent format gives an empty result, and the one-line text form of an
 * ad revenue record.
 */
#include <gtest/gtest.h>

#include "monetization/ads/ad_revenue_info.h"
#include "monetization/ads/ad_units_configuration.h"

using monetization::AdFormat;
using monetization::AdRevenueInfo;
using Info = monetization::AdUnitsConfiguration::AdNetworkInfo;
using Id = monetization::AdUnitsConfiguration::AdUnitIdInfo;

TEST(AdNetworkInfo, FirstEntryOfAFormatWins) {
    Info info("key", {Id(AdFormat::Banner, "first"), Id(AdFormat::Rewarded, "r"), Id(AdFormat::Banner, "second")});
    ASSERT_TRUE(info.tryGetAdUnitInfo(AdFormat::Banner));
    EXPECT_EQ(info.tryGetAdUnitInfo(AdFormat::Banner)->AdUnitId, "first");
    EXPECT_FALSE(info.tryGetAdUnitInfo(AdFormat::MRec));
    EXPECT_FALSE(Info().tryGetAdUnitInfo(AdFormat::Interstitial));
}

TEST(AdRevenueInfo, PrintsEveryFieldAfterItsLabelWithPlainDecimalRevenue) {
    AdRevenueInfo info(AdFormat::CollapsibleBanner, "Admob", "AdMob Network", "ca-app-pub-1/2", "USD", 0.000012,
                       "MainMenu");
    // The revenue is small enough that general floating-point formatting would give 1.2e-05, so
    // this text pins fixed notation with six decimals.
    EXPECT_EQ(info.toString(),
              "AdFormat : CollapsibleBanner Platform : Admob AdSource : AdMob Network AdUnitName : ca-app-pub-1/2 "
              "Currency : USD Revenue : 0.000012 AdPlacement : MainMenu");
    EXPECT_EQ(info.Revenue, 0.000012);
    EXPECT_EQ(info.Currency, "USD");
}
