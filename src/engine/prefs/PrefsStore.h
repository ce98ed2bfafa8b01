#pragma once
// The engine's side of PlayerPrefs: the store its statics forward to.
//
// Contract
// - Main thread only, like PlayerPrefs.
// - A store keeps one value per key; put replaces the value together with its kind.
//   Stores that persist have made put, erase and eraseAll durable when they return, except
//   between begin() and commit(): what is written between them becomes durable at commit(),
//   all of it or none. The two come in pairs and do not nest (PrefsBatch counts for them).
//   A store that cannot group writes keeps each one as it comes.
// - Before anything is installed a MemoryPrefsStore serves. installPrefsStore destroys the
//   previous store (closing its file); installing null puts a fresh MemoryPrefsStore back.
// - The reference from activePrefsStore() is valid until the next installPrefsStore.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lq::engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual std::optional<PrefValue> find(std::string_view key) = 0;  // nullopt: absent
    virtual void put(std::string_view key, const PrefValue& value) = 0;
    virtual void erase(std::string_view key) = 0;  // an absent key is no error
    virtual void eraseAll() = 0;
    virtual void begin() {}
    virtual void commit() {}
    // Every key with its value, sorted by key (state dumps, tools).
    virtual std::vector<std::pair<std::string, PrefValue>> entries() = 0;
};

void installPrefsStore(std::unique_ptr<PrefsStore> store);

// The game's store. On the desktop: dataDir/"prefs.db" (SqlitePrefsStore.h), creating the
// folder when missing. In the browser: the page's local storage (web/BrowserPrefsStore.cpp),
// dataDir unused. When neither can be used (its line is logged) a MemoryPrefsStore is
// returned: the game runs, and what it saves lasts for this run only.
std::unique_ptr<PrefsStore> openPrefsStore(const std::filesystem::path& dataDir);
PrefsStore& activePrefsStore();

}  // namespace lq::engine
