/*
 * Turns script text into a list of steps, each with its line number, its text and the action its
 * command built. The parser splits off the command name and hands the rest of the line to an
 * ArgReader, from which the command's own parse function takes its arguments in order. Errors
 * collect in the reader and are looked at once that function returns, so the first bad line ends
 * the parse with file, line and usage.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace lq::app {

namespace {

constexpr std::string_view kSpace = " \t\r";

std::string_view trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// The whole word must be the number: "1.5s" stops at the "s" and is refused. from_chars also
// accepts "inf" and "nan", which the finite check turns away.
std::optional<double> finiteNumber(const std::string& w) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// ---------------------------------------------------------------- ArgReader

void ArgReader::fail(std::string message) {
    // The first error is kept, since later ones are often only its consequence.
    if (error_.empty()) error_ = std::move(message);
}

std::string ArgReader::word(const char* what) {
    rest_ = trim(rest_);
    if (rest_.empty()) {
        fail(std::string("missing ") + what);
        return {};
    }
    if (rest_.front() == '"') {
        // A quoted word may hold spaces: scene and object names do.
        const size_t close = rest_.find('"', 1);
        if (close == std::string_view::npos) {
            fail(std::string("unclosed quote in ") + what);
            rest_ = {};
            return {};
        }
        std::string w(rest_.substr(1, close - 1));
        // With "Main Menu" 1.5 the closing quote is at index 10: nine characters are returned and
        // eleven dropped, leaving the 1.5 for the next read. An empty pair of quotes gives an
        // empty word without an error.
        rest_.remove_prefix(close + 1);
        return w;
    }
    const size_t end = std::min(rest_.find_first_of(kSpace), rest_.size());
    std::string w(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return w;
}

std::optional<double> ArgReader::optionalSeconds(const char* what) {
    // Only an absent argument gives nullopt; one that is present but malformed is still an error.
    if (trim(rest_).empty()) return std::nullopt;
    return seconds(what);
}

std::optional<std::string> ArgReader::optionalWord(const char* what) {
    if (trim(rest_).empty()) return std::nullopt;
    return word(what);
}

double ArgReader::number(const char* what) {
    const std::string w = word(what);
    // After an earlier error the word is not judged; the 0 is a filler that parseScript discards
    // along with the action.
    if (!ok()) return 0;
    const std::optional<double> value = finiteNumber(w);
    if (!value) fail(std::string(what) + " must be a number, not '" + w + "'");
    return value.value_or(0);
}

double ArgReader::seconds(const char* what) {
    const std::string w = word(what);
    if (!ok()) return 0;
    const std::optional<double> value = finiteNumber(w);
    if (!value || *value < 0) {
        fail(std::string(what) + " must be a number of seconds, 0 or more, not '" + w + "'");
        return 0;
    }
    return *value;
}

std::string ArgReader::rest(const char* what) {
    const std::string_view r = trim(rest_);
    rest_ = {};
    if (r.empty()) fail(std::string("missing ") + what);
    return std::string(r);
}

void ArgReader::finish() {
    // Left-over text is an error, so a surplus argument is not silently dropped.
    if (!trim(rest_).empty()) fail("unexpected '" + std::string(trim(rest_)) + "'");
}

// ---------------------------------------------------------------- parsing

std::optional<Script> parseScript(std::string_view text, const std::string& file, std::string& error) {
    Script script{file, {}};
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t eol = std::min(text.find('\n'), text.size());
        const std::string_view line = trim(text.substr(0, eol));
        // The last line may lack a newline; the clamp keeps the removal within the text.
        text.remove_prefix(std::min(eol + 1, text.size()));
        // A # starts a comment only at the head of a line; further on it belongs to the arguments.
        if (line.empty() || line[0] == '#') continue;

        const size_t nameEnd = std::min(line.find_first_of(kSpace), line.size());
        const std::string_view name = line.substr(0, nameEnd);
        const Command* command = nullptr;
        for (const Command& c : scriptCommands())
            if (c.name == name) command = &c;
        const std::string place = file + ":" + std::to_string(number) + ": ";
        if (!command) {
            error = place + "unknown command '" + std::string(name) + "'";
            return std::nullopt;
        }
        ArgReader args(line.substr(nameEnd));
        Action action = command->parse(args);
        if (!args.ok()) {
            error = place + args.error() + " (usage: " + std::string(command->name) +
                    (command->arguments.empty() ? "" : " ") + std::string(command->arguments) + ")";
            return std::nullopt;
        }
        // The line is copied because the view points into the caller's text, which loadScript
        // frees on return.
        script.steps.push_back({number, std::string(line), std::move(action)});
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets the stream's fail flag here, but str() still gives an empty text and so a
    // script without steps.
    text << in.rdbuf();
    return parseScript(text.str(), path, error);
}

}  // namespace lq::app
