#pragma once
// The user's data folder, where the preferences database, the analytics sinks and the
// temporary cache live.
#include <filesystem>

namespace lq::engine {

// $XDG_DATA_HOME/lacquer when that is an absolute path, else $HOME/.local/share/lacquer
// (the home folder from the user database when HOME is unset). Created with its parents
// when missing; when that fails the path is still returned, and whatever opens a file
// there reports it.
std::filesystem::path defaultDataDir();

}  // namespace lq::engine
