/*
 * Starts an ad network and passes the configured ids to its units once it is ready. Control runs
 * from initialize through the network's callback and the dispatcher's queue to onCompelete.
 */
#include "monetization/ads/ad_network_controller.h"

#include "monetization/runtime/dispatcher.h"

namespace monetization {

AdNetworkController::AdNetworkController(std::vector<std::unique_ptr<AdUnit>> adUnits,
                                         std::shared_ptr<IAdNetworkService> network,
                                         AdUnitsConfiguration::AdNetworkInfo info)
    : adUnits_(std::move(adUnits)),
      adUnitInfo_(std::move(info)),
      adNetwork_(std::move(network)),
      self_(std::make_shared<AdNetworkController*>(this)) {}

void AdNetworkController::initialize() {
    // The callbacks hold only a weak pointer: self_ dies with the controller, so a late lock()
    // fails instead of reaching a destroyed object.
    std::weak_ptr<AdNetworkController*> self = self_;
    adNetwork_->initialize(adUnitInfo_.AppKey, [self] {
        ThreadDispatcher::enqueue([self] {
            // Checked on the main thread, where the controller is destroyed.
            if (auto alive = self.lock()) (*alive)->onCompelete();
        });
    });
}

void AdNetworkController::onCompelete() {
    if (isInitialized_) return;  // a network that reports ready twice
    for (const auto& unit : adUnits_) {
        // The lookup is by format and takes the first match, so two units of one format receive
        // the same id.
        auto info = adUnitInfo_.tryGetAdUnitInfo(unit->adType());
        if (info && !info->AdUnitId.empty()) unit->initialize(info->AdUnitId);
    }
    isInitialized_ = true;
}

}  // namespace monetization
