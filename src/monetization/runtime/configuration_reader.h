#pragma once
// Settings assets: records read from JSON resources ("Configurations/SDKConfiguration").
//
// Contract
// - Main thread only (resources are).
// - loadConfiguration<T>(path) never fails: a missing or broken asset (one line from the
//   resource loader naming it) or one that is not a JSON object (one error line naming it)
//   gives a fresh record. A member of the wrong type, or an enum number the record does not
//   know, keeps the field's fresh value and logs one warning naming the asset and member.
//   Unknown members are ignored.
// - A record type T provides `void readConfiguration(ConfigReader&, T&)`.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/runtime/logger.h"
#include "platform/resources.h"

namespace monetization {

class ConfigReader {
public:
    ConfigReader(const nlohmann::json& doc, std::string_view asset) : doc_(doc), asset_(asset) {}

    void read(const char* name, bool& out);
    void read(const char* name, int& out);
    void read(const char* name, std::string& out);
    void read(const char* name, std::vector<std::string>& out);
    // An enum stored as its number, valid from `first` to `last`.
    template <class E> void readEnum(const char* name, E& out, int first, int last) {
        int value = static_cast<int>(out);
        const int before = value;
        read(name, value);
        if (value >= first && value <= last) out = static_cast<E>(value);
        else if (value != before) wrong(name);
    }
    // A nested object, read by `readNested(ConfigReader&)`; another type warns.
    template <class F> void readObject(const char* name, F readNested) {
        const nlohmann::json* member = find(name);
        if (!member) return;
        if (!member->is_object()) return wrong(name);
        ConfigReader nested(*member, asset_ + "." + name);
        readNested(nested);
    }
    // An array of objects, each read into a fresh T by `readItem(ConfigReader&, T&)`.
    template <class T, class F> void readArray(const char* name, std::vector<T>& out, F readItem) {
        const nlohmann::json* member = find(name);
        if (!member) return;
        if (!member->is_array()) return wrong(name);
        out.clear();
        for (const nlohmann::json& item : *member) {
            T value{};
            if (item.is_object()) {
                ConfigReader nested(item, asset_ + "." + name);
                readItem(nested, value);
                out.push_back(std::move(value));
            } else {
                wrong(name);
            }
        }
    }

private:
    const nlohmann::json* find(const char* name) const;
    void wrong(const char* name) const;

    const nlohmann::json& doc_;
    std::string asset_;
};

template <class T> T loadConfiguration(std::string_view path) {
    T record{};
    const nlohmann::json* doc = lq::Resources::loadJson(path);
    if (!doc) return record;
    if (!doc->is_object()) {
        Message::logError(Tag::SDK, "Configuration " + std::string(path) + " is not a JSON object; using fresh values");
        return record;
    }
    ConfigReader reader(*doc, path);
    readConfiguration(reader, record);
    return record;
}

}  // namespace monetization
