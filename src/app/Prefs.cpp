/*
 * Opens the preferences store in the chosen data folder, installs it for the engine, and reads
 * saved keys and values back from whichever store is active.
 */
#include "app/Prefs.h"

#include "engine/device/DeviceSettings.h"
#include "engine/prefs/JournalPrefsStore.h"
#include "engine/prefs/PrefsStore.h"
#include "platform/log.h"

namespace lq::app {

void openStore(const std::string& dataDir, const std::string& journal) {
    // Must come before engine::dataDir() is asked for the folder below.
    if (!dataDir.empty()) engine::deviceSettings().dataDir = dataDir;
    std::unique_ptr<engine::PrefsStore> store = engine::openPrefsStore(engine::dataDir());
    // The journal store takes over the opened one and is installed in its place.
    if (!journal.empty()) store = std::make_unique<engine::JournalPrefsStore>(std::move(store), journal);
    engine::installPrefsStore(std::move(store));
}

std::vector<std::string> savedPrefKeys() {
    std::vector<std::string> keys;
    for (auto& [key, value] : engine::activePrefsStore().entries()) keys.push_back(key);
    return keys;
}

std::optional<SavedValue> readSaved(std::string_view key) { return engine::activePrefsStore().find(key); }

}  // namespace lq::app
