#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lq::app {

struct Options {
    bool headless = false;
    bool everyFrame = false;  // headless: draw every frame, as a window does
    bool help = false;
    std::string script;             // empty: no script
    std::optional<double> seconds;  // run length without a script; time limit with one
    std::string dataDir;            // empty: the user's data folder
    std::string outDir = ".";       // where dump, shot and screenshot files go
    bool outGiven = false;          // --out was on the command line
    uint64_t seed = 0;
    int screenWidth = 720, screenHeight = 1280;
    std::string scene;          // empty: the first entry of the scene table
    std::string level;          // the level to play in "Lacquer_05 MatchingPlay"; empty: none named
    bool autoplay = false;      // the bot plays
    std::string autoplayLevel;  // the level the bot plays (as --level); empty: from the first scene
    int levels = 1;             // how many levels the bot plays in a row
    std::string contactSheet;   // the bot plays every level into this picture; empty: no sheet
    std::string sdkSettings;    // the SDK stand-ins' settings file; empty: the default one
    std::string prefsJournal;   // every preferences write is told to this file; empty: none
    std::optional<double> monkey;  // seconds of random play; nullopt: none
};

// The usage text printed by --help and after a bad argument.
std::string usage();

// Reads the arguments that follow the program's name. A bad or unknown argument gives
// nullopt with `error` naming it.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace lq::app
