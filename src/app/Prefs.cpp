#include "app/Prefs.h"

#include "engine/device/DeviceSettings.h"
#include "engine/prefs/PrefsStore.h"
#include "platform/log.h"

namespace lq::app {

void openStore(const std::string& dataDir) {
    if (!dataDir.empty()) engine::deviceSettings().dataDir = dataDir;
    engine::installPrefsStore(engine::openPrefsStore(engine::dataDir()));
}

std::vector<std::string> savedPrefKeys() {
    std::vector<std::string> keys;
    for (auto& [key, value] : engine::activePrefsStore().entries()) keys.push_back(key);
    return keys;
}

std::optional<SavedValue> readSaved(std::string_view key) { return engine::activePrefsStore().find(key); }

}  // namespace lq::app
