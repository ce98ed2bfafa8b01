// Remote-config values as the game converts them: the input is the server's answer (the
// stand-in's values file, one JSON object), fetched and activated through the runtime's
// remote configuration; then the game's keys are copied as its fetch-complete handler does,
// "AdsSettings" rebuilds the runtime's record, and every served key is read as each kind.
// The input's bytes are also read whole as one value through the SDK's typed getters.
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "fuzz_input.h"
#include "game/adglue/AdConstants.h"
#include "game/adglue/FirebaseInitialize.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"
#include "platform/sdk/firebase.h"
#include "sdk/common/records.h"
#include "sdk/firebase/remote_config_stand_in.h"

namespace {

namespace fb = lq::firebase;
using monetization::RemoteConfigManager;

void readAsEveryType(const fb::ConfigValue& value) {
    (void)value.stringValue();
    try { (void)value.booleanValue(); } catch (const fb::ConversionError&) {}
    try { (void)value.longValue(); } catch (const fb::ConversionError&) {}
    try { (void)value.doubleValue(); } catch (const fb::ConversionError&) {}
}

void readKeyAsEveryKind(const std::string& key) {
    (void)RemoteConfigManager::getRemoteValue<bool>(key);
    (void)RemoteConfigManager::getRemoteValue<int32_t>(key);
    (void)RemoteConfigManager::getRemoteValue<int64_t>(key);
    (void)RemoteConfigManager::getRemoteValue<float>(key);
    (void)RemoteConfigManager::getRemoteValue<double>(key);
    (void)RemoteConfigManager::getRemoteValue<std::string>(key);
}

// The runtime's start-up: its own defaults, then the game's.
void registerDefaults() {
    RemoteConfigManager::addOrUpdateValue(RemoteConfigManager::kAdsSettingsKey,
                                          monetization::toJson(monetization::RemoteConfiguration{}));
    RemoteConfigManager::addOrUpdateValue("Taichi_Enabled", true);
    FirebaseInitialize::SetDefValue();
}

// Ticks the main thread's queue until the fetch is read or has failed (a failed fetch never
// raises the event); gives up after 2 s, which the fuzzer would report as slow input.
void fetchAndActivate(const bool& fetched) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!fetched && fb::RemoteConfig::info().lastFetchStatus != fb::LastFetchStatus::Failure &&
           std::chrono::steady_clock::now() < giveUp) {
        monetization::ThreadDispatcher::getTickable().tick({});
        std::this_thread::yield();
    }
    monetization::ThreadDispatcher::getTickable().tick({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    const std::string text(lq::fuzz::text(data, size));
    readAsEveryType(fb::ConfigValue(text, fb::ValueSource::Remote));
    readAsEveryType(fb::ConfigValue(text, fb::ValueSource::Static));

    fb::RemoteConfigBehaviour serve;
    serve.valuesFile = lq::fuzz::writeScratch("remote.json", text).string();
    serve.fetchDelay = std::chrono::milliseconds(0);
    fb::resetRemoteConfig(serve);
    lq::sdk::Records::setFolder({});  // the stand-in's call lines would pile up over the run
    RemoteConfigManager::dispose();
    RemoteConfigManager::setFirebaseUpQuery([] { return true; });
    AdConstants::reset();
    registerDefaults();

    static bool fetched;  // static: the service outlives this call until the next one
    fetched = false;
    RemoteConfigManager::onFetchComplete().subscribe([] {
        FirebaseInitialize::GetRemoteData();
        fetched = true;
    });
    RemoteConfigManager::initialize();
    fetchAndActivate(fetched);
    (void)RemoteConfigManager::configuration();

    const nlohmann::json served = nlohmann::json::parse(text, nullptr, false);
    if (served.is_object())
        for (const auto& [key, value] : served.items()) readKeyAsEveryKind(key);
    return 0;
}
