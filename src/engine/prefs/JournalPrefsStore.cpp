/*
 * Journals changes as JSON lines around a wrapped store. A put or erase writes its own line first,
 * then calls the wrapped store, then lets committed() add the commit line, which waits for
 * commit() while a batch is open. A reader can therefore find a change that was asked for even
 * when the process died halfway through it.
 */
#include "engine/prefs/JournalPrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace lq::engine {

namespace {

// The member name carries the kind: int 3 under "k" becomes {"int":3,"put":"k"}, since the library
// sorts member names.
nlohmann::json putLine(std::string_view key, const PrefValue& value) {
    nlohmann::json line{{"put", key}};
    if (const int* i = std::get_if<int>(&value)) line["int"] = *i;
    else if (const float* f = std::get_if<float>(&value)) line["float"] = *f;
    else line["string"] = std::get<std::string>(value);
    return line;
}

// A key or text that is not UTF-8 is written with replacement characters.
std::string text(const nlohmann::json& line) {
    // Indent -1 keeps the JSON on one line; the library's default handler would throw on bad
    // UTF-8.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

JournalPrefsStore::JournalPrefsStore(std::unique_ptr<PrefsStore> inner, const std::filesystem::path& file)
    : inner_(std::move(inner)) {
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) log::error("prefs: cannot open the journal " + file.string() + ": " + std::strerror(errno));
}

JournalPrefsStore::~JournalPrefsStore() {
    if (fd_ >= 0) ::close(fd_);
}

void JournalPrefsStore::write(const std::string& line) {
    if (fd_ < 0) return;
    const std::string text = line + "\n";
    // One call: an append of a few hundred bytes lands whole.
    if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        log::error(std::string("prefs: cannot write the journal: ") + std::strerror(errno));
}

void JournalPrefsStore::committed() {
    if (!inBatch_) write(R"({"commit":true})");
}

void JournalPrefsStore::put(std::string_view key, const PrefValue& value) {
    write(text(putLine(key, value)));
    inner_->put(key, value);
    committed();
}

void JournalPrefsStore::erase(std::string_view key) {
    write(text(nlohmann::json{{"erase", key}}));
    inner_->erase(key);
    committed();
}

void JournalPrefsStore::eraseAll() {
    write(R"({"eraseAll":true})");
    inner_->eraseAll();
    committed();
}

void JournalPrefsStore::begin() {
    inner_->begin();
    inBatch_ = true;
}

void JournalPrefsStore::commit() {
    inner_->commit();
    // Cleared before committed(), which writes nothing while the flag is set.
    inBatch_ = false;
    committed();
}

}  // namespace lq::engine
