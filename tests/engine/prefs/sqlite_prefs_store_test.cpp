/*
 * Checks that preferences kept in SQLite survive a killed process, that batches are kept whole or
 * dropped whole, and that damaged files are set aside for a fresh store. The kill tests write in a
 * forked child, then open the same prefs.db in the parent to see what reached the disk. The damage
 * tests spoil a file, open it, and read the log line to find where the old bytes went. The last
 * test covers the fallback to memory when no database can be opened.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/temp_dir.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

namespace fs = std::filesystem;
using lq::engine::PrefValue;
using lq::engine::SqlitePrefsStore;
using lq::test::readFile;
using lq::test::TempDir;
using lq::test::writeFile;

// Works on its own copy of the path. += appends without a separator, so "prefs.db" becomes
// "prefs.db-wal", the name SQLite gives its companion file; / would make a child path.
fs::path withSuffix(fs::path path, const char* suffix) { return path += suffix; }

// Creates the file if it is missing. A failed ASSERT returns from this helper but does not stop
// the calling test.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Runs `writes` in a child process on a store in `dir`, which then dies by SIGKILL.
void writeThenDie(const fs::path& dir, const std::function<void()>& writes) {
    // The store is opened after the fork, in the child, because an SQLite connection must not be
    // carried from one process into another. SIGKILL cannot be caught, so no destructor or exit
    // handler gets to close the database.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        lq::engine::installPrefsStore(lq::engine::openPrefsStore(dir));
        writes();
        raise(SIGKILL);
        // Reached only if raise fails. _exit skips the cleanup the child inherited from the test
        // runner, and the normal exit then fails the signal check in the parent.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(SqlitePrefsStore, ValuesWrittenRightBeforeAKillSurvive) {
    TempDir dir;
    writeThenDie(dir.path(), [] {
        lq::PlayerPrefs::setInt("levelName", 12);
        lq::PlayerPrefs::setFloat("volume", 0.75f);
        lq::PlayerPrefs::setString("revenue_add", "0.0123");
    });
    // Opens the SQLite store directly: openPrefsStore could fall back to memory, which would hide
    // why the values are missing.
    auto store = SqlitePrefsStore::open(dir.path() / "prefs.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->find("levelName"), PrefValue(12));
    EXPECT_EQ(store->find("volume"), PrefValue(0.75f));
    EXPECT_EQ(store->find("revenue_add"), PrefValue(std::string("0.0123")));
}

// Coins paid and the level they pay for are written in a batch; the kill comes at some point
// of it. What survives is the whole batch or nothing of it.
struct BatchKillCase {
    const char* name;
    std::function<void()> writes;  // ends in the kill
    bool batchKept;
};

// Two writes that belong together. Without a batch around them, a kill in between would leave the
// coins at 150 and the level at 1.
void payForLevel() {
    lq::PlayerPrefs::setInt("totalCoin", 150);
    lq::PlayerPrefs::setInt("levelName1", 2);
}

// Each entry raises the kill itself, so its place relative to the closing brace of the batch
// decides what must survive.
const BatchKillCase kBatchKillCases[] = {
    {"inside the batch",
     [] {
         lq::PrefsBatch batch;
         payForLevel();
         // The batch is still open and its destructor never runs, so neither write is committed.
         raise(SIGKILL);
     },
     false},
    {"after an inner batch, inside the outer one",
     [] {
         lq::PrefsBatch outer;
         {
             lq::PrefsBatch inner;
             payForLevel();
         }
         // The end of the inner batch must not commit: that is left to the outermost one, which is
         // still open here.
         raise(SIGKILL);
     },
     false},
    {"right after the batch",
     [] {
         {
             lq::PrefsBatch batch;
             payForLevel();
         }
         // The closing brace has already committed the batch, so the kill comes too late to undo
         // it.
         raise(SIGKILL);
     },
     true},
};

TEST(SqlitePrefsStore, AKillKeepsABatchWholeOrNotAtAll) {
    for (const BatchKillCase& c : kBatchKillCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeThenDie(dir.path(), [&c] {
            // These are committed on their own before the case starts, so a dropped batch shows as
            // 0 and 1 rather than as missing keys.
            lq::PlayerPrefs::setInt("totalCoin", 0);
            lq::PlayerPrefs::setInt("levelName1", 1);
            c.writes();
        });
        auto store = SqlitePrefsStore::open(dir.path() / "prefs.db");
        ASSERT_TRUE(store);
        // A kept batch gives 150 and 2, a dropped one 0 and 1. A mixture such as 150 and 1 fails.
        EXPECT_EQ(store->find("totalCoin"), PrefValue(c.batchKept ? 150 : 0));
        EXPECT_EQ(store->find("levelName1"), PrefValue(c.batchKept ? 2 : 1));
    }
}

// Inside a batch the game reads what it has just written.
TEST(SqlitePrefsStore, ABatchReadsItsOwnWrites) {
    TempDir dir;
    lq::engine::installPrefsStore(lq::engine::openPrefsStore(dir.path()));
    {
        lq::PrefsBatch batch;
        lq::PlayerPrefs::setInt("totalCoin", 150);
        // Reads the uncommitted 150 back and adds 150, giving 300.
        lq::PlayerPrefs::setInt("totalCoin", lq::PlayerPrefs::getInt("totalCoin") + 150);
        EXPECT_EQ(lq::PlayerPrefs::getInt("totalCoin"), 300);
    }
    // Uninstalls the store before the file is opened again, so that the value checked below comes
    // from disk.
    lq::engine::installPrefsStore(nullptr);
    auto store = SqlitePrefsStore::open(dir.path() / "prefs.db");
    EXPECT_EQ(store->find("totalCoin"), PrefValue(300));
}

// One way to spoil a file. `damage` starts with an empty folder and creates the file itself.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> damage;
    const char* problem;  // part of the log line
};

const DamageCase kDamageCases[] = {
    {"garbage with stale companions",
     [](const fs::path& file) {
         // The file does not begin with SQLite's header, and the companions belong to no database.
         // All three must be moved together, or the fresh store would meet the stale ones.
         writeFile(file, std::string(5000, 'x'));
         writeFile(withSuffix(file, "-wal"), "stale wal");
         writeFile(withSuffix(file, "-shm"), "stale shm");
     },
     "not a database"},
    {"another program's database",
     [](const fs::path& file) { runSql(file, "CREATE TABLE scores (player TEXT, points INTEGER)"); },
     "unexpected schema"},
    {"prefs table of another shape",
     [](const fs::path& file) { runSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)"); },
     "unexpected schema"},
    {"broken page",
     [](const fs::path& file) {
         {
             // The scope closes the store before the bytes are read. 500 rows make the file longer
             // than two pages of 4096 bytes, so there is a second page to overwrite while the
             // first, with the header and schema, stays intact.
             auto store = SqlitePrefsStore::open(file);
             for (int i = 0; i < 500; ++i) store->put("key" + std::to_string(i), i);
         }
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 8192u);
         bytes.replace(4096, 64, std::string(64, '#'));  // the second page's header
         writeFile(file, bytes);
     },
     "quick check"},
};

// The path the set-aside line names after "moved it to ".
fs::path asideNamedIn(const std::string& line) {
    // In "moved it to /t/a and started" the first marker is 12 characters long and the second
    // begins at 16, which leaves the 4 characters of "/t/a". If either marker is missing the path
    // is empty, and the callers' checks fail.
    const std::string before = "moved it to ", after = " and started";
    const size_t start = line.find(before);
    const size_t end = line.find(after);
    if (start == std::string::npos || end == std::string::npos) return {};
    return line.substr(start + before.size(), end - start - before.size());
}

// Opens `file` twice, writing between, with nothing logged.
void expectQuietStoreThatKeepsValues(const fs::path& file) {
    lq::log::Capture capture;
    auto store = SqlitePrefsStore::open(file);
    ASSERT_TRUE(store);
    store->put("totalCoin", 150);
    // Closes the first store before the second opens, so the value has to come from the file.
    store.reset();
    store = SqlitePrefsStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->find("totalCoin"), PrefValue(150));
    EXPECT_TRUE(capture.lines().empty());
}

TEST(SqlitePrefsStore, DamagedFileIsSetAsideAndAFreshStoreServes) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / "prefs.db";
        c.damage(file);
        // The bytes are taken before the open, which moves the file away.
        const std::string bytes = readFile(file);
        const bool hasWal = fs::exists(withSuffix(file, "-wal"));
        const std::string walBytes = readFile(withSuffix(file, "-wal"));

        lq::log::Capture capture;
        auto store = SqlitePrefsStore::open(file);
        ASSERT_TRUE(store);
        const auto lines = capture.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, lq::LogLevel::Error);
        EXPECT_NE(lines[0].text.find(file.string() + " is damaged"), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.problem), std::string::npos) << lines[0].text;
        const fs::path aside = asideNamedIn(lines[0].text);
        EXPECT_EQ(aside.parent_path(), dir.path());
        // rfind with position 0 looks at the start only, so 0 means that the name begins with this
        // prefix.
        EXPECT_EQ(aside.filename().string().rfind("prefs.db.damaged-", 0), 0u) << aside;
        EXPECT_EQ(readFile(aside), bytes);
        if (hasWal) {
            EXPECT_EQ(readFile(withSuffix(aside, "-wal")), walBytes);
            EXPECT_TRUE(fs::exists(withSuffix(aside, "-shm")));  // an index SQLite rebuilds: no content to keep
        }

        // The fresh store is closed, then the same path is opened twice more without a log line:
        // the damage is reported once and does not come back.
        store.reset();
        expectQuietStoreThatKeepsValues(file);
    }
}

// Damages the same path twice in quick succession: the second copy must get another name instead
// of replacing the first.
TEST(SqlitePrefsStore, EachDamagedFileKeepsItsOwnCopy) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    lq::log::Capture capture;
    std::vector<fs::path> asides;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        writeFile(file, garbage);
        capture.clear();
        // The store is a temporary, closed at the end of this statement, so the next round can
        // overwrite the file.
        ASSERT_TRUE(SqlitePrefsStore::open(file));
        ASSERT_EQ(capture.lines().size(), 1u);
        asides.push_back(asideNamedIn(capture.lines()[0].text));
    }
    ASSERT_NE(asides[0], asides[1]);
    EXPECT_EQ(readFile(asides[0]), "first garbage");
    EXPECT_EQ(readFile(asides[1]), "second garbage");
}

// SQLite takes a file of zero bytes for a new database, so it must not be reported or set aside as
// damaged.
TEST(SqlitePrefsStore, EmptyFileIsAFreshDatabase) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.db";
    writeFile(file, "");
    expectQuietStoreThatKeepsValues(file);
}

// The path is a plain file, so prefs.db cannot be created under it. The caller still gets a
// working store, with one log line, and the file in the way keeps its content.
TEST(OpenPrefsStore, UnusableFolderFallsBackToMemory) {
    TempDir dir;
    const fs::path notAFolder = dir.path() / "file";
    writeFile(notAFolder, "keep me");
    lq::log::Capture capture;
    auto store = lq::engine::openPrefsStore(notAFolder);
    ASSERT_TRUE(store);
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("cannot open " + (notAFolder / "prefs.db").string()), std::string::npos)
        << lines[0].text;
    store->put("candy", 2);
    EXPECT_EQ(store->find("candy"), PrefValue(2));
    EXPECT_EQ(readFile(notAFolder), "keep me");
}

}  // namespace
