#pragma once
// Scripts for the headless runner (docs/scripts.md): one command per line, parsed whole
// before anything runs, then run step by step against the engine by ScriptRunner.
//
// Adding a command is one entry in the table of ScriptCommands.cpp: its name, its
// arguments for error lines, and a parser that reads them and returns the step's action.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lq::app {

class ScriptRunner;

// What a step's action reports each time it is polled.
enum class Progress { Done, Running, Failed };

// Polled once before the step's first frame and again after every frame while it returns
// Running. Failing goes through ScriptRunner::fail, which records the reason.
using Action = std::function<Progress(ScriptRunner&)>;

struct ScriptStep {
    int line = 0;      // 1-based line number in the file
    std::string text;  // the line as written, trimmed
    Action action;
};

struct Script {
    std::string file;  // as given; used in error lines
    std::vector<ScriptStep> steps;
};

// Reads one line's arguments left to right. The first problem is kept; later reads then
// return neutral values, so a parser reads everything and the caller checks ok().
class ArgReader {
public:
    explicit ArgReader(std::string_view arguments) : rest_(arguments) {}

    // The next word; one in double quotes ("Lacquer_05 MatchingPlay") may hold spaces.
    std::string word(const char* what);
    // A finite number of any sign.
    double number(const char* what);
    // A finite number of seconds, 0 or more.
    double seconds(const char* what);
    std::optional<double> optionalSeconds(const char* what);
    // The next word, or nullopt when the line has no more.
    std::optional<std::string> optionalWord(const char* what);
    // Everything left on the line, trimmed; `what` may not be empty.
    std::string rest(const char* what);
    // Records a problem with the arguments.
    void fail(std::string message);
    // Checks that nothing is left over.
    void finish();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::string_view rest_;
    std::string error_;
};

struct Command {
    std::string_view name;
    std::string_view arguments;  // as in docs/scripts.md, for error lines: "SECONDS"
    std::function<Action(ArgReader&)> parse;
};

// Every command a script may use.
const std::vector<Command>& scriptCommands();

// Parses script text. On the first bad line: nullopt, and `error` is "FILE:LINE: problem".
std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error);
// Reads the file at `path` and parses it; an unreadable file is an error naming it.
std::optional<Script> loadScript(const std::string& path, std::string& error);

}  // namespace lq::app
