#pragma once
// The program: reads the command line, opens the preferences, starts the engine with every
// component type, loads the first scene and runs (docs/scripts.md lists the exit codes).
#include <string>
#include <vector>

namespace lq::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   // a script step failed (expectation, timeout, output)
inline constexpr int kExitUsage = 2;    // bad command line, unreadable script, bad script line
inline constexpr int kExitNoStart = 3;  // the first scene could not be loaded, or no window opened

// Runs the whole program with the arguments that follow its name and returns its exit
// code. Creates (and ends) the current engine, so no other engine may be alive.
int runProgram(const std::vector<std::string>& args);

}  // namespace lq::app
