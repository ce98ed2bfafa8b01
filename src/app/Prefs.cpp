#include "app/Prefs.h"

#include <cmath>
#include <map>

#include "platform/log.h"
#include "platform/prefs.h"

namespace lq::app {

// PLUG-IN POINT for the database store: install it here, e.g.
//   lq::engine::installPrefsStore(<SQLite store opened in dataDir or the default folder>);
void openStore(const std::string& dataDir) {
    lq::log::info("prefs: kept in memory for this run" +
                  (dataDir.empty() ? std::string() : " (--data-dir " + dataDir + " is not used yet)"));
}

// PLUG-IN POINT for listing the store: savedPrefKeys() is defined by the stand-in below;
// with the engine's store it returns the keys of lq::engine::prefsSnapshot().

namespace {
bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

// PlayerPrefs answers the default for a key of another kind, so a kind is the one whose
// reads ignore two different defaults.
std::optional<SavedValue> readSaved(std::string_view key) {
    if (!PlayerPrefs::hasKey(key)) return std::nullopt;
    if (PlayerPrefs::getInt(key, 0) == PlayerPrefs::getInt(key, 1)) return PlayerPrefs::getInt(key);
    if (sameFloat(PlayerPrefs::getFloat(key, 0), PlayerPrefs::getFloat(key, 1)))
        return PlayerPrefs::getFloat(key);
    return PlayerPrefs::getString(key);
}

}  // namespace lq::app

// ---------------------------------------------------------------------------------------
// STAND-IN until the engine's preferences store lands: an in-memory PlayerPrefs. Delete
// this whole section then, and list the keys from the engine's store above.
namespace {

std::map<std::string, lq::app::SavedValue, std::less<>>& standIn() {
    static std::map<std::string, lq::app::SavedValue, std::less<>> values;
    return values;
}

template <class T>
T standInRead(std::string_view key, T defaultValue) {
    auto it = standIn().find(key);
    if (it == standIn().end()) return defaultValue;
    const T* typed = std::get_if<T>(&it->second);
    return typed ? *typed : defaultValue;
}

void standInWrite(std::string_view key, lq::app::SavedValue value) {
    standIn().insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

std::vector<std::string> lq::app::savedPrefKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : standIn()) keys.push_back(key);
    return keys;
}

namespace lq {
int PlayerPrefs::getInt(std::string_view key, int defaultValue) { return standInRead(key, defaultValue); }
void PlayerPrefs::setInt(std::string_view key, int value) { standInWrite(key, value); }
float PlayerPrefs::getFloat(std::string_view key, float defaultValue) {
    return standInRead(key, defaultValue);
}
void PlayerPrefs::setFloat(std::string_view key, float value) { standInWrite(key, value); }
std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return standInRead(key, std::string(defaultValue));
}
void PlayerPrefs::setString(std::string_view key, std::string_view value) {
    standInWrite(key, std::string(value));
}
bool PlayerPrefs::hasKey(std::string_view key) { return standIn().find(key) != standIn().end(); }
void PlayerPrefs::deleteKey(std::string_view key) {
    if (auto it = standIn().find(key); it != standIn().end()) standIn().erase(it);
}
void PlayerPrefs::deleteAll() { standIn().clear(); }
void PlayerPrefs::save() {}
}  // namespace lq
// ------------------------------------------------------------------- end of the stand-in
