/*
 * Keeps preferences in one SQLite table, a row per key with a kind number beside the value. open()
 * runs connect(), which checks the file, sets the journal mode, creates the table in a fresh
 * database and prepares the four statements that find, put, erase and eraseAll reuse. If connect()
 * reports damage, open() closes the database, moves its files aside and connects once more. Each
 * use of a prepared statement binds, steps and resets it, so it is ready for the next call.
 * openPrefsStore() falls back to a memory store when open() returns null.
 */
#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/prefs/MemoryPrefsStore.h"
#include "platform/log.h"

namespace lq::engine {
namespace fs = std::filesystem;
namespace {

// Written into every file's kind column: never renumber.
constexpr int kKindInt = 1;
constexpr int kKindFloat = 2;
constexpr int kKindString = 3;

constexpr const char* kFileName = "prefs.db";
// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 1000;

// The value column has no type, so SQLite applies no conversion and keeps integers, reals and text
// as they were bound. A change here needs the same change in kShape, and files with the old
// columns would then be treated as damaged and set aside.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// The columns of kCreateTable as kShapeQuery lists them.
constexpr const char* kShape = "key:TEXT:1,kind:INTEGER:0,value::0";
// Joins name, type and primary key position of each column, so key gives "key:TEXT:1". The inner
// ORDER BY feeds the columns in table order.
constexpr const char* kShapeQuery =
    "SELECT group_concat(name || ':' || type || ':' || pk, ',') "
    "FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The first column of the first row as text ("" for none); an SQLite result code.
int queryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw, sqlite3_finalize);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(raw);
    text.clear();
    // Later rows are dropped, so a quick check with several findings reports its first one.
    if (code == SQLITE_ROW) {
        if (const unsigned char* column = sqlite3_column_text(raw, 0))
            text = reinterpret_cast<const char*>(column);
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void setPersistentWal(sqlite3* db, bool persistent) {
    int value = persistent ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &value);
}

fs::path withSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

fs::path asideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = withSuffix(file, std::string(".damaged-") + stamp);
    fs::path name = base;
    std::error_code ignored;  // an unreadable folder shows when the rename fails
    // A taken name gets "-2", then "-3" and so on. An error makes exists() return false, which
    // ends the loop.
    for (int n = 2; fs::exists(name, ignored); ++n) name = withSuffix(base, "-" + std::to_string(n));
    return name;
}

// The -wal goes along with the file: left behind, SQLite would replay it into the fresh one.
fs::path setAside(const fs::path& file, std::error_code& error) {
    fs::path aside = asideName(file);
    // The database itself goes first: if it cannot be renamed, its companions stay beside it. A
    // missing companion is skipped and is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = withSuffix(file, suffix);
        if (fs::exists(from, error)) fs::rename(from, withSuffix(aside, suffix), error);
        if (error) break;
    }
    return aside;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must live until the
// statement has been stepped. The callers here bind again before each step, so an old pointer is
// not read.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Binds kind (?2) and value (?3) of the upsert.
struct BindValue {
    sqlite3_stmt* statement;
    void operator()(int value) const {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int(statement, 3, value);
    }
    void operator()(float value) const {
        sqlite3_bind_int(statement, 2, kKindFloat);
        // A float widens to double without loss, so the cast in find() gives the same float back.
        sqlite3_bind_double(statement, 3, value);
    }
    void operator()(const std::string& value) const {
        sqlite3_bind_int(statement, 2, kKindString);
        bindText(statement, 3, value);
    }
};

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::open(const fs::path& file) {
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore);
    std::string problem;
    Health health = store->connect(file, problem);
    if (health == Health::Damaged) {
        // Closed before the rename so that no handle stays on the moved file. The persistent WAL
        // setting is still on here, so the -wal remains for setAside().
        store->close();
        std::error_code error;
        fs::path aside = setAside(file, error);
        if (error) {
            log::error("prefs: " + file.string() + " is damaged (" + problem +
                       ") and cannot be moved aside: " + error.message());
            return nullptr;
        }
        log::error("prefs: " + file.string() + " is damaged (" + problem + "); moved it to " +
                   aside.string() + " and started a fresh store");
        // One retry only: a second Damaged result ends in the error below like any other failure.
        health = store->connect(file, problem);
    }
    if (health != Health::Ok) {
        log::error("prefs: cannot open " + file.string() + ": " + problem);
        return nullptr;
    }
    return store;
}

SqlitePrefsStore::~SqlitePrefsStore() { close(); }

