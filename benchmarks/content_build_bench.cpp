// A clean build of the content: every SVG baked by rsvg-convert and every level recipe built
// by the level tool, as the build runs them (one process each, as many at once as there are
// cores), into a scratch folder. Goal: under a minute.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "goals.h"

namespace lq::bench {
namespace {

namespace fs = std::filesystem;

// The commands go through a shell, so the quotes keep a path containing spaces as one argument.
std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// The counter n runs on across both art roots and then the levels, so files with the same name in
// different folders get different outputs: two SVGs become 1.png and 2.png, and the first recipe
// 3.prefab.
std::vector<std::string> contentCommands(const fs::path& out) {
    const fs::path source(LQ_SOURCE_DIR), levels = source / "content/levels";
    const fs::path art = source / "content/art",
                   generatedArt = fs::path(LQ_GENERATED_DIR).parent_path() / "art";
    std::vector<std::string> commands;
    int n = 0;
    for (const fs::path& root : {art, generatedArt})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".svg")
                commands.push_back("rsvg-convert -o " + quoted(out / (std::to_string(++n) + ".png")) + " " +
                                   quoted(entry.path()));
    for (const auto& entry : fs::recursive_directory_iterator(levels)) {
        // stem() drops only the last extension, so hand.template.json gives hand.template; it is
        // an input to every recipe's command, not a recipe.
        if (entry.path().extension() != ".json" || entry.path().stem() == "hand.template") continue;
        commands.push_back(quoted(LQ_LEVEL_TOOL) + " " + quoted(levels / "hand.template.json") + " " +
                           quoted(entry.path()) + " " + quoted(out / (std::to_string(++n) + ".prefab")) +
                           " " + quoted(art) + " " + quoted(generatedArt) + " " +
                           quoted(source / "content/resources"));
    }
    return commands;
}

void BM_CleanContentBuild(benchmark::State& state) {
    // The process id keeps concurrent runs out of each other's folder, which each pass deletes.
    const fs::path out = fs::temp_directory_path() / ("lq-content-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(out);
        fs::create_directories(out);
        const std::vector<std::string> commands = contentCommands(out);
        std::atomic<std::size_t> next{0};
        std::atomic<int> failures{0};
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> workers;
        // hardware_concurrency() may return 0 when the count is unknown; max still starts one
        // worker.
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            workers.emplace_back([&] {
                // The atomic increment gives each index to one worker. With 3 commands and 2
                // workers, 0, 1 and 2 are run once and the draws of 3 and 4 end the loops.
                for (std::size_t k; (k = next++) < commands.size();)
                    if (std::system((commands[k] + " 2>/dev/null").c_str()) != 0) ++failures;
            });
        for (std::thread& w : workers) w.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (failures > 0) state.SkipWithError("a content step failed");
        state.counters["steps"] = static_cast<double>(commands.size());
        reportGoal("clean_content_build_vs_a_minute", seconds / 60, "<=1");
    }
    fs::remove_all(out);
}
// The work happens in child processes started from other threads, so wall time is what counts.
BENCHMARK(BM_CleanContentBuild)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace lq::bench
