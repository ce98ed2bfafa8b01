#pragma once
// The plain debug console: one finished line per call, with a level.
//
// Contract
// - Callable from any thread; each line is written whole (lines never interleave).
// - Lines go to stderr and to every active Capture; nothing is buffered past the call.
// - A Capture (tests) records lines while it lives; with `silence` set it also keeps them
//   off stderr, so a test that feeds bad input can check the expected line quietly.
#include <string>
#include <string_view>
#include <vector>

namespace lq {

enum class LogLevel { Info, Warning, Error };

namespace log {

void write(LogLevel level, std::string_view line);
inline void info(std::string_view line) { write(LogLevel::Info, line); }
inline void warning(std::string_view line) { write(LogLevel::Warning, line); }
inline void error(std::string_view line) { write(LogLevel::Error, line); }

struct Line {
    LogLevel level;
    std::string text;
};

class Capture {
public:
    explicit Capture(bool silence = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    // True when some captured line contains `fragment`.
    bool contains(std::string_view fragment) const;
    void clear();

private:
    friend void write(LogLevel, std::string_view);
    bool silence_;
};

}  // namespace log
}  // namespace lq
