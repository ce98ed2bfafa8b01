// The player bot headless: how many times faster than real time it plays a level (the
// program run in this process, as the tests run it), and the peak memory of a whole session
// of 61 levels in a row against a session of one (each its own process, as a player's).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Prefs.h"
#include "goals.h"
#include "monetization/analytics/analytics_manager.h"
#include "monetization/remoteconfig/remote_config_manager.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "platform/log.h"
#include "platform/prefs.h"

extern char** environ;

namespace lq::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kSessionLevels = 61;

struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("lq-headless-bench-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

// A returning player's store, as the tests seed it: the policy accepted and consent given,
// so that no panel or form stands between the bot and the level.
void seedReturningPlayer(const fs::path& data, const fs::path& elsewhere) {
    app::openStore(data.string());
    PlayerPrefs::setInt("PFPrefs_PrivacyPolicy", 1);
    PlayerPrefs::setInt("PFPrefs_HasUserConsent", 1);
    PlayerPrefs::setInt("IABTCF_gdprApplies", 1);
    PlayerPrefs::setString("IABTCF_PurposeConsents", "11111111111");
    PlayerPrefs::setString("IABTCF_TCString", "CQ11111111111AAAA.LQ");
    app::openStore(elsewhere.string());  // lets go of the seeded file
}

// One bot-played level in this process, as a launch of its own; the frames it ran.
int playLevel(const fs::path& data, const fs::path& elsewhere) {
    monetization::MonetizationInitializeOnLoad::reset();
    monetization::AnalyticsManager::dispose();
    monetization::RemoteConfigManager::dispose();
    seedReturningPlayer(data, elsewhere);
    log::Capture quiet;
    if (app::runProgram({"--headless", "--autoplay", "01 puppy", "--data-dir", data.string()}) != 0) return -1;
    static const std::regex stopped(R"(lacquer: stopped after (\d+) frames)");
    std::smatch m;
    for (const log::Line& line : quiet.lines())
        if (std::regex_search(line.text, m, stopped)) return std::stoi(m[1]);
    return -1;
}

void BM_HeadlessBotLevel(benchmark::State& state) {
    Scratch scratch;
    std::vector<double> ratios;
    int run = 0;
    for (auto _ : state) {
        const fs::path data = scratch.dir / std::to_string(run++);
        const auto start = std::chrono::steady_clock::now();
        const int frames = playLevel(data, scratch.dir / "elsewhere");
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frames <= 0) {
            state.SkipWithError("the bot did not finish the level");
            return;
        }
        ratios.push_back(frames * kFrameSeconds / wall);
        state.counters["game_seconds"] = frames * kFrameSeconds;
    }
    // The median: a machine busy with other work slows some runs, not the program.
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    state.counters["x_real_time"] = median;
    reportGoal("headless_level_vs_real_time", median, ">=200");
}
BENCHMARK(BM_HeadlessBotLevel)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak resident memory of the game's own process, in KiB, playing `levels` levels from
// its first screen; -1 when it fails.
long sessionPeakKiB(const fs::path& data, const fs::path& elsewhere, int levels) {
    seedReturningPlayer(data, elsewhere);
    const std::string count = std::to_string(levels), dir = data.string();
    std::vector<std::string> args = {LQ_GAME, "--headless", "--autoplay", "--levels", count, "--data-dir", dir};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, LQ_GAME, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

void BM_SessionPeakMemory(benchmark::State& state) {
    Scratch scratch;
    for (auto _ : state) {
        const long one = sessionPeakKiB(scratch.dir / "one", scratch.dir / "elsewhere", 1);
        const long all = sessionPeakKiB(scratch.dir / "all", scratch.dir / "elsewhere", kSessionLevels);
        if (one <= 0 || all <= 0) {
            state.SkipWithError("a bot session failed");
            return;
        }
        state.counters["one_level_MiB"] = one / 1024.0;
        state.counters["session_MiB"] = all / 1024.0;
        reportGoal("catalogue_peak_memory_vs_one_level", static_cast<double>(all) / one, "<=1.1");
    }
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace lq::bench
