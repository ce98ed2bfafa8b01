#include "sdk/common/records.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "platform/log.h"
#include "sdk/common/clock.h"

namespace lq::sdk {
namespace {

struct Book {
    std::vector<std::string> lines;
    std::unique_ptr<std::ofstream> file;  // opened at the first line of a run
    bool failed = false;                  // the file could not be opened: said once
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

void writeToFile(const std::filesystem::path& folder, std::string_view sdk, Book& book, const std::string& line) {
    if (folder.empty() || book.failed) return;
    if (!book.file) {
        const std::filesystem::path path = folder / (std::string(sdk) + ".jsonl");
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        book.file = std::make_unique<std::ofstream>(path, std::ios::trunc);
        if (!*book.file) {
            book.failed = true;
            log::error("sdk records: cannot write " + path.string() + "; " + std::string(sdk) +
                       " is recorded in memory only");
            return;
        }
    }
    *book.file << line << '\n';
    book.file->flush();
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
    writeToFile(s.folder, sdk, it->second, text);
    it->second.lines.push_back(std::move(text));
}

std::vector<std::string> Records::lines(std::string_view sdk) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.books.find(sdk);
    return it == s.books.end() ? std::vector<std::string>{} : it->second.lines;
}

bool Records::contains(std::string_view sdk, std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto it = s.books.find(sdk);
    if (it == s.books.end()) return false;
    for (const std::string& line : it->second.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace lq::sdk
