#include "sdk/stand_ins.h"

#include "sdk/admob/admob_stand_in.h"
#include "sdk/ads/ad_behaviour.h"
#include "sdk/ads/ad_screen.h"
#include "sdk/ads/network_stand_in.h"
#include "sdk/applovin/applovin_stand_in.h"
#include "sdk/common/clock.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/common/worker.h"
#include "sdk/adjust/adjust_stand_in.h"
#include "sdk/appmetrica/appmetrica_stand_in.h"
#include "sdk/device/device_stand_in.h"
#include "sdk/firebase/analytics_stand_in.h"
#include "sdk/firebase/remote_config_stand_in.h"
#include "sdk/gameanalytics/gameanalytics_stand_in.h"
#include "sdk/ump/ump_stand_in.h"
#include "sdk/review/review_stand_in.h"
#include "sdk/share/share_stand_in.h"

namespace lq::sdk {

namespace {

// Every stand-in's section of the settings file, by its member name.
std::vector<SettingsSection> sections() {
    // Each entry ties a section to the function that reads it and the one that puts it in force.
    // The two ad networks share a reader and differ in their setter, so each keeps its own
    // behaviour.
    return {
        settingsSection("remoteConfig", &firebase::readRemoteConfigSettings, &firebase::setRemoteConfigBehaviour),
        settingsSection("firebaseAnalytics", &firebase::readFirebaseAnalyticsSettings,
                        &firebase::setFirebaseAnalyticsBehaviour),
        settingsSection("adjust", &adjust::readAdjustSettings, &adjust::setAdjustBehaviour),
        settingsSection("ump", &ump::readUmpSettings, &ump::setUmpBehaviour),
        settingsSection("device", &device::readDeviceSettings, &device::setDeviceBehaviour),
        settingsSection("share", &share::readShareSettings, &share::setShareBehaviour),
        settingsSection("review", &review::readReviewSettings, &review::setReviewBehaviour),
        settingsSection("admob", &ads::readNetworkBehaviour, &admob::setAdmobBehaviour),
        settingsSection("applovin", &ads::readNetworkBehaviour, &applovin::setApplovinBehaviour),
    };
}

// The stand-ins with threads of their own back to a fresh state: no pending callbacks,
// none running (their threads must not outlive the run's statics), nothing loaded.
void stopThreads() {
    // The Firebase resets wait for a callback that is running, so this must not be called from
    // one, nor with a lock held that such a callback needs.
    firebase::resetRemoteConfig();
    firebase::resetFirebaseAnalytics();
    adjust::resetAdjust();
    ump::resetUmp();
    admob::resetAdmob();
    applovin::resetApplovin();
    ads::AdScreen::clear();
}

// Every stand-in back to a fresh process.
void resetAll() {
    stopThreads();
    appmetrica::clearRecorded();
    gameanalytics::resetGameAnalytics();
    share::resetShare();
    review::resetReview();
}

}  // namespace

void startStandIns(const StandInsStart& start) {
    // Must come before the settings are loaded: the resets put default behaviours in force and
    // would wipe out what the file sets.
    resetAll();
    ads::NetworkStandIn::setInteractive(start.window);
    Records::setFolder(start.recordsFolder);
    // The sections have to be known before load() can hand them their part of the file.
    StandInSettings::setSections(sections());
    // With no settings file given, a contentDir of "assets" leads to assets/sdk/settings.json.
    const std::filesystem::path file =
        start.settingsFile.empty() ? start.contentDir / "sdk" / "settings.json" : start.settingsFile;
    StandInSettings::load(file);
}

void stopStandIns() {
    stopThreads();
    // The resets above cancel jobs but leave the threads alive; this ends them, for every worker
    // there is.
    Worker::stopAll();
    // Last, when no worker is left that waits on the clock.
    SdkClock::undrive();
}

}  // namespace lq::sdk
