/*
 * Checks which folder defaultDataDir picks from XDG_DATA_HOME and HOME, and that the folder exists
 * afterwards. Each case points both variables into a fresh temporary folder, and ScopedEnv puts
 * the process's own values back at the end.
 */
#include "engine/core/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Restores one environment variable when the test ends.
class ScopedEnv {
public:
    // The value is copied because a later setenv may invalidate the pointer getenv returned. An
    // empty optional means the variable was unset, which is kept apart from set but empty. The
    // name is kept only as a pointer, so it must outlive the object, as a literal does.
    explicit ScopedEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~ScopedEnv() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
        else unsetenv(name_);
    }
    void set(const char* value) {
        if (value) setenv(name_, value, 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* name;
        const char* xdg;  // relative to the test folder when it starts with '/'; null: unset
        const char* expected;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/xdg", "xdg/lacquer"},
        {"XDG_DATA_HOME unset", nullptr, "home/.local/share/lacquer"},
        {"XDG_DATA_HOME empty", "", "home/.local/share/lacquer"},
        {"XDG_DATA_HOME relative", "relative/data", "home/.local/share/lacquer"},
    };
    ScopedEnv home("HOME"), xdg("XDG_DATA_HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lq::test::TempDir dir;
        home.set((dir.path() / "home").c_str());
        // "/xdg" becomes an absolute path inside the test folder, while "relative/data" and ""
        // pass through unchanged; those two must be ignored in favour of HOME. The string is a
        // local so that its characters live until setenv has copied them.
        const std::string xdgValue = c.xdg && c.xdg[0] == '/' ? dir.path().string() + c.xdg : c.xdg ? c.xdg : "";
        xdg.set(c.xdg ? xdgValue.c_str() : nullptr);
        const fs::path found = lq::engine::defaultDataDir();
        EXPECT_EQ(found, dir.path() / c.expected);
        EXPECT_TRUE(fs::is_directory(found));
    }
}

}  // namespace
