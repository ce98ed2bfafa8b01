/*
 * Translates the same two consent facts into the terms of each network. Every applier works alone
 * and keeps no state, so a pass can be repeated whenever consent changes; the Firebase and
 * AppLovin ones have a condition that can end them early.
 */
#include "monetization/consent/consent_settings.h"

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/firebase_analytics_network.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/logger.h"
#include "platform/device.h"
#include "platform/sdk/adjust.h"
#include "platform/sdk/firebase_analytics.h"

namespace monetization {
namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }
const char* flag(bool b) { return b ? "1" : "0"; }

}  // namespace

void FirebaseConsentSettings::applySettings(const ConsentInfo& consentInfo) {
    // Nothing is remembered for later: consent refused here reaches Firebase only through another
    // pass after its analytics are up.
    if (!AnalyticsManager::isNetworkInitialized<FirebaseAnalyticsNetwork>()) {
        Message::logWarning(Tag::Firebase, "Failed to apply consent settings because analytics not initialized.");
        return;
    }
    using lq::firebase::ConsentStatus;
    using lq::firebase::ConsentType;
    // Personalisation alone decides all three consent types; the European flag plays no part here.
    const ConsentStatus status = consentInfo.IsPersonalized ? ConsentStatus::Granted : ConsentStatus::Denied;
    lq::firebase::FirebaseAnalytics::setConsent(
        {{ConsentType::AdStorage, status}, {ConsentType::AdUserData, status}, {ConsentType::AdPersonalization, status}});
    Message::log(Tag::Firebase, "Consent status is " + std::string(lq::firebase::consentStatusName(status)));
}

void ApplovinConsentSettings::applySettings(const ConsentInfo& consentInfo) {
    // The limit is inclusive: a device reporting 2048 is skipped and one reporting 2049 is not.
    // Both the remote switch and the memory limit must hold.
    if (RemoteConfigManager::configuration().DisableMaxOn2GBDevices && lq::Application::systemMemorySize() <= 2048)
        return;
    Message::log(Tag::Applovin, std::string("DoNotSell : ") + boolText(!consentInfo.IsPersonalized));
    Message::log(Tag::Applovin, std::string("HasUserConsent : ") + boolText(consentInfo.IsPersonalized));
}

void AdjustConsentSettings::applySettings(const ConsentInfo& consentInfo) {
    lq::adjust::AdjustThirdPartySharing sharing;
    // Only "eea" follows the area; the other two follow personalisation. A European player without
    // personalised ads gives "1", "0", "0".
    sharing.addGranularOption("google_dma", "eea", flag(consentInfo.IsEuropeArea));
    sharing.addGranularOption("google_dma", "ad_personalization", flag(consentInfo.IsPersonalized));
    sharing.addGranularOption("google_dma", "ad_user_data", flag(consentInfo.IsPersonalized));
    lq::adjust::Adjust::trackThirdPartySharing(sharing);
    Message::log(Tag::Adjust, "Consent Applied");
}

}  // namespace monetization
