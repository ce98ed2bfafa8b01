/*
 * Runs a script by polling: a step's action is called, and while it answers Running, one frame is
 * stepped and the action is called again. frames_ counts over the whole script and runStep marks
 * in it where the current step began, so the time limit covers the script while framesInStep()
 * covers one step. An action that fails leaves its reason through fail(), and run() adds the
 * place.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "platform/log.h"

namespace lq::app {

ScriptRunner::ScriptRunner(engine::Engine& engine, RunSettings settings)
    : engine_(engine), settings_(std::move(settings)) {}

int64_t ScriptRunner::framesFor(double seconds) const {
    return std::llround(seconds / engine_.config().fixedStep);
}

Progress ScriptRunner::fail(std::string reason) {
    reason_ = std::move(reason);
    return Progress::Failed;
}

Progress ScriptRunner::runStep(const ScriptStep& step) {
    stepStart_ = frames_;
    Progress progress = step.action(*this);
    while (progress == Progress::Running) {
        // Checked only after the action answered Running, so a step that needs no more frames
        // still passes at the limit. With a fixed step of 0.02, a limit of 2 seconds allows 100
        // frames.
        if (settings_.timeLimit && frames_ >= framesFor(*settings_.timeLimit)) {
            std::ostringstream limit;
            limit << *settings_.timeLimit;
            return fail("the script did not finish within --seconds " + limit.str());
        }
        if (!settings_.stepFrame) {
            engine_.step();
        } else if (!settings_.stepFrame()) {
            return fail("the run stopped before the script finished");
        }
        ++frames_;
        progress = step.action(*this);
    }
    return progress;
}

RunResult ScriptRunner::run(const Script& script) {
    for (const ScriptStep& step : script.steps) {
        reason_.clear();
        if (runStep(step) == Progress::Done) continue;
        const std::string place = step.line > 0 ? script.file + ":" + std::to_string(step.line) + ": " : "";
        RunResult result{false, step.line, place + step.text + ": " + reason_};
        log::error(result.error);
        return result;
    }
    return {};
}

}  // namespace lq::app
