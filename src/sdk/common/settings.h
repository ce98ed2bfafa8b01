#pragma once
// The stand-ins' settings: one JSON file, one object member per stand-in ("admob",
// "remoteConfig", ...), each read into that stand-in's settings struct (docs/sdk.md).
//
// A stand-in adds its section with one entry in sdk/stand_ins.cpp: its name, a function
// that reads the section's members into its struct through a SettingsReader, and one that
// puts the read struct in force. Members left out keep the struct's defaults, so a file
// may hold only what it changes.
//
// Contract
// - Main thread only (the sections' `use` functions may hand their struct to SDK threads).
// - A file that cannot be read, is not JSON or holds a bad value is one error line naming
//   the file and the place ("FILE:LINE:COLUMN" or "FILE: admob.interstitial.fill"); every
//   section then uses its defaults. A member no section reads is one warning line.
// - Paths in the file are relative to the file's folder.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lq::sdk {

// Reads the members of one object of the settings. A bad value records a problem (the
// first one is kept) and leaves the target as it was.
class SettingsReader {
public:
    struct Problems;
    SettingsReader(const nlohmann::json* node, std::string path, Problems& problems);

    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, double& out);
    void read(std::string_view key, std::string& out);
    void read(std::string_view key, std::vector<std::string>& out);
    // A number of seconds, 0 or more.
    void seconds(std::string_view key, std::chrono::milliseconds& out);
    // A file path, made absolute against the settings file's folder.
    void file(std::string_view key, std::string& out);
    // One of `names` (a text); `out` becomes its index.
    template <class E>
    void choice(std::string_view key, E& out, const std::vector<std::string_view>& names) {
        int index = static_cast<int>(out);
        if (readChoice(key, index, names)) out = static_cast<E>(index);
    }
    // The raw member for a reader of its own (marked as read); nullptr when absent.
    const nlohmann::json* raw(std::string_view key);
    // A nested object; absent reads as empty.
    SettingsReader child(std::string_view key);
    // Records a problem with member `key` (empty: this object).
    void fail(std::string_view key, const std::string& problem);

    std::string pathOf(std::string_view key) const;

private:
    bool readChoice(std::string_view key, int& index, const std::vector<std::string_view>& names);
    template <class T, class Check>
    void readAs(std::string_view key, T& out, const char* expected, Check check);

    const nlohmann::json* node_;
    std::string path_;
    Problems& problems_;
};

struct SettingsSection {
    std::string_view name;
    // Reads the section and returns what puts it in force.
    std::function<std::function<void()>(SettingsReader&)> read;
};

// A section of settings struct T: `read` fills a default T, `use` puts it in force.
template <class T>
SettingsSection settingsSection(std::string_view name, void (*read)(SettingsReader&, T&), void (*use)(const T&)) {
    return {name, [read, use](SettingsReader& r) -> std::function<void()> {
                T value{};
                read(r, value);
                return [use, value] { use(value); };
            }};
}

class StandInSettings {
public:
    // The sections in force from now on; every section's defaults are applied.
    static void setSections(std::vector<SettingsSection> sections);
    // Reads `file` (see the contract); false when it was not used.
    static bool load(const std::filesystem::path& file);
    // Every section back to its defaults; no file.
    static void useDefaults();
    // Sets one member mid-run: PATH is dotted ("admob.interstitial.fill"), VALUE a JSON
    // value, or a bare text when it does not read as JSON. Nothing changes and `error`
    // says why when PATH names no setting or the value is bad.
    static bool set(std::string_view path, std::string_view value, std::string& error);
    // The file in force, empty when none.
    static std::filesystem::path file();
};

}  // namespace lq::sdk
