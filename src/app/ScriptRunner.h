#pragma once
// Runs a parsed script against an engine, stepping its frames at the fixed step: as fast as
// the machine allows, or as a front end paces them (RunSettings::stepFrame). Main thread
// only; the engine must be current.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "platform/log.h"

namespace lq::engine {
class Engine;
}

namespace lq::app {

struct RunSettings {
    std::filesystem::path outDir = ".";  // dump files are relative to it
    // Lists every saved preference key, for dumps; empty: dumps list none.
    std::function<std::vector<std::string>()> listPrefs;
    // Seconds of frames the whole script may take; nullopt: no limit.
    std::optional<double> timeLimit;
    // Steps one frame of the fixed step; false when the front end stopped (its window was
    // closed, the game quit), which fails the script. Empty: Engine::step().
    std::function<bool()> stepFrame;
    // The `autoplay` line writes a screenshot after each finger under outDir.
    bool autoplayShots = false;
};

struct RunResult {
    bool ok = true;
    int line = 0;       // the failing step's line
    std::string error;  // "FILE:LINE: LINE TEXT: problem"; a step made from the command line
                        // (line 0) leaves out "FILE:LINE: "
};

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, RunSettings settings);

    // Runs the steps in order and stops at the first failure, which is also logged as one
    // error line. A runner runs one script.
    RunResult run(const Script& script);

    // --- for actions
    engine::Engine& engine() { return engine_; }
    const RunSettings& settings() const { return settings_; }
    // Frames stepped since the current step began.
    int64_t framesInStep() const { return frames_ - stepStart_; }
    // How many fixed steps make `seconds`, rounded to the nearest frame.
    int64_t framesFor(double seconds) const;
    // Records why the current step fails; returns Progress::Failed.
    Progress fail(std::string reason);
    // Every log line written since the run began (lines still reach the console).
    const log::Capture& logSoFar() const { return log_; }

private:
    Progress runStep(const ScriptStep& step);

    engine::Engine& engine_;
    RunSettings settings_;
    int64_t frames_ = 0;
    int64_t stepStart_ = 0;
    std::string reason_;
    log::Capture log_{false};
};

}  // namespace lq::app
