// The browser's preferences: one local-storage item per key, named kPrefix + key, holding the
// kind's letter and the value's text ("i:3", "f:0.5", "s:hello"). Local storage is
// synchronous, so a value is in the browser's keeping when put() returns and a reload finds
// it. Values are mirrored in memory: when the page may not store (storage denied or full)
// the game plays on with one error line and one notice on the page, unsaved from then on.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/prefs/MemoryPrefsStore.h"
#include "platform/log.h"

namespace lq::engine {

namespace {

constexpr const char* kPrefix = "lacquer/";
constexpr const char* kNotice = "Your progress cannot be saved in this browser; the game goes on without saving.";

// Every stored item of ours as a JSON object, key without prefix to stored text; null when
// the page may not use its storage. The caller frees the text.
EM_JS(char*, lq_storage_load, (const char* prefix), {
    const p = UTF8ToString(prefix);
    try {
        const all = {};
        for (let i = 0; i < localStorage.length; ++i) {
            const k = localStorage.key(i);
            if (k.startsWith(p)) all[k.substring(p.length)] = localStorage.getItem(k);
        }
        return stringToNewUTF8(JSON.stringify(all));
    } catch (e) {
        console.warn("prefs: local storage unavailable: " + e.name);
        return 0;
    }
});

// 1 when stored; 0 when the browser refused (full, or denied since).
EM_JS(int, lq_storage_set, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, lq_storage_remove, (const char* key), {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});

EM_JS(void, lq_page_notice, (const char* text), {
    if (Module.showNotice) Module.showNotice(UTF8ToString(text));
});

std::string encode(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return "i:" + std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(*f));  // round-trips a float
        return text;
    }
    return "s:" + std::get<std::string>(value);
}

std::optional<PrefValue> decode(const std::string& text) {
    if (text.size() < 2 || text[1] != ':') return std::nullopt;
    const char* body = text.c_str() + 2;
    char* end = nullptr;
    switch (text[0]) {
        case 'i': {
            const long i = std::strtol(body, &end, 10);
            if (*body && !*end) return static_cast<int>(i);
            return std::nullopt;
        }
        case 'f': {
            const float f = std::strtof(body, &end);
            if (*body && !*end) return f;
            return std::nullopt;
        }
        case 's':
            return std::string(body, text.size() - 2);
        default:
            return std::nullopt;
    }
}

class BrowserPrefsStore final : public PrefsStore {
public:
    explicit BrowserPrefsStore(const nlohmann::json& stored) {
        for (const auto& [key, text] : stored.items()) {
            std::optional<PrefValue> value = text.is_string() ? decode(text.get<std::string>()) : std::nullopt;
            if (value) {
                memory_.put(key, *value);
            } else {
                log::error("prefs: the saved value of \"" + key + "\" is damaged; it reads as absent");
            }
        }
    }

    std::optional<PrefValue> find(std::string_view key) override { return memory_.find(key); }
    void put(std::string_view key, const PrefValue& value) override {
        memory_.put(key, value);
        if (saving_ && !lq_storage_set(item(key).c_str(), encode(value).c_str())) stopSaving();
    }
    void erase(std::string_view key) override {
        memory_.erase(key);
        if (saving_) lq_storage_remove(item(key).c_str());
    }
    void eraseAll() override {
        for (const auto& [key, value] : memory_.entries()) erase(key);
    }
    std::vector<std::pair<std::string, PrefValue>> entries() override { return memory_.entries(); }

private:
    static std::string item(std::string_view key) { return kPrefix + std::string(key); }
    void stopSaving() {
        saving_ = false;
        log::error("prefs: the browser refused to store a value (storage full or denied); not saving from now on");
        lq_page_notice(kNotice);
    }

    MemoryPrefsStore memory_;
    bool saving_ = true;
};

}  // namespace

std::unique_ptr<PrefsStore> openPrefsStore(const std::filesystem::path&) {
    std::unique_ptr<char, decltype(&std::free)> stored(lq_storage_load(kPrefix), &std::free);
    nlohmann::json items = stored ? nlohmann::json::parse(stored.get(), nullptr, false) : nlohmann::json();
    if (!items.is_object()) {
        log::error("prefs: the browser gives this page no storage; progress lasts for this visit only");
        lq_page_notice(kNotice);
        return std::make_unique<MemoryPrefsStore>();
    }
    log::info("prefs: " + std::to_string(items.size()) + " saved values from the browser");
    return std::make_unique<BrowserPrefsStore>(items);
}

}  // namespace lq::engine
