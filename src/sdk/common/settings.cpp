/*
 * Turns a JSON document into settings in two phases: each section is first read into a fresh
 * struct while problems are collected, and the structs are put in force afterwards. load() and
 * set() both prepare a candidate document, pass it through readAll(), and commit it to the shared
 * state only when no problem was found. A refused load() falls back to the defaults, while a
 * refused set() leaves everything as it was. Readers also note each path they ask for, and that is
 * how unknown members are told from known ones.
 */
#include "sdk/common/settings.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/log.h"

namespace lq::sdk {

// One instance is shared by reference among the readers of a pass, nested ones included, so it
// must outlive them.
struct SettingsReader::Problems {
    std::filesystem::path folder;  // relative paths are taken from here
    std::string first;             // "PATH: problem"; empty: none
    std::set<std::string, std::less<>> read;      // every member a section read
    std::set<std::string, std::less<>> children;  // those read as nested objects
};

namespace {

using Json = nlohmann::json;

struct State {
    std::vector<SettingsSection> sections;
    // Kept after reading because set() edits a copy of it and reads every section again, so
    // earlier changes survive later ones.
    Json doc = Json::object();     // the members in force (the file's, then the script's)
    std::filesystem::path file;    // empty: defaults
};

State& state() {
    static State s;
    return s;
}

std::string typeName(const Json& j) { return j.type_name(); }

}  // namespace

// ---------------------------------------------------------------- SettingsReader

SettingsReader::SettingsReader(const Json* node, std::string path, Problems& problems)
    : node_(node && node->is_object() ? node : nullptr), path_(std::move(path)), problems_(problems) {
    // An absent node is no problem and reads as empty. A present one of another type, JSON null
    // included, is a problem; node_ is then null, so its members read as absent.
    if (node && !node->is_object()) fail("", "expected an object, not " + typeName(*node));
}

std::string SettingsReader::pathOf(std::string_view key) const {
    return key.empty() ? path_ : path_ + "." + std::string(key);
}

void SettingsReader::fail(std::string_view key, const std::string& problem) {
    if (problems_.first.empty()) problems_.first = pathOf(key) + ": " + problem;
}

const Json* SettingsReader::raw(std::string_view key) {
    // Noted before the lookup, so a path counts as a setting even when the document leaves it out;
    // set() relies on this to accept members the file never mentioned.
    problems_.read.insert(pathOf(key));
    if (!node_) return nullptr;
    auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

SettingsReader SettingsReader::child(std::string_view key) {
    const Json* node = raw(key);
    problems_.children.insert(pathOf(key));
    return SettingsReader(node, pathOf(key), problems_);
}

template <class T, class Check>
void SettingsReader::readAs(std::string_view key, T& out, const char* expected, Check check) {
    const Json* j = raw(key);
    if (!j) return;
    if (!check(*j)) return fail(key, std::string("expected ") + expected + ", not " + j->dump());
    out = j->get<T>();
}

void SettingsReader::read(std::string_view key, bool& out) {
    readAs(key, out, "true or false", [](const Json& j) { return j.is_boolean(); });
}

void SettingsReader::read(std::string_view key, int& out) {
    // A value such as 3.0 is refused, since it parses as a floating-point number.
    readAs(key, out, "a whole number", [](const Json& j) { return j.is_number_integer(); });
}

void SettingsReader::read(std::string_view key, double& out) {
    readAs(key, out, "a number", [](const Json& j) { return j.is_number(); });
}

void SettingsReader::read(std::string_view key, std::string& out) {
    readAs(key, out, "a text", [](const Json& j) { return j.is_string(); });
}

void SettingsReader::read(std::string_view key, std::vector<std::string>& out) {
    readAs(key, out, "a list of texts", [](const Json& j) {
        if (!j.is_array()) return false;
        for (const Json& e : j)
            if (!e.is_string()) return false;
        return true;
    });
}

void SettingsReader::seconds(std::string_view key, std::chrono::milliseconds& out) {
    // -1 cannot pass the check below, so if it is still there the member was absent or bad and the
    // target keeps its value. 1.5 becomes 1500 ms.
    double s = -1;
    readAs(key, s, "a number of seconds, 0 or more",
           [](const Json& j) { return j.is_number() && j.get<double>() >= 0 && std::isfinite(j.get<double>()); });
    if (s >= 0) out = std::chrono::milliseconds(std::llround(s * 1000));
}

void SettingsReader::file(std::string_view key, std::string& out) {
    std::string name;
    readAs(key, name, "a file path", [](const Json& j) { return j.is_string(); });
    // Absent, bad and empty paths all leave the target alone.
    if (name.empty()) return;
    const std::filesystem::path p(name);
    // Resolved on the text alone, without touching the disk: "../c.json" in folder "/a/b" gives
    // "/a/c.json".
    out = (p.is_absolute() ? p : problems_.folder / p).lexically_normal().string();
}

bool SettingsReader::readChoice(std::string_view key, int& index, const std::vector<std::string_view>& names) {
    const Json* j = raw(key);
    if (!j) return false;
    if (j->is_string())
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j->get<std::string>()) {
                index = static_cast<int>(i);
                return true;
            }
    std::string list;
    for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    fail(key, "expected one of " + list + ", not " + j->dump());
    return false;
}

// ---------------------------------------------------------------- StandInSettings

namespace {

struct Reading {
    std::vector<std::function<void()>> uses;
    SettingsReader::Problems problems;
};

Reading readAll(const Json& doc, const std::filesystem::path& folder) {
    Reading r;
    r.problems.folder = folder;
    for (const SettingsSection& section : state().sections) {
        auto it = doc.find(section.name);
        SettingsReader reader(it == doc.end() ? nullptr : &*it, std::string(section.name), r.problems);
        // This reader is not made through child(), so the section's own name is noted here.
        // Otherwise warnUnread() would report each section as unknown.
        r.problems.children.insert(std::string(section.name));
        r.problems.read.insert(std::string(section.name));
        // Reading only fills a struct held by the returned function; nothing takes effect until
        // putInForce() calls it.
        r.uses.push_back(section.read(reader));
    }
    return r;
}

// Descends only into objects read through child(). One taken whole through raw() is left to
// whoever asked for it, so its inner names draw no warning.
void warnUnread(const Json& object, const std::string& prefix, const SettingsReader::Problems& p,
                const std::string& file) {
    for (const auto& [key, value] : object.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (!p.read.contains(path))
            log::warning(file + ": " + path + ": no such setting; ignored");
        else if (value.is_object() && p.children.contains(path))
            warnUnread(value, path, p, file);
    }
}

void putInForce(const Reading& r) {
    for (const auto& use : r.uses) use();
}

// Turns a byte offset into a line and column, both from 1, with columns counted in bytes. Offset 3
// in "{\n x" passes the brace, the line break and the space, giving 2:2.
std::string place(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

void fallBack(const std::string& line) {
    log::error(line + "; the SDK stand-ins use their defaults");
    // This also drops the settings of a file loaded earlier, and any changes made by set().
    StandInSettings::useDefaults();
}

}  // namespace

void StandInSettings::setSections(std::vector<SettingsSection> sections) {
    state().sections = std::move(sections);
    useDefaults();
}

void StandInSettings::useDefaults() {
    State& s = state();
    s.doc = Json::object();
    s.file.clear();
    // With an empty document every member is absent, so each struct keeps its initial values.
    putInForce(readAll(s.doc, {}));
}

bool StandInSettings::load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fallBack(name + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json doc;
    try {
        doc = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        // e.byte is one past the place the parser stopped at.
        fallBack(name + ":" + place(text.str(), e.byte > 0 ? e.byte - 1 : 0) + ": not JSON");
        return false;
    } catch (const Json::out_of_range& e) {  // a number past every type ("1e999") has no place
        fallBack(name + ": not JSON: " + e.what());
        return false;
    }
    if (!doc.is_object()) {
        fallBack(name + ": expected one JSON object, not " + typeName(doc));
        return false;
    }
    const Reading r = readAll(doc, file.parent_path());
    // Checked before warnUnread(), so a refused file gives its one error line and no warnings.
    if (!r.problems.first.empty()) {
        fallBack(name + ": " + r.problems.first);
        return false;
    }
    warnUnread(doc, "", r.problems, name);
    State& s = state();
    s.doc = std::move(doc);
    s.file = file;
    putInForce(r);
    return true;
}

bool StandInSettings::set(std::string_view path, std::string_view value, std::string& error) {
    State& s = state();
    // The walk below creates missing members as it goes, so it works on a copy that is simply
    // dropped when the change is refused.
    Json doc = s.doc;
    Json* at = &doc;
    std::string_view rest = path;
    while (true) {
        const size_t dot = rest.find('.');
        const std::string key(rest.substr(0, dot));
        if (key.empty() || !at->is_object()) {
            error = "'" + std::string(path) + "' is not a setting";
            return false;
        }
        at = &(*at)[key];
        if (dot == std::string_view::npos) break;
        // Lets the path pass through objects the document lacks: "admob.interstitial.fill" on an
        // empty document builds both outer objects. A number or text in the middle of the path is
        // refused at the next step instead.
        if (at->is_null()) *at = Json::object();
        rest.remove_prefix(dot + 1);
    }
    *at = Json::parse(value, nullptr, false);
    // So true is stored as a boolean, while a bare word is stored as text.
    if (at->is_discarded()) *at = std::string(value);
    const Reading r = readAll(doc, s.file.parent_path());
    // Only the sections know which paths exist, so this is asked after they have read the
    // candidate. A nested object cannot be replaced as a whole, only its members one at a time.
    if (!r.problems.read.contains(path) || r.problems.children.contains(path)) {
        error = "'" + std::string(path) + "' is not a setting";
        return false;
    }
    if (!r.problems.first.empty()) {
        error = r.problems.first;
        return false;
    }
    s.doc = std::move(doc);
    // Every section is applied again, not only the one that changed.
    putInForce(r);
    return true;
}

std::filesystem::path StandInSettings::file() { return state().file; }

}  // namespace lq::sdk
