// The kill test: runs the game's bot session on one data folder, kills it with SIGKILL at a
// random moment, checks what the folder kept, and starts it again, N times
// (docs/reliability.md). Every few runs the monkey plays instead of the bot, with coins to
// spend: it buys, watches rewarded videos, skips levels and opens items, which the bot does
// not. Exit 0 when every check held after every kill.
//
// The game tells a journal (--prefs-journal) each write before making it and each commit
// after; from it the tool knows the state that was committed when the process died and the
// writes still in flight. After each kill the store must open cleanly and hold exactly the
// committed state, or that state with every write in flight applied (never some of them);
// the album index must be whole and name only whole PNG files.
#include <png.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A saved value as the journal writes it: {"int": 3}, {"float": 0.5} or {"string": "x"}.
using Value = json;
using State = std::map<std::string, Value>;

// Keys whose committed value only grows, and the two that move together with coins.
const std::set<std::string> kProgressKeys = {"levelName", "levelName1", "candy"};
constexpr const char* kCoins = "totalCoin";

struct Op {
    enum Kind { Put, Erase, EraseAll } kind;
    std::string key;
    Value value;
};

struct Journal {
    std::vector<std::vector<Op>> commits;  // in order
    std::vector<Op> pending;               // written after the last commit
    std::string problem;                   // a line that is not whole
};

Journal readJournal(const fs::path& file) {
    Journal journal;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const json line = json::parse(text, nullptr, false);
        if (!line.is_object()) {
            journal.problem = file.filename().string() + ":" + std::to_string(number) + ": not a whole line: " + text;
            break;
        }
        if (line.contains("commit")) {
            journal.commits.push_back(std::move(journal.pending));
            journal.pending.clear();
        } else if (line.contains("put")) {
            Value value = line;
            value.erase("put");
            journal.pending.push_back({Op::Put, line["put"], value});
        } else if (line.contains("erase")) {
            journal.pending.push_back({Op::Erase, line["erase"], {}});
        } else if (line.contains("eraseAll")) {
            journal.pending.push_back({Op::EraseAll, {}, {}});
        }
    }
    return journal;
}

void apply(State& state, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        if (op.kind == Op::Put) state[op.key] = op.value;
        else if (op.kind == Op::Erase) state.erase(op.key);
        else state.clear();
    }
}

std::optional<int> intOf(const State& state, const std::string& key) {
    auto it = state.find(key);
    if (it == state.end() || !it->second.contains("int")) return std::nullopt;
    return it->second["int"].get<int>();
}

std::string show(const std::optional<Value>& value) { return value ? value->dump() : std::string("absent"); }

std::optional<Value> valueOf(const State& state, const std::string& key) {
    auto it = state.find(key);
    if (it == state.end()) return std::nullopt;
    return it->second;
}

// The store as the game would find it: a copy of the file and its -wal (the process is gone,
// so they are still), opened and checked by SQLite. Empty `problem` when it is sound.
State readStore(const fs::path& data, const fs::path& scratch, std::string& problem) {
    State state;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    if (!fs::exists(data / "prefs.db")) return state;
    for (const char* suffix : {"", "-wal"})
        if (fs::exists(data / (std::string("prefs.db") + suffix)))
            fs::copy_file(data / (std::string("prefs.db") + suffix), scratch / (std::string("prefs.db") + suffix));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((scratch / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = "the store does not open: " + std::string(sqlite3_errmsg(db));
        sqlite3_close(db);
        return state;
    }
    auto rows = [&](const char* sql, auto each) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            problem = std::string(sql) + ": " + sqlite3_errmsg(db);
            return;
        }
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) each(statement);
        if (code != SQLITE_DONE && problem.empty()) problem = std::string(sql) + ": " + sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    };
    rows("PRAGMA quick_check", [&](sqlite3_stmt* s) {
        const std::string result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        if (result != "ok") problem = "quick check: " + result;
    });
    const bool hasTable = fs::exists(scratch / "prefs.db") && problem.empty();
    if (hasTable)
        rows("SELECT key, kind, value FROM prefs WHERE (SELECT count(*) FROM sqlite_schema) > 0", [&](sqlite3_stmt* s) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            switch (sqlite3_column_int(s, 1)) {
                case 1: state[key] = {{"int", sqlite3_column_int(s, 2)}}; break;
                case 2: state[key] = {{"float", static_cast<float>(sqlite3_column_double(s, 2))}}; break;
                case 3: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                    state[key] = {{"string", std::string(text ? text : "", sqlite3_column_bytes(s, 2))}};
                    break;
                }
                default: problem = "\"" + key + "\" has an unknown kind";
            }
        });
    sqlite3_close(db);
    return state;
}

