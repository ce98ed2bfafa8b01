/*
 * Keeps preferences in an ordered map, so entries() comes out sorted by key, and nothing outlives
 * the object.
 */
#include "engine/prefs/MemoryPrefsStore.h"

namespace lq::engine {

std::optional<PrefValue> MemoryPrefsStore::find(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsStore::put(std::string_view key, const PrefValue& value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefsStore::erase(std::string_view key) {
    // The transparent comparator lets find() take the string_view directly; erasing by iterator
    // then needs no temporary string.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsStore::eraseAll() { values_.clear(); }

std::vector<std::pair<std::string, PrefValue>> MemoryPrefsStore::entries() {
    return {values_.begin(), values_.end()};
}

}  // namespace lq::engine
