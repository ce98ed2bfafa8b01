#pragma once
// The levels the program can play, as the command line names them: "NAME" for a matching
// level, "Special/NAME" for a special design; one per prefab under "Lacquer/03 Level/" in
// the resource folders.
#include <string>
#include <vector>

namespace lq::app {

// Sorted, without repeats; `roots` are the resource folders in search order.
std::vector<std::string> levelNames(const std::vector<std::string>& roots);

// The entry of `names` that takes the fewest one-letter edits to reach from `name`
// (letter case ignored, a folder may be left out); empty when `names` is.
std::string nearestName(const std::string& name, const std::vector<std::string>& names);

}  // namespace lq::app
