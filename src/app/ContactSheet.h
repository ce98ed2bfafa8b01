#pragma once
// The contact sheet: every level the build made, played to its end by the bot, its finished
// hand laid out in a grid under its name, so the whole catalogue can be judged at a glance.
#include <filesystem>
#include <string>
#include <vector>

namespace lq::app {

struct SheetCell {
    std::string level;              // as the command line names it
    std::filesystem::path picture;  // the finished hand; empty: none was taken
    bool finished = false;          // the bot played it to the end
};

// Plays every level in a fresh run of its own (`seed` for each) and writes the sheet to
// `file`. kExitOk when every level finished and the sheet was written, else kExitFailed
// with one error line per level that did not.
int makeContactSheet(const std::filesystem::path& file, std::uint64_t seed);

// Lays `cells` out, a few to a row, and writes the PNG; false with `error` naming the file.
bool writeSheet(const std::vector<SheetCell>& cells, const std::filesystem::path& file, std::string& error);

}  // namespace lq::app
