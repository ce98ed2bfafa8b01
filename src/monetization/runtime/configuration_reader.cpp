/*
 * Copies single JSON members into typed fields, leaving the field untouched when the member is
 * absent or unusable. Each read() looks the member up with find(), returns silently on null,
 * checks the type and otherwise reports through wrong().
 */
#include "monetization/runtime/configuration_reader.h"

#include <limits>

namespace monetization {

// The pointer refers into doc_, so it is valid only while the document lives. A member written as
// JSON null is found, not absent, and so ends in a warning.
const nlohmann::json* ConfigReader::find(const char* name) const {
    auto it = doc_.find(name);
    return it == doc_.end() ? nullptr : &*it;
}

void ConfigReader::wrong(const char* name) const {
    Message::logWarning(Tag::SDK, "Configuration " + asset_ + ": member " + name +
                                      " has the wrong type or value; its fresh value is used");
}

void ConfigReader::read(const char* name, bool& out) {
    const nlohmann::json* m = find(name);
    if (!m) return;
    if (m->is_boolean()) out = m->get<bool>();
    else wrong(name);
}

void ConfigReader::read(const char* name, int& out) {
    const nlohmann::json* m = find(name);
    if (!m) return;
    // The range is checked in 64 bits before narrowing: 3000000000 warns instead of wrapping. A
    // number written as 2.0 is a float and is refused too.
    if (m->is_number_integer() && m->get<int64_t>() >= std::numeric_limits<int>::min() &&
        m->get<int64_t>() <= std::numeric_limits<int>::max())
        out = static_cast<int>(m->get<int64_t>());
    else wrong(name);
}

void ConfigReader::read(const char* name, std::string& out) {
    const nlohmann::json* m = find(name);
    if (!m) return;
    if (m->is_string()) out = m->get<std::string>();
    else wrong(name);
}

void ConfigReader::read(const char* name, std::vector<std::string>& out) {
    const nlohmann::json* m = find(name);
    if (!m) return;
    if (!m->is_array()) return wrong(name);
    // Filled aside so that a bad item cannot leave half a list: ["a", 5] warns and keeps the old
    // value. An empty array is valid and empties the field.
    std::vector<std::string> values;
    for (const nlohmann::json& item : *m) {
        if (!item.is_string()) return wrong(name);
        values.push_back(item.get<std::string>());
    }
    out = std::move(values);
}

}  // namespace monetization
