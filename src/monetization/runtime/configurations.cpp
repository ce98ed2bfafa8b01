/*
 * Maps the members of each settings asset to the fields of its record. loadConfiguration() makes a
 * fresh record and calls the overload for its type, so a member that is absent or rejected leaves
 * the default in place. The order of reads within a record does not matter, as each looks up its
 * own member.
 */
#include "monetization/runtime/configurations.h"

namespace monetization {
namespace {

// Starts from copies of the current key and units, so a member missing from the asset carries its
// old value into the rebuilt info.
void readNetwork(ConfigReader& r, AdUnitsConfiguration::AdNetworkInfo& info) {
    std::string appKey = info.AppKey;
    std::vector<AdUnitsConfiguration::AdUnitIdInfo> units = info.adUnitsInfo();
    r.read("AppKey", appKey);
    r.readArray("AdUnitsInfo", units, [](ConfigReader& item, AdUnitsConfiguration::AdUnitIdInfo& unit) {
        // An AdType of 6 is out of range: it warns and keeps the fresh type, yet the unit is still
        // added with its AdUnitId.
        item.readEnum("AdType", unit.AdType, 0, 5);
        item.read("AdUnitId", unit.AdUnitId);
    });
    info = AdUnitsConfiguration::AdNetworkInfo(appKey, units);
}

}  // namespace

void readConfiguration(ConfigReader& r, SDKConfiguration& c) { r.read("AutoInitialize", c.AutoInitialize); }

void readConfiguration(ConfigReader& r, InternetPanelConfiguration& c) {
    // The bounds must follow the enum's declared values; a new enumerator stays rejected until the
    // upper bound is raised.
    r.readEnum("Visibility", c.Visibility, 0, 1);
    r.read("PauseTimeScale", c.PauseTimeScale);
    r.read("MuteAudioListener", c.MuteAudioListener);
    r.read("PanelPath", c.PanelPath);
}

void readConfiguration(ConfigReader& r, PrivacyConfiguration& c) {
    r.read("PrivacyPolicyLink", c.PrivacyPolicyLink);
    r.read("TermsOfUseLink", c.TermsOfUseLink);
    r.read("PanelPath", c.PanelPath);
}

void readConfiguration(ConfigReader& r, RemoteConfiguration& c) {
    r.read("ShowInternetPopup", c.ShowInternetPopup);
    r.read("UseAdmobCollapsible", c.UseAdmobCollapsible);
    r.read("DisableMaxOn2GBDevices", c.DisableMaxOn2GBDevices);
    r.read("NextInterstitialDelay", c.NextInterstitialDelay);
}

void readConfiguration(ConfigReader& r, AdUnitsConfiguration& c) {
    r.read("ShowAppopenOnLoad", c.ShowAppopenOnLoad);
    r.read("TestAds", c.TestAds);
    // The nested reader adds the member's name to the asset's, so a warning from inside names
    // "Configurations/AdUnitsSettings.BannerSettings".
    r.readObject("BannerSettings", [&](ConfigReader& b) {
        b.readEnum("bannerSize", c.BannerSettings.bannerSize, 0, 1);
        b.readEnum("BannerPosition", c.BannerSettings.BannerPosition, 0, 6);
        b.readEnum("MrecPosition", c.BannerSettings.MrecPosition, 0, 6);
    });
    r.readObject("Applovin", [&](ConfigReader& n) { readNetwork(n, c.Applovin); });
    r.readObject("Admob", [&](ConfigReader& n) { readNetwork(n, c.Admob); });
}

}  // namespace monetization