bool wholePng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok && !PNG_IMAGE_FAILED(image);
}

// Problems of the album: an index that is not whole, an entry naming a file that is not a whole
// PNG. Counts the photos in `photos`.
std::vector<std::string> checkAlbum(const fs::path& data, size_t& photos) {
    std::vector<std::string> problems;
    const fs::path index = data / "album" / "index.json";
    photos = 0;
    if (!fs::exists(index)) return problems;
    std::ifstream in(index);
    const json entries = json::parse(in, nullptr, false);
    if (!entries.is_array()) return {"the album index is not a whole JSON array"};
    for (const json& entry : entries) {
        const std::string file = entry.value("file", "");
        if (file.empty() || !wholePng(data / "album" / file)) problems.push_back("the album names " + file + ", not a whole PNG");
        ++photos;
    }
    return problems;
}

// What the journal's commits say of the game's bookkeeping: progress never goes down, and in
// the bot's runs coins change only together with progress (paid for a level and its step
// on): coins changed alone could be paid again after a kill. (The monkey also collects
// coins that are never recorded as collected, which may be collected again by design.)
std::vector<std::string> checkCommits(State& state, const Journal& journal, bool bot) {
    std::vector<std::string> problems;
    for (const std::vector<Op>& commit : journal.commits) {
        const State before = state;
        apply(state, commit);
        bool progressed = false;
        for (const std::string& key : kProgressKeys) {
            const int was = intOf(before, key).value_or(0), now = intOf(state, key).value_or(0);
            if (now < was) problems.push_back(key + " went back from " + std::to_string(was) + " to " + std::to_string(now));
            progressed |= now > was;
        }
        const int coinsWere = intOf(before, kCoins).value_or(0), coins = intOf(state, kCoins).value_or(0);
        // At the last level progress has nowhere left to go.
        const bool atEnd = intOf(before, "levelName1").value_or(0) >= 34;
        if (bot && coins != coinsWere && !progressed && !atEnd)
            problems.push_back("totalCoin went from " + std::to_string(coinsWere) + " to " + std::to_string(coins) +
                               " in a commit of its own (no progress with it): a kill after it pays again");
    }
    return problems;
}

// The differences between the store and what it may hold.
std::vector<std::string> compare(const State& actual, const State& committed, const State& landed) {
    std::set<std::string> keys;
    for (const State* s : {&actual, &committed, &landed})
        for (const auto& [key, value] : *s) keys.insert(key);
    std::vector<std::string> problems;
    if (actual == committed || actual == landed) return problems;
    for (const std::string& key : keys) {
        const auto a = valueOf(actual, key), c = valueOf(committed, key), l = valueOf(landed, key);
        if (a == c && a == l) continue;
        problems.push_back("\"" + key + "\" holds " + show(a) + "; committed " + show(c) + ", with the writes in flight " +
                           show(l));
    }
    if (problems.empty()) problems.push_back("the store holds some of the writes in flight, not all");
    return problems;
}

