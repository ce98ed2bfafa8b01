#pragma once
// The program's side of the preferences store: opening it, listing its keys, reading a
// value together with its kind. Main thread only, like PlayerPrefs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace lq::app {

// Opens the store in `dataDir` (empty: the user's data folder) and makes PlayerPrefs use
// it for the rest of the run. Never fails: a store that cannot be opened is reported in
// one log line and an in-memory store serves instead. With a journal file every write is
// also told to it (JournalPrefsStore.h).
void openStore(const std::string& dataDir, const std::string& journal = {});

// Every saved key, sorted.
std::vector<std::string> savedPrefKeys();

using SavedValue = engine::PrefValue;

// The value under `key` in the kind it was saved with; nullopt when the key is absent.
std::optional<SavedValue> readSaved(std::string_view key);

}  // namespace lq::app
