// Runs every benchmark, keeps each result's time, then prints the goal lines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "goals.h"

namespace lq::bench {

// Collects goals while static registrars run before main, and prints them after the benchmarks.
// The list is a local static, so it exists when the first registrar reaches it, whatever order the
// source files initialise in. RecordingReporter stores times by benchmark name during the runs,
// printGoals looks up each goal's two names there, and ratios handed to reportGoal are printed
// last from a map of their own.
std::vector<Goal>& goals() {
    static std::vector<Goal> all;
    return all;
}

namespace {

struct ReportedGoal {
    double ratio;
    std::string target;
};

std::map<std::string, ReportedGoal>& reportedGoals() {
    static std::map<std::string, ReportedGoal> all;
    return all;
}

}  // namespace

void reportGoal(const std::string& name, double ratio, const std::string& target) {
    reportedGoals()[name] = {ratio, target};
}

namespace {

// No colour codes: goal lines must start at the beginning of a line for whoever reads them.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as a mean are skipped, and so are failed runs, whose goals then
            // print n/a. Repetitions share a name, so the last one's time stays.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

int printGoals(const std::map<std::string, double>& times) {
    int missing = 0;
    for (const Goal& goal : goals()) {
        auto m = times.find(goal.measured);
        auto b = times.find(goal.baseline);
        // A filter on the command line can leave out either side, and a zero baseline cannot be
        // divided by.
        if (m == times.end() || b == times.end() || b->second <= 0) {
            std::printf("goal %s n/a %s (benchmark not run)\n", goal.name.c_str(), goal.target.c_str());
            ++missing;
            continue;
        }
        std::printf("goal %s %.2f %s\n", goal.name.c_str(), m->second / b->second, goal.target.c_str());
    }
    for (const auto& [name, goal] : reportedGoals())
        std::printf("goal %s %.2f %s\n", name.c_str(), goal.ratio, goal.target.c_str());
    return missing;
}

}  // namespace
}  // namespace lq::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lq::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    lq::bench::printGoals(reporter.times);
    return 0;
}