// Gives the player of the store in `data` `coins` coins, as a player who has saved up: the
// monkey then has designs to buy. False when there is no store yet.
bool giveCoins(const fs::path& data, int coins) {
    if (!fs::exists(data / "prefs.db")) return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2((data / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::string sql = "INSERT INTO prefs (key, kind, value) VALUES ('totalCoin', 1, " + std::to_string(coins) +
                            ") ON CONFLICT (key) DO UPDATE SET kind = 1, value = excluded.value";
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

struct Settings {
    std::string game;
    int kills = 20;
    uint64_t seed = 1;
    double maxWait = 6;
    fs::path work;
    int levels = 34;
    int monkeyEvery = 3;  // every Nth run is the monkey's; 0: none
    int monkeyCoins = 6000;  // a monkey run starts with at least these coins
};

bool monkeyRun(const Settings& s, int run) { return s.monkeyEvery > 0 && run % s.monkeyEvery == 0; }

pid_t launch(const Settings& s, int run, const fs::path& journal, const fs::path& log) {
    std::vector<std::string> args = {s.game, "--headless", "--data-dir", (s.work / "data").string(),
                                     "--prefs-journal", journal.string(), "--seed", std::to_string(s.seed + run)};
    const std::vector<std::string> session = monkeyRun(s, run)
                                                 ? std::vector<std::string>{"--monkey", "3600"}
                                                 : std::vector<std::string>{"--autoplay", "--levels", std::to_string(s.levels)};
    args.insert(args.end(), session.begin(), session.end());
    const pid_t child = fork();
    if (child == 0) {
        std::FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        std::perror("execv");
        _exit(127);
    }
    return child;
}

// Waits up to `seconds` for the child; true when it ended by itself (status in `status`).
bool waitUpTo(pid_t child, double seconds, int& status) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(child, &status, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    std::string work;
    CLI::App app("Kills the game's bot session at random moments and checks what it kept.", "lq_killtest");
    app.add_option("--game", s.game, "the game program")->required();
    app.add_option("--kills", s.kills, "how many kills (default 20)");
    app.add_option("--seed", s.seed, "seed of the kill moments and the runs (default 1)");
    app.add_option("--max-wait", s.maxWait, "longest run before a kill, in seconds (default 6)");
    app.add_option("--levels", s.levels, "levels each run's bot plays (default 34)");
    app.add_option("--monkey-every", s.monkeyEvery, "every Nth run is the monkey's (default 3; 0: none)");
    app.add_option("--work", work, "the folder for the data, journals and logs (emptied first)")->required();
    CLI11_PARSE(app, argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each run's line as it happens, also into a file
    s.work = work;
    fs::remove_all(s.work);
    fs::create_directories(s.work / "data");

    std::mt19937_64 random(s.seed);
    State committed;  // what the store held at the last check
    int kills = 0, ends = 0, failures = 0;
    size_t photos = 0;
    for (int run = 1; kills < s.kills; ++run) {
        const fs::path journal = s.work / ("journal-" + std::to_string(run) + ".jsonl");
        const fs::path log = s.work / ("run-" + std::to_string(run) + ".log");
        const double wait = std::uniform_real_distribution<double>(0.05, s.maxWait)(random);
        if (monkeyRun(s, run) && intOf(committed, kCoins).value_or(0) < s.monkeyCoins &&
            giveCoins(s.work / "data", s.monkeyCoins))
            committed[kCoins] = {{"int", s.monkeyCoins}};
        const pid_t child = launch(s, run, journal, log);
        int status = 0;
        const bool ended = waitUpTo(child, wait, status);
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ++kills;
        } else {
            ++ends;
        }
        std::vector<std::string> problems;
        if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            problems.push_back("the run ended by itself with status " + std::to_string(status) + " (see " +
                               log.string() + ")");
        const std::string text = readText(log);
        if (text.find("prefs: ") != std::string::npos && text.find("damaged") != std::string::npos)
            problems.push_back("the store was moved aside at start (see " + log.string() + ")");
        const Journal j = readJournal(journal);
        if (!j.problem.empty()) problems.push_back(j.problem);
        for (std::string& p : checkCommits(committed, j, !monkeyRun(s, run))) problems.push_back(std::move(p));
        State withPending = committed;
        apply(withPending, j.pending);
        std::string storeProblem;
        const State actual = readStore(s.work / "data", s.work / "check", storeProblem);
        if (!storeProblem.empty()) problems.push_back(storeProblem);
        else for (std::string& p : compare(actual, committed, withPending)) problems.push_back(std::move(p));
        for (std::string& p : checkAlbum(s.work / "data", photos)) problems.push_back(std::move(p));
        for (const fs::directory_entry& e : fs::directory_iterator(s.work / "data"))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                problems.push_back("a store was moved aside: " + e.path().filename().string());
        std::printf("killtest: run %d (%s) %s after %.2f s: %zu keys, %d coins, level %d, %zu photos%s\n", run,
                    monkeyRun(s, run) ? "monkey" : "bot", ended ? "ended" : "killed", wait, actual.size(), intOf(actual, kCoins).value_or(0),
                    intOf(actual, "levelName1").value_or(0), photos, problems.empty() ? "" : ": FAULT");
        for (const std::string& p : problems) std::printf("killtest:   %s\n", p.c_str());
        failures += !problems.empty();
        if (storeProblem.empty()) committed = actual;  // the next run starts from what is there
        // A player who has every level plays on without steps to check: a new one starts.
        if (problems.empty() && intOf(actual, "levelName1").value_or(0) >= 34) {
            std::printf("killtest: every level is open; a new player on a fresh data folder\n");
            fs::remove_all(s.work / "data");
            fs::create_directories(s.work / "data");
            committed.clear();
        }
        if (failures >= 5) break;
    }
    std::printf("killtest: %d kills, %d runs ended by themselves, %d with faults\n", kills, ends, failures);
    return failures == 0 ? 0 : 1;
}
