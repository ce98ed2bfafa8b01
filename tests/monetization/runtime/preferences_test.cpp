/*
 * Checks how typed preferences and the log switch are stored, often by writing through the wrapper
 * and reading raw PlayerPrefs, or the other way round. The store is shared state, so the tests
 * that write to it hold a FreshPrefs for their whole body. The last test holds none and looks at
 * the test ad units and the advertising id.
 */
#include "monetization/runtime/preferences.h"

#include <gtest/gtest.h>

#include "monetization/runtime/constants.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace prefs = monetization::MonetizationPreferences;
using lq::PlayerPrefs;
using monetization::AdFormat;
using monetization::MonetizationConstants;

namespace {

// Empties the store at both ends: on entry against leftovers from other tests, on exit so that
// nothing stays behind, even when a failed ASSERT leaves the test early.
struct FreshPrefs {
    FreshPrefs() { PlayerPrefs::deleteAll(); }
    ~FreshPrefs() { PlayerPrefs::deleteAll(); }
};

}  // namespace

TEST(MonetizationPreferences, FreshInstallReadsZeroValues) {
    FreshPrefs fresh;
    // The list holds addresses so the preference objects are not copied, and a failure prints the
    // key concerned.
    for (const auto* key : {&prefs::PrivacyPolicy, &prefs::HasUserConsent, &prefs::PersonalizedAds,
                            &prefs::ConsentEuropeanArea})
        EXPECT_FALSE(key->get()) << key->key();
    EXPECT_EQ(prefs::SessionCount.get(), 0);
    EXPECT_EQ(prefs::SessionCount.key(), "PFPrefs_SessionCount");
}

TEST(MonetizationPreferences, BoolsAreStoredIntegersAboveZero) {
    FreshPrefs fresh;
    struct Case {
        int stored;
        bool reads;
    } cases[] = {{1, true}, {2, true}, {0, false}, {-1, false}};
    // The rule is above zero, not merely non-zero: 2 reads as true but -1 as false. Writing
    // through the preference stores just 1 or 0.
    for (const Case& c : cases) {
        PlayerPrefs::setInt("PFPrefs_HasUserConsent", c.stored);
        EXPECT_EQ(prefs::HasUserConsent.get(), c.reads) << c.stored;
    }
    prefs::HasUserConsent.set(true);
    EXPECT_EQ(PlayerPrefs::getInt("PFPrefs_HasUserConsent"), 1);
    prefs::HasUserConsent.set(false);
    EXPECT_EQ(PlayerPrefs::getInt("PFPrefs_HasUserConsent"), 0);
}

TEST(MonetizationPreferences, WideIntegersAreDecimalTextAndOtherTypesStoreNothing) {
    FreshPrefs fresh;
    const prefs::Preferences<int64_t> wide("wide");
    EXPECT_EQ(wide.get(), 0);
    // Nine billion is beyond the 32-bit limit of 2,147,483,647, so it would not fit a 32-bit
    // integer entry.
    wide.set(9'000'000'000LL);
    EXPECT_EQ(PlayerPrefs::getString("wide"), "9000000000");
    EXPECT_EQ(wide.get(), 9'000'000'000LL);
    // The whole text has to be a number. Trailing letters make the reading 0, not 12.
    PlayerPrefs::setString("wide", "12abc");
    EXPECT_EQ(wide.get(), 0);

    const prefs::Preferences<char> other("other");
    // For a type without a stored form, set leaves no key behind and get returns the zero value.
    other.set('x');
    EXPECT_FALSE(PlayerPrefs::hasKey("other"));
    EXPECT_EQ(other.get(), '\0');

    const prefs::Preferences<float> ratio("ratio");
    ratio.set(0.5f);
    // 0.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(ratio.get(), 0.5f);
}

TEST(MonetizationConstants, UseLogsIsOnOnlyForTheStoredOne) {
    FreshPrefs fresh;
    EXPECT_FALSE(MonetizationConstants::useLogs());
    // 2 would count as true for a bool preference, but this switch accepts exactly 1.
    PlayerPrefs::setInt("UseLogs", 2);
    EXPECT_FALSE(MonetizationConstants::useLogs());
    PlayerPrefs::deleteKey("UseLogs");
    lq::log::Capture capture;
    MonetizationConstants::enableLogs();
    EXPECT_TRUE(MonetizationConstants::useLogs());
    EXPECT_EQ(PlayerPrefs::getInt("UseLogs"), 1);
    EXPECT_TRUE(capture.contains("toast: Logs Enabled"));
}

TEST(MonetizationConstants, AdRequestCarriesNpaFromPersonalizedAds) {
    FreshPrefs fresh;
    // The flag is the inverse of the preference: PersonalizedAds reads false when unset, which
    // gives "1", and storing true turns it to "0".
    EXPECT_EQ(MonetizationConstants::createAdRequest().extras.at("npa"), "1");
    prefs::PersonalizedAds.set(true);
    EXPECT_EQ(MonetizationConstants::createAdRequest().extras.at("npa"), "0");
}

TEST(MonetizationConstants, AdmobTestUnitsAndNoAdvertisingIdOnDesktop) {
    const auto test = MonetizationConstants::getAdmobTestAds();
    EXPECT_EQ(test.AppKey, "dummy~appkey");
    // Has to stop the test on failure, since index 4 is read below.
    ASSERT_EQ(test.adUnitsInfo().size(), 5u);
    EXPECT_EQ(test.adUnitsInfo()[0].AdType, AdFormat::CollapsibleBanner);
    EXPECT_EQ(test.adUnitsInfo()[4].AdUnitId, "ca-app-pub-3940256099942544/5224354917");
    EXPECT_FALSE(test.tryGetAdUnitInfo(AdFormat::AppOpen));
    EXPECT_EQ(MonetizationConstants::getAdvertisingID(), std::nullopt);
}
