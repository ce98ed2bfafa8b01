#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace lq::app {

const char kUsage[] =
    "usage: lacquer [--headless] [--script FILE] [--seconds N] [--data-dir DIR] [--out DIR]\n"
    "               [--seed N] [--screen WxH] [--scene NAME] [--level LEVEL_NAME]\n"
    "               [--autoplay LEVEL_NAME] [--sdk FILE] [--help]\n";

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Each option's reader; false means the value is bad.
using Reader = std::function<bool(Options&, const std::string&)>;

struct Option {
    const char* name;
    const char* value;  // nullptr: a flag without a value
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

const Option kOptions[] = {
    {"--headless", nullptr, flag(&Options::headless)},
    {"--help", nullptr, flag(&Options::help)},
    {"--script", "FILE", text(&Options::script)},
    {"--seconds", "N",
     [](Options& o, const std::string& v) {
         double s = 0;
         if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) return false;
         o.seconds = s;
         return true;
     }},
    {"--data-dir", "DIR", text(&Options::dataDir)},
    {"--out", "DIR",
     [](Options& o, const std::string& v) {
         o.outDir = v;
         o.outGiven = true;
         return !v.empty();
     }},
    {"--seed", "N", [](Options& o, const std::string& v) { return parseNumber(v, o.seed); }},
    {"--screen", "WxH",
     [](Options& o, const std::string& v) {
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
     }},
    {"--scene", "NAME", text(&Options::scene)},
    {"--level", "LEVEL_NAME", text(&Options::level)},
    {"--autoplay", "LEVEL_NAME", text(&Options::autoplay)},
    {"--sdk", "FILE", text(&Options::sdkSettings)},
};

const Option* findOption(std::string_view name) {
    for (const Option& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const Option* option = findOption(args[i]);
        if (!option) {
            error = "unknown argument '" + args[i] + "'";
            return std::nullopt;
        }
        std::string value;
        if (option->value) {
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a value " + option->value;
                return std::nullopt;
            }
            value = args[++i];
        }
        if (!option->read(options, value)) {
            error =
                std::string(option->name) + ": bad value '" + value + "' (expected " + option->value + ")";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace lq::app
