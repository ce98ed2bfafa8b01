#include "sdk/stand_ins.h"

#include "sdk/common/clock.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/firebase/remote_config_stand_in.h"
#include "sdk/review/review_stand_in.h"
#include "sdk/share/share_stand_in.h"

namespace lq::sdk {

namespace {

// Every stand-in's section of the settings file, by its member name.
std::vector<SettingsSection> sections() {
    return {
        settingsSection("remoteConfig", &firebase::readRemoteConfigSettings, &firebase::setRemoteConfigBehaviour),
        settingsSection("share", &share::readShareSettings, &share::setShareBehaviour),
        settingsSection("review", &review::readReviewSettings, &review::setReviewBehaviour),
    };
}

// Every stand-in back to a fresh process: no pending callbacks, nothing loaded.
void resetAll() {
    firebase::resetRemoteConfig();
    share::resetShare();
    review::resetReview();
}

}  // namespace

void startStandIns(const StandInsStart& start) {
    resetAll();
    Records::setFolder(start.recordsFolder);
    StandInSettings::setSections(sections());
    const std::filesystem::path file =
        start.settingsFile.empty() ? start.contentDir / "sdk" / "settings.json" : start.settingsFile;
    StandInSettings::load(file);
}

void stopStandIns() { SdkClock::undrive(); }

}  // namespace lq::sdk
