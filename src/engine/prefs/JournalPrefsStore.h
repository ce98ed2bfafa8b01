#pragma once
// A store that tells a file what it is asked before and after it asks the store it wraps:
// the kill tool (tools/killtest, docs/reliability.md) reads it to know every value a key
// was given and which writes were committed when the process died.
//
// Contract
// - One JSON line per event, each written whole with one write(2) to a file opened for
//   appending, so what a killed process wrote is in the file:
//     {"put":KEY,"int":N} / {"put":KEY,"float":X} / {"put":KEY,"string":TEXT}  before a put
//     {"erase":KEY} / {"eraseAll":true}                                         before those
//     {"commit":true}  once what came before it is durable (after each write outside a
//                      batch, after the batch's commit)
// - Reads go to the wrapped store untouched. A file that cannot be opened is one error line;
//   the store then works unjournaled.
#include <filesystem>
#include <memory>

#include "engine/prefs/PrefsStore.h"

namespace lq::engine {

class JournalPrefsStore final : public PrefsStore {
public:
    JournalPrefsStore(std::unique_ptr<PrefsStore> inner, const std::filesystem::path& file);
    ~JournalPrefsStore() override;
    JournalPrefsStore(const JournalPrefsStore&) = delete;
    JournalPrefsStore& operator=(const JournalPrefsStore&) = delete;

    std::optional<PrefValue> find(std::string_view key) override { return inner_->find(key); }
    void put(std::string_view key, const PrefValue& value) override;
    void erase(std::string_view key) override;
    void eraseAll() override;
    void begin() override;
    void commit() override;
    std::vector<std::pair<std::string, PrefValue>> entries() override { return inner_->entries(); }

private:
    void write(const std::string& line);
    void committed();

    std::unique_ptr<PrefsStore> inner_;
    int fd_ = -1;
    bool inBatch_ = false;
};

}  // namespace lq::engine
