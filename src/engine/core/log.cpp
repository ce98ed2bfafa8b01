/*
 * Prints log lines to stderr and copies each one to the Captures alive at that moment. A Capture
 * adds itself to one process-wide sink when built and leaves it when destroyed. Its lines are held
 * in the sink, at the same index as its pointer, so both lists must grow and shrink together under
 * the mutex.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace lq::log {
namespace {

struct Sink {
    std::mutex mutex;
    std::vector<Capture*> captures;
    std::vector<std::vector<Line>> lines;  // parallel to captures
};

Sink& sink() {
    static Sink s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void write(LogLevel level, std::string_view line) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    bool silenced = false;
    // No early exit: each capture gets its copy, and a single silencing one keeps the line off
    // stderr.
    for (size_t i = 0; i < s.captures.size(); ++i) {
        s.lines[i].push_back({level, std::string(line)});
        silenced = silenced || s.captures[i]->silence_;
    }
    if (!silenced)
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Capture::Capture(bool silence) : silence_(silence) {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
    s.lines.emplace_back();
}

Capture::~Capture() {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    auto it = std::find(s.captures.begin(), s.captures.end(), this);
    // The index is worked out from `it`, so the lines go first, before erasing the capture
    // invalidates it.
    s.lines.erase(s.lines.begin() + (it - s.captures.begin()));
    s.captures.erase(it);
}

std::vector<Line> Capture::lines() const {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    auto it = std::find(s.captures.begin(), s.captures.end(), this);
    return s.lines[it - s.captures.begin()];
}

bool Capture::contains(std::string_view fragment) const {
    // Searches a copy, so the mutex is not held meanwhile.
    auto all = lines();
    return std::any_of(all.begin(), all.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

void Capture::clear() {
    Sink& s = sink();
    std::lock_guard lock(s.mutex);
    auto it = std::find(s.captures.begin(), s.captures.end(), this);
    s.lines[it - s.captures.begin()].clear();
}

}  // namespace lq::log
