/*
 * Turns the command line into an Options value, driven by a single table that supplies the
 * parsing, the usage text and the error messages. For each parse a CLI11 parser is built from the
 * table, and its callbacks hand each value to the row's reader, which checks it and writes it into
 * the Options. A reader's refusal travels out of the parser as an exception, and parseOptions
 * turns it, like the parser's own failures, into an error text and nullopt.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace lq::app {

namespace {

// The whole text must be a number: "12px" is refused because reading stops at the p. By then out
// already holds 12, so out must not be used after a false.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Each option's reader; false means the value is bad.
using Reader = std::function<bool(Options&, const std::string&)>;

// Decides how addOption registers the row: as a flag without a value, with exactly one value, or
// with none or one.
enum class Arity { Flag, Value, OptionalValue };

// Parser callbacks keep references to these rows, so a row must outlive the parser. For an arity
// other than Flag, value must not be null, since it is joined into strings for the messages.
struct Option {
    const char* name;
    const char* value;  // the value's name in the usage text; nullptr for a flag
    Arity arity;
    const char* help;
    Reader read;
};

Reader flag(bool Options::*member) {
    return [member](Options& o, const std::string&) {
        o.*member = true;
        return true;
    };
}

// A non-empty text value stored in `member`.
Reader text(std::string Options::*member) {
    return [member](Options& o, const std::string& v) {
        o.*member = v;
        return !v.empty();
    };
}

// Splits at the first x, so "720x1280x2" fails on its second half, "1280x2". Both sizes are stored
// only after both have passed, and a capital X is not accepted.
bool readScreen(Options& o, const std::string& v) {
    const size_t x = v.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(std::string_view(v).substr(0, x), w) ||
        !parseNumber(std::string_view(v).substr(x + 1), h))
        return false;
    if (w <= 0 || h <= 0) return false;
    o.screenWidth = w;
    o.screenHeight = h;
    return true;
}

// The one table of options: add a row for a new option.
const Option kOptions[] = {
    {"--headless", nullptr, Arity::Flag, "run without a window, as fast as the frames go",
     flag(&Options::headless)},
    {"--every-frame", nullptr, Arity::Flag,
     "headless: draw every frame as a window does, not only those read (same pictures, slower)",
     flag(&Options::everyFrame)},
    {"--help", nullptr, Arity::Flag, "print this text", flag(&Options::help)},
    {"--script", "FILE", Arity::Value, "drive the run by a script (docs/scripts.md)", text(&Options::script)},
    {"--seconds", "N", Arity::Value, "run length without a script; time limit with one",
     [](Options& o, const std::string& v) {
         double s = 0;
         // from_chars also reads "inf" and "nan", and nan would slip past the s < 0 test, hence
         // isfinite. Zero is allowed.
         if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) return false;
         o.seconds = s;
         return true;
     }},
    {"--data-dir", "DIR", Arity::Value, "the saved-data folder (default: the user's)",
     text(&Options::dataDir)},
    {"--out", "DIR", Arity::Value, "where dumps, shots and screenshots go",
     [](Options& o, const std::string& v) {
         o.outDir = v;
         // Tells an explicit "--out ." from the default, which has the same text.
         o.outGiven = true;
         return !v.empty();
     }},
    {"--seed", "N", Arity::Value, "seed of the game's random numbers",
     [](Options& o, const std::string& v) { return parseNumber(v, o.seed); }},
    {"--screen", "WxH", Arity::Value, "screen size in pixels (default 720x1280)", readScreen},
    {"--scene", "NAME", Arity::Value, "the first scene (default: the splash)", text(&Options::scene)},
    {"--level", "LEVEL_NAME", Arity::Value, "play this level (\"Special/NAME\" for a special design)",
     text(&Options::level)},
    {"--autoplay", "LEVEL_NAME", Arity::OptionalValue,
     "the bot plays this level (\"freehand\": the free hand), or from the first scene without one",
     [](Options& o, const std::string& v) {
         // Kept apart from the level because the level may be empty: "--autoplay" alone still
         // turns the bot on.
         o.autoplay = true;
         o.autoplayLevel = v;
         return true;
     }},
    {"--levels", "N", Arity::Value, "how many levels the bot plays in a row (default 1)",
     [](Options& o, const std::string& v) { return parseNumber(v, o.levels) && o.levels > 0; }},
    {"--contact-sheet", "FILE", Arity::Value,
     "the bot plays every level; their finished hands go into this PNG", text(&Options::contactSheet)},
    {"--sdk", "FILE", Arity::Value, "the SDK stand-ins' settings file (docs/sdk.md)",
     text(&Options::sdkSettings)},
    {"--prefs-journal", "FILE", Arity::Value,
     "append every preferences write to FILE, for the kill tool (docs/reliability.md)",
     text(&Options::prefsJournal)},
    {"--monkey", "SECONDS", Arity::Value,
     "random taps, drags, back presses and focus changes for SECONDS of game time (docs/reliability.md)",
     [](Options& o, const std::string& v) {
         double s = 0;
         // Zero is refused here, unlike for --seconds: a Monkey given 0 seconds is done at its
         // first poll.
         if (!parseNumber(v, s) || !std::isfinite(s) || s <= 0) return false;
         o.monkey = s;
         return true;
     }},
};

// Our own message for a value its reader refuses, carried through the parser.
struct BadValue : CLI::ValidationError {
    explicit BadValue(const std::string& message)
        : CLI::ValidationError(message, CLI::ExitCodes::ValidationError) {}
};

void addOption(CLI::App& app, const Option& option, Options& out) {
    const std::string name = option.name;
    if (option.arity == Arity::Flag) {
        // The reader's answer is dropped here, so a flag's reader has no way to refuse.
        app.add_flag_callback(
            name, [&out, &option] { option.read(out, ""); }, option.help);
        return;
    }
    auto read = [&out, &option](const std::string& v) {
        if (!option.read(out, v))
            throw BadValue(std::string(option.name) + ": bad value '" + v + "' (expected " + option.value +
                           ")");
    };
    CLI::Option* added =
        app.add_option_function<std::string>(name, read, option.help)->type_name(option.value);
    // Given without a value, the reader gets an empty text.
    if (option.arity == Arity::OptionalValue)
        added->expected(0, 1)->type_name("[" + std::string(option.value) + "]");
}

// The parser holds references into `out`: build it for each parse.
std::unique_ptr<CLI::App> makeParser(Options& out) {
    auto app = std::make_unique<CLI::App>("Lacquer, a manicure game.", "lacquer");
    // Removes the parser's built-in help flag, which would otherwise clash with the table's own
    // --help row.
    app->set_help_flag();
    // Unknown arguments are collected instead of thrown, so that parseOptions can report them in
    // its own words.
    app->allow_extras();
    for (const Option& option : kOptions) addOption(*app, option, out);
    return app;
}

// The option a "needs a value" failure is about: the parser's message starts with its name.
std::string missingValueError(const CLI::ParseError& e) {
    const std::string message = e.what();
    // A message that starts "--seed:" gives the name "--seed" and becomes "--seed needs a value
    // N". Without a colon, or with a name not in the table, the parser's own message is returned.
    const std::string name = message.substr(0, message.find(':'));
    for (const Option& option : kOptions)
        if (name == option.name) return name + " needs a value " + option.value;
    return message;
}

}  // namespace

std::string usage() {
    // Only gives the callbacks something to refer to; nothing is parsed into it.
    Options unused;
    return makeParser(unused)->help();
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    auto app = makeParser(options);
    // The parser takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // The two special cases derive from ParseError, so its handler must stay last or it would take
    // them too.
    try {
        app->parse(reversed);
    } catch (const BadValue& e) {
        error = e.what();
        return std::nullopt;
    } catch (const CLI::ArgumentMismatch& e) {
        error = missingValueError(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        return std::nullopt;
    }
    // Reached only after a parse without errors, so a bad value is reported before an unknown
    // argument. Only the first unknown one is named.
    if (!app->remaining().empty()) {
        error = "unknown argument '" + app->remaining().front() + "'";
        return std::nullopt;
    }
    return options;
}

}  // namespace lq::app
