#pragma once
// The game's facades onto the monetization runtime.
//
// Contract: main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/ads/ads_manager.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"

namespace monetization::MonetizationServices {

// Ads for the game (so far only what the game calls: interstitials and rewarded videos).
class Ads {
public:
    // Asks for an interstitial under `placementName`; `onRewarded` runs on the main thread
    // after it closes, and never when none is shown.
    static void showInterstitial(const std::string& placementName, std::function<void()> onRewarded) {
        AdsManager::showInterstitial(placementName, std::move(onRewarded));
    }
    // Asks for a rewarded video under `placementName`; `onRewarded` runs on the main thread
    // once it was watched to the end, and never when it is closed early or none is shown.
    static void showRewarded(std::function<void()> onRewarded, const std::string& placementName) {
        AdsManager::showRewarded(std::move(onRewarded), placementName);
    }
};

// The two kinds of the game's runtime events; an event is named by its kind's text.
enum class AnalyticsType { Extras = 0, GameDataProduction = 1 };

// One event as sent: its kind and its parameters as one flat list of texts.
struct SentEvent {
    AnalyticsType type;
    std::vector<std::string> parameters;
};

// Runtime events of the game, passed to AppMetrica (AnalyticsManager: dropped until the
// analytics networks have started). sent() keeps every event the game asked for, oldest
// first, for the run (tests clear it).
class Analytics {
public:
    static void sendEvent(const std::string& eventName, const std::vector<std::string>& parameters) {
        AnalyticsManager::sendAppMetricaEvent(eventName, parameters);
    }
    static void sendEvent(AnalyticsType type, std::vector<std::string> parameters) {
        sendEvent(type == AnalyticsType::Extras ? "Extras" : "GameDataProduction", parameters);
        sent().push_back({type, std::move(parameters)});
    }
    static std::vector<SentEvent>& sent() {
        static std::vector<SentEvent> events;
        return events;
    }
};

// Remote values by key; the game registers its defaults with the type it reads them as.
class Remote {
public:
    static void addOrUpdateValue(std::string_view key, RemoteDefault value) {
        RemoteConfigManager::addOrUpdateValue(key, std::move(value));
    }
    template <class T>
    static T getRemoteValue(std::string_view key) {
        return RemoteConfigManager::getRemoteValue<T>(key).value();
    }
};

}  // namespace monetization::MonetizationServices
