#include "engine/core/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lq::engine {
namespace fs = std::filesystem;

namespace {

fs::path homeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

fs::path defaultDataDir() {
    // Relative XDG paths are to be ignored, as the base directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : homeDir() / ".local/share";
    fs::path dir = base / "lacquer";
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    return dir;
}

}  // namespace lq::engine
