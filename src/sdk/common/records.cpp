#include "sdk/common/records.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "platform/log.h"
#include "sdk/common/clock.h"

namespace lq::sdk {
namespace {

// A run's lines live in its file when there is one, so that a long session's records do
// not pile up in memory; those that find no file stay in memory.
struct Book {
    std::vector<std::string> lines;       // the lines no file took, after the file's
    std::filesystem::path path;           // the run's file, once it was opened
    std::unique_ptr<std::ofstream> file;  // opened at the first line of a run
    bool failed = false;                  // the file could not be opened or written: said once
};

struct State {
    std::mutex mutex;
    std::filesystem::path folder;
    std::map<std::string, Book, std::less<>> books;
};

State& state() {
    static State s;
    return s;
}

bool giveUp(Book& book, const std::filesystem::path& path, std::string_view sdk) {
    book.failed = true;
    log::error("sdk records: cannot write " + path.string() + "; " + std::string(sdk) +
               " is recorded in memory from here");
    return false;
}

// False when the line has no file to go to.
bool writeToFile(const std::filesystem::path& folder, std::string_view sdk, Book& book, const std::string& line) {
    if (folder.empty() || book.failed) return false;
    if (!book.file) {
        const std::filesystem::path path = folder / (std::string(sdk) + ".jsonl");
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        book.file = std::make_unique<std::ofstream>(path, std::ios::trunc);
        if (!*book.file) return giveUp(book, path, sdk);
        book.path = path;
    }
    *book.file << line << '\n';
    book.file->flush();
    return *book.file || giveUp(book, book.path, sdk);
}

// Calls `visit` with each line of the run, oldest first, until it returns true; true then.
template <typename Visit>
bool anyLine(const Book& book, Visit visit) {
    if (!book.path.empty()) {
        std::ifstream in(book.path);
        for (std::string line; std::getline(in, line);)
            if (visit(line)) return true;
    }
    for (const std::string& line : book.lines)
        if (visit(line)) return true;
    return false;
}

}  // namespace

void Records::setFolder(const std::filesystem::path& folder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.folder = folder;
    s.books.clear();
}

std::filesystem::path Records::folder() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.folder;
}

void Records::add(std::string_view sdk, RecordKind kind, std::string_view name, const RecordFields& fields) {
    const ClockReading clock = SdkClock::read();
    RecordFields line{{"frame", clock.frame}, {"time", clock.time}, {"realTime", clock.realTime},
                      {"sdk", sdk}, {kind == RecordKind::Call ? "call" : "callback", name}};
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump();
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.books.find(sdk);
    if (it == s.books.end()) it = s.books.emplace(std::string(sdk), Book{}).first;
    if (!writeToFile(s.folder, sdk, it->second, text)) it->second.lines.push_back(std::move(text));
}

std::vector<std::string> Records::lines(std::string_view sdk) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.books.find(sdk);
    std::vector<std::string> out;
    if (it != s.books.end()) anyLine(it->second, [&](const std::string& line) {
        out.push_back(line);
        return false;
    });
    return out;
}

bool Records::contains(std::string_view sdk, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.books.find(sdk);
    return it != s.books.end() &&
           anyLine(it->second, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace lq::sdk
