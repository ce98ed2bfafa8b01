#pragma once
// The persistent preferences store: one SQLite database file.
//
// Contract
// - open() creates the file when it is missing; an empty file is a fresh database. A file
//   that is not a database, fails SQLite's quick check or holds another schema is renamed to
//   "<file>.damaged-YYYYMMDD-HHMMSS" (local time; "-2", "-3"... when taken), its -wal and
//   -shm going along with that name plus their suffix; one error line names the file and
//   where it went, and a fresh database takes its place.
// - open() returns null, after one error line, when no database can be used at that path
//   (unwritable folder, I/O error, locked by another process); the file is left as it is.
// - Every write is committed before it returns (WAL journal, synchronous=NORMAL): a killed
//   process keeps it; a power cut may lose the last writes. A failed write logs one error
//   line and leaves the stored value as it was. begin()/commit() make one transaction of
//   the writes between them.
// - Main thread only; one store per file in a process.
#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lq::engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    static std::unique_ptr<SqlitePrefsStore> open(const std::filesystem::path& file);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    std::optional<PrefValue> find(std::string_view key) override;
    void put(std::string_view key, const PrefValue& value) override;
    void erase(std::string_view key) override;
    void eraseAll() override;
    void begin() override;
    void commit() override;
    std::vector<std::pair<std::string, PrefValue>> entries() override;

private:
    enum class Health { Ok, Damaged, Unusable };

    SqlitePrefsStore() = default;
    Health connect(const std::filesystem::path& file, std::string& problem);
    Health failure(int code, std::string& problem) const;
    void close();
    void run(sqlite3_stmt* statement, const std::string& action);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* find_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace lq::engine
