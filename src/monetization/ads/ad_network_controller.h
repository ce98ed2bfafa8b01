#pragma once
// Binds one ad network's service, its configured ids and its units; hands each unit its id
// once the network reports ready.
//
// Contract
// - Main thread only. The network's readiness may arrive on any thread; the controller
//   moves it to the main thread through ThreadDispatcher, so units are always initialised
//   there (on the first tick after readiness).
// - isInitialized() turns true once, after every unit with a configured, non-empty id has
//   been initialised; a network that never reports ready leaves it false.
// - A readiness that arrives after the controller was destroyed is dropped.
// - Neither copyable nor movable: the pending readiness names this controller.
#include <memory>
#include <string>
#include <vector>

#include "monetization/ads/ad_unit.h"
#include "monetization/ads/ad_units_configuration.h"
#include "platform/log.h"

namespace monetization {

class IAdNetworkService {
public:
    virtual ~IAdNetworkService() = default;
    // Starts the network's SDK; `onInitialized` runs once when it is ready, on whatever
    // thread the SDK reports from, or never.
    virtual void initialize(const std::string& appID, std::function<void()> onInitialized) = 0;
};

class AdNetworkController {
public:
    AdNetworkController(std::vector<std::unique_ptr<AdUnit>> adUnits, std::shared_ptr<IAdNetworkService> network,
                        AdUnitsConfiguration::AdNetworkInfo info);
    // The readiness callback is bound to this controller: it stays where it was made.
    AdNetworkController(const AdNetworkController&) = delete;
    AdNetworkController& operator=(const AdNetworkController&) = delete;

    bool isInitialized() const { return isInitialized_; }
    void initialize();

    // The first unit that is a T, with an id or not; nullptr and the warning
    // "No ad found for type : " + T::kTypeName when there is none.
    template <class T> T* getAdType() const {
        if (T* t = firstOf<T>()) return t;
        lq::log::warning("No ad found for type : " + std::string(T::kTypeName));
        return nullptr;
    }

    // The first unit that is a T, or nullptr, without a line: for formats a network may
    // lack (AdMob has no MREC).
    template <class T> T* firstOf() const {
        for (const auto& unit : adUnits_)
            if (auto* t = dynamic_cast<T*>(unit.get())) return t;
        return nullptr;
    }

    // Appends every unit that is a T and has an id, in order.
    template <class T> void tryGetAdTypes(std::vector<T*>& list) const {
        for (const auto& unit : adUnits_)
            if (auto* t = dynamic_cast<T*>(unit.get()); t && !t->isAdUnitEmpty()) list.push_back(t);
    }

private:
    void onCompelete();

    bool isInitialized_ = false;
    std::vector<std::unique_ptr<AdUnit>> adUnits_;
    AdUnitsConfiguration::AdNetworkInfo adUnitInfo_;
    std::shared_ptr<IAdNetworkService> adNetwork_;
    std::shared_ptr<AdNetworkController*> self_;  // weakly held by pending readiness callbacks
};

}  // namespace monetization