SqlitePrefsStore::Health SqlitePrefsStore::connect(const fs::path& file, std::string& problem) {
    int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails. It stays in db_ for the error
    // message, and close() releases it.
    if (code != SQLITE_OK) return failure(code, problem);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Closing a damaged database would delete its -wal, which may hold the last writes: keep
    // it until the file has passed the checks.
    setPersistentWal(db_, true);

    std::string text;
    // Opening does not yet read the file's content, so a file that is no database shows up at this
    // first query.
    if ((code = queryText(db_, "PRAGMA quick_check", text)) != SQLITE_OK) return failure(code, problem);
    if (text != "ok") {
        std::replace(text.begin(), text.end(), '\n', ' ');  // the report stays one line
        problem = "quick check: " + text;
        return Health::Damaged;
    }
    if ((code = queryText(db_, "SELECT count(*) FROM sqlite_schema", text)) != SQLITE_OK)
        return failure(code, problem);
    // An empty file has no schema entries and counts as fresh. A database with other tables but no
    // prefs table is not fresh; its shape query yields "", which differs from kShape, so it is set
    // aside.
    const bool fresh = text == "0";
    if (!fresh) {
        if ((code = queryText(db_, kShapeQuery, text)) != SQLITE_OK) return failure(code, problem);
        if (text != kShape) {
            problem = "unexpected schema";
            return Health::Damaged;
        }
    }

    if ((code = queryText(db_, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return failure(code, problem);
    if (text != "wal")
        log::warning("prefs: " + file.string() + " keeps journal mode " + text + " (no WAL on this file system)");
    // This setting belongs to the connection, not the file, so it is made at every open.
    if ((code = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(code, problem);
    // Must come before the statements below, since preparing them looks up the table.
    if (fresh && (code = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failure(code, problem);

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&find_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&put_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    };
    for (auto [statement, sql] : statements) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return failure(code, problem);
    }
    // The checks have passed, so closing may again clean up the -wal as usual.
    setPersistentWal(db_, false);
    return Health::Ok;
}

SqlitePrefsStore::Health SqlitePrefsStore::failure(int code, std::string& problem) const {
    problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT. Other errors, such as a lock or failed I/O, say nothing about
    // the content, so the file is not moved.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Health::Damaged : Health::Unusable;
}

void SqlitePrefsStore::close() {
    // Statements go first, because sqlite3_close() refuses a connection that still has some.
    // Setting the pointers to null allows a reconnect and a second close(); finalizing or closing
    // null does nothing.
    for (sqlite3_stmt** statement : {&find_, &put_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqlitePrefsStore::run(sqlite3_stmt* statement, const std::string& action) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        log::error("prefs: cannot " + action + ": " + sqlite3_errmsg(db_));
    // Needed after failure too: SQLite rejects new bindings on a statement that was stepped and
    // not reset.
    sqlite3_reset(statement);
}

std::optional<PrefValue> SqlitePrefsStore::find(std::string_view key) {
    bindText(find_, 1, key);
    std::optional<PrefValue> value;
    const int code = sqlite3_step(find_);
    if (code == SQLITE_ROW) {
        switch (const int kind = sqlite3_column_int(find_, 0)) {
            case kKindInt: value = sqlite3_column_int(find_, 1); break;
            case kKindFloat:
                // SQLite stores a NaN as NULL.
                value = sqlite3_column_type(find_, 1) == SQLITE_NULL
                            ? std::numeric_limits<float>::quiet_NaN()
                            : static_cast<float>(sqlite3_column_double(find_, 1));
                break;
            case kKindString: {
                auto text = reinterpret_cast<const char*>(sqlite3_column_text(find_, 1));
                // The length is asked for after the text, so it counts the UTF-8 bytes just
                // fetched, and text with embedded zero bytes keeps its full length.
                value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(find_, 1)));
                break;
            }
            default:
                log::warning("prefs: \"" + std::string(key) + "\" has unknown kind " + std::to_string(kind) +
                             "; read as absent");
        }
    } else if (code != SQLITE_DONE) {
        log::error("prefs: cannot read \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    }
    // Comes after the value was copied, because the column text is valid only until the reset. It
    // also ends the read the statement holds open.
    sqlite3_reset(find_);
    return value;
}

void SqlitePrefsStore::put(std::string_view key, const PrefValue& value) {
    bindText(put_, 1, key);
    std::visit(BindValue{put_}, value);
    run(put_, "write \"" + std::string(key) + "\"");
}

void SqlitePrefsStore::erase(std::string_view key) {
    bindText(erase_, 1, key);
    run(erase_, "delete \"" + std::string(key) + "\"");
}

void SqlitePrefsStore::eraseAll() { run(eraseAll_, "delete all keys"); }

// A failed BEGIN leaves each write its own transaction; a failed COMMIT is rolled back.
void SqlitePrefsStore::begin() {
    // IMMEDIATE takes the write lock now, so a lock held elsewhere shows here and not at the first
    // write in the batch.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        log::error(std::string("prefs: cannot begin a batch: ") + sqlite3_errmsg(db_));
}

void SqlitePrefsStore::commit() {
    // Autocommit is on when no transaction is open: begin() failed, or SQLite already rolled the
    // batch back after an error.
    if (sqlite3_get_autocommit(db_)) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    log::error(std::string("prefs: cannot commit a batch: ") + sqlite3_errmsg(db_));
    // A failed COMMIT can leave the transaction open; later writes would then join it and the next
    // BEGIN would fail.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::unique_ptr<PrefsStore> openPrefsStore(const fs::path& dataDir) {
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
    fs::create_directories(dataDir, ignored);
    if (auto store = SqlitePrefsStore::open(dataDir / kFileName)) return store;
    return std::make_unique<MemoryPrefsStore>();
}

}  // namespace lq::engine

namespace lq::engine {

// Dumps only: a fresh statement per call, values read through find() so kinds stay in one place.
std::vector<std::pair<std::string, PrefValue>> SqlitePrefsStore::entries() {
    std::vector<std::string> keys;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs ORDER BY key", -1, &list, nullptr) == SQLITE_OK) {
        while (sqlite3_step(list) == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
            keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(list, 0)));
        }
    } else {
        log::error(std::string("prefs: cannot list keys: ") + sqlite3_errmsg(db_));
    }
    sqlite3_finalize(list);
    std::vector<std::pair<std::string, PrefValue>> out;
    // A key for which find() returns nothing, such as one with an unknown kind, is left out.
    for (std::string& key : keys)
        if (auto value = find(key)) out.emplace_back(std::move(key), std::move(*value));
    return out;
}

}  // namespace lq::engine
