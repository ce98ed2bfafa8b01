#pragma once
// A preferences store that lives as long as the object: unit tests, and the fallback when no
// database can be opened.
#include <map>

#include "engine/prefs/PrefsStore.h"

namespace lq::engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    std::optional<PrefValue> find(std::string_view key) override;
    void put(std::string_view key, const PrefValue& value) override;
    void erase(std::string_view key) override;
    void eraseAll() override;
    std::vector<std::pair<std::string, PrefValue>> entries() override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace lq::engine
