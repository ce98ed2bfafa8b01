#pragma once
// Goals compare two benchmarks of the same run: ratio = time(measured) / time(baseline).
// After all benchmarks ran, main prints one line per goal: "goal NAME RATIO TARGET".
// Register at namespace scope:  LQ_GOAL(reveal_vs_region_copy, "BM_EatIt", "BM_RegionCopy", "<=3");
// A goal that is not a time (memory, say) is computed by its benchmark and handed over with
// reportGoal(name, ratio, target); it prints the same way, the last report of a name winning.
#include <string>
#include <vector>

namespace lq::bench {

struct Goal {
    std::string name;
    std::string measured;  // benchmark name (with its arguments, as Google Benchmark prints it)
    std::string baseline;
    std::string target;    // "<=3", "<=1.2", "<=0.1"
};

std::vector<Goal>& goals();

void reportGoal(const std::string& name, double ratio, const std::string& target);

struct GoalRegistrar {
    GoalRegistrar(Goal goal) { goals().push_back(std::move(goal)); }
};

}  // namespace lq::bench

#define LQ_GOAL(id, measured, baseline, target) \
    static ::lq::bench::GoalRegistrar lq_goal_##id({#id, measured, baseline, target})
