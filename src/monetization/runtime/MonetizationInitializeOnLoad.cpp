/*
 * Runs the start-up as a chain of steps, some called directly and some queued as delayed actions.
 * initialize() prepares the host and the remote defaults, then either goes straight to
 * onAccepted() or shows the privacy panel and waits for its event. From there waitUntilOnline()
 * repeats until the device is online, starts analytics and queues the remaining two steps. The
 * game's callbacks and the flag that acceptance was handled are shared by the steps, so the
 * callbacks must be set before initialize().
 */
#include "monetization/runtime/MonetizationInitializeOnLoad.h"

#include "monetization/analytics/analytics_manager.h"
#include "monetization/analytics/appmetrica_analytics_network.h"
#include "monetization/consent/PrivacyPolicyPanel.h"
#include "monetization/consent/consent_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/InternetPanelManager.h"
#include "monetization/runtime/MonetizationRunner.h"
#include "monetization/runtime/configurations.h"
#include "monetization/runtime/configurations_path.h"
#include "monetization/runtime/delayed_actions.h"
#include "monetization/runtime/logger.h"
#include "monetization/runtime/preferences.h"
#include "platform/device.h"
#include "platform/resources.h"

namespace monetization {
namespace {

MonetizationInitializeOnLoad::GameRemoteSettings gGame;
bool gAccepted = false;  // the sequence after acceptance has begun

void waitUntilOnline() {
    if (!InternetPanelManager::internetAvailable()) {
        // Queues itself again each second with no limit on tries; the later steps are not queued
        // until one try finds the device online.
        DelayedActionManager::add(&waitUntilOnline, 1.0f, true);
        return;
    }
    AnalyticsManager::initialize();
    DelayedActionManager::add(&MonetizationInitializeOnLoad::initAds, 1.0f, true);
    // Both delays count from the same moment, so this step comes about one second after initAds().
    DelayedActionManager::add(&MonetizationInitializeOnLoad::gatherConsent, 2.0f, true);
}

void onFetchComplete() {
    const std::string settings = RemoteConfigManager::getRemoteValue<std::string>(RemoteConfigManager::kAdsSettingsKey).value();
    if (gGame.GetRemoteData) gGame.GetRemoteData();
    // The settings text is already JSON and goes in unquoted, as a nested object:
    // {"NextInterstitialDelay":10} is sent as {"RemoteSettings":{"NextInterstitialDelay":10}}. An
    // empty text would leave the outer object malformed, so nothing is sent.
    if (!settings.empty()) AnalyticsManager::sendAppMetricaEvent("Monetization", {"{\"RemoteSettings\":" + settings + "}"});
}

}  // namespace

void MonetizationInitializeOnLoad::setGameRemoteSettings(GameRemoteSettings settings) { gGame = std::move(settings); }

void MonetizationInitializeOnLoad::activate() {
    // The stored count includes the current launch: a stored 4 becomes 5 here, before AppMetrica
    // is activated.
    const int sessions = MonetizationPreferences::SessionCount.get() + 1;
    MonetizationPreferences::SessionCount.set(sessions);
    Message::log(Tag::SDK, "KVO_Session Count : " + std::to_string(sessions));
    AppMetricaAnalyticsNetwork::activate();
}

void MonetizationInitializeOnLoad::onGameInitialized() {
    if (loadConfiguration<SDKConfiguration>(MonetizationConfigurationsPath::SDK).AutoInitialize) initialize();
}

std::exception_ptr MonetizationInitializeOnLoad::initialize() {
    try {
        Message::log(Tag::SDK, std::string("KVO_Initializing PFMonetization v") + kVersion);
        // Set before the host is created, so the check is in place when the host asks for its
        // watcher.
        MonetizationRunner::setConnectivityCheck(&InternetPanelManager::connectivityCheck);
        MonetizationRunner::create();
        lq::Application::setSleepTimeout(lq::Application::kNeverSleep);
        // Must come before the privacy panel step: with the policy already accepted and the device
        // online, that step starts analytics within the same call, and Firebase keeps only the
        // defaults it was handed at its start.
        setDefaultRemoteValues();
        loadPrivacyPolicyPanel();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

void MonetizationInitializeOnLoad::setDefaultRemoteValues() {
    const auto remote = loadConfiguration<RemoteConfiguration>(MonetizationConfigurationsPath::Remote);
    RemoteConfigManager::addOrUpdateValue(RemoteConfigManager::kAdsSettingsKey, toJson(remote));
    RemoteConfigManager::addOrUpdateValue("Taichi_Enabled", true);
    if (gGame.SetDefValue) gGame.SetDefValue();
    else Message::logWarning(Tag::SDK, "No game remote settings in the first scene; the game's remote keys are not registered");
    RemoteConfigManager::onFetchComplete().subscribe(&onFetchComplete);
}

void MonetizationInitializeOnLoad::loadPrivacyPolicyPanel() {
    // Until a consent choice is stored, each start sets personalized ads back to true.
    if (!MonetizationPreferences::HasUserConsent.get()) MonetizationPreferences::PersonalizedAds.set(true);
    // An earlier acceptance skips the panel and continues at once, still inside initialize().
    if (MonetizationPreferences::PrivacyPolicy.get()) {
        onAccepted();
        return;
    }
    const auto privacy = loadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy);
    lq::GameObject prefab = lq::Resources::loadPrefab(privacy.PanelPath);
    if (!prefab) return;  // the loader named the missing template; the runtime stays down
    lq::GameObject::instantiate(prefab);
    PrivacyPolicyPanel::subscribeOnPolicyAccepted(&MonetizationInitializeOnLoad::onAccepted);
}

void MonetizationInitializeOnLoad::onAccepted() {
    if (gAccepted) return;
    // Set before the wait begins, so a second acceptance while offline does not start a second
    // chain of retries, which would initialize analytics twice.
    gAccepted = true;
    waitUntilOnline();
}

void MonetizationInitializeOnLoad::initAds() {
    [[maybe_unused]] const auto units = loadConfiguration<AdUnitsConfiguration>(MonetizationConfigurationsPath::AdUnits);
    Message::log(Tag::SDK, "KVO_InitAds");
}

void MonetizationInitializeOnLoad::gatherConsent() {
    Message::log(Tag::Consent, "KVO_GatherConsent");
    const auto settings = loadConfiguration<ConsentConfiguration>(MonetizationConfigurationsPath::Consent);
    // The callback's text is only logged; consent is updated whatever it says.
    ConsentManager::UMP().initialize(settings, [](const std::string& message) {
        Message::log(Tag::Consent, "KVO_Response : " + message);
        ConsentManager::updateConsentOnMainThread();
    });
}

void MonetizationInitializeOnLoad::visitPrivacyPolicy() {
    lq::Application::openURL(loadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy).PrivacyPolicyLink);
}

void MonetizationInitializeOnLoad::visitTermsofUse() {
    lq::Application::openURL(loadConfiguration<PrivacyConfiguration>(MonetizationConfigurationsPath::Privacy).TermsOfUseLink);
}

// Also drops the game's callbacks, so they must be registered again before the next initialize().
// Delayed actions already queued are not cancelled here.
void MonetizationInitializeOnLoad::reset() {
    gAccepted = false;
    gGame = {};
}

}  // namespace monetization
