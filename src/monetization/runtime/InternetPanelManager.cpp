/*
 * Shows and removes the offline panel. The ticked watcher, the retry button and
 * showIfNoInternetAvailable() all go through togglePanel(), which works on one shared panel
 * handle. The timer and the last known state belong to each watcher instead.
 */
#include "monetization/runtime/InternetPanelManager.h"

#include <memory>
#include <optional>
#include <vector>

#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/InternetPanelObject.h"
#include "monetization/runtime/configurations_path.h"
#include "monetization/runtime/logger.h"
#include "platform/device.h"
#include "platform/resources.h"

namespace monetization {
namespace {

lq::GameObject gPanel;
bool gPanelLive = false;  // gPanel is ours (read without asking the engine)
std::optional<InternetPanelConfiguration> gConfiguration;

}  // namespace

bool InternetPanelManager::internetAvailable() {
    return lq::Application::internetReachability() != lq::NetworkReachability::NotReachable;
}

void InternetPanelManager::showIfNoInternetAvailable() {
    if (!internetAvailable()) togglePanel(false);
}

const InternetPanelConfiguration& InternetPanelManager::configuration() {
    if (!gConfiguration) gConfiguration = loadConfiguration<InternetPanelConfiguration>(MonetizationConfigurationsPath::Internet);
    return *gConfiguration;
}

lq::GameObject InternetPanelManager::panelObject() { return gPanelLive && gPanel ? gPanel : lq::GameObject{}; }

void InternetPanelManager::togglePanel(bool online) {
    if (online) {
        if (panelObject()) lq::GameObject::destroy(gPanel);
        gPanel = {};
        gPanelLive = false;
        return;
    }
    // Read at each show, so a changed remote setting counts from the next one; the removal above
    // does not depend on it.
    if (!RemoteConfigManager::configuration().ShowInternetPopup) {
        Message::logWarning(Tag::AppCycle, "Failed to show internet panel because panel is disabled via remote config!");
        return;
    }
    if (panelObject()) return;
    lq::GameObject prefab = lq::Resources::loadPrefab(configuration().PanelPath);
    if (!prefab) return;  // the loader named the missing template
    gPanel = lq::GameObject::instantiate(prefab);
    gPanelLive = true;
    // A template without InternetPanelObject still shows, but its retry button is not connected to
    // this class.
    if (auto* panel = gPanel.getComponent<InternetPanelObject>())
        panel->OnRetryButtonClickedEvent.subscribe(&InternetPanelManager::onRetryButtonClicked);
    lq::GameObject::dontDestroyOnLoad(gPanel);
}

void InternetPanelManager::onRetryButtonClicked() {
    if (internetAvailable()) togglePanel(true);
}

ITickable* InternetPanelManager::connectivityCheck() {
    // A new host gets a new watcher; earlier ones stay, since their host may still tick them.
    static std::vector<std::unique_ptr<InternetPanelManager>> watchers;
    watchers.push_back(std::make_unique<InternetPanelManager>());
    gPanel = {};
    gPanelLive = false;
    const bool ticked = configuration().Visibility == InternetPanelConfiguration::PanelVisibility::UpdateLoop &&
                        RemoteConfigManager::configuration().ShowInternetPopup;
    return ticked ? watchers.back().get() : nullptr;
}

void InternetPanelManager::tick(const FrameTime& frame) {
    // Unscaled time is needed because the panel may set the time scale to 0; a scaled timer would
    // then stand still and the return of the connection would go unseen.
    timer += frame.unscaledDeltaTime;
    // The timer starts at 2, so the first tick tests at once. After that it counts from 0: with
    // frames of 0.25 s, four ticks reach exactly 1.0 and the fifth tests.
    if (timer <= 1.0f) return;
    timer = 0;
    const bool available = internetAvailable();
    if (available == status) return;
    // Stored even if togglePanel() then shows nothing, so a disabled popup warns once per outage
    // and not every second.
    status = available;
    togglePanel(status);
}

}  // namespace monetization
