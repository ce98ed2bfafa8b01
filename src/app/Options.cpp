#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

namespace lq::app {

const char kUsage[] =
    "usage: lacquer [--headless] [--script FILE] [--seconds N] [--data-dir DIR] [--out DIR]\n"
    "               [--seed N] [--screen WxH] [--scene NAME]\n";

namespace {

template <class T> bool parseNumber(std::string_view text, T& out) {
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

const Option kOptions[] = {
    {"--headless", nullptr, [](Options& o, const std::string&) { return o.headless = true; }},
    {"--help", nullptr, [](Options& o, const std::string&) { return o.help = true; }},
    {"--script", "FILE", [](Options& o, const std::string& v) { o.script = v; return !v.empty(); }},
    {"--seconds", "N",
     [](Options& o, const std::string& v) {
         double s = 0;
         if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) return false;
         o.seconds = s;
         return true;
     }},
    {"--data-dir", "DIR", [](Options& o, const std::string& v) { o.dataDir = v; return !v.empty(); }},
    {"--out", "DIR", [](Options& o, const std::string& v) { o.outDir = v; return !v.empty(); }},
    {"--seed", "N", [](Options& o, const std::string& v) { return parseNumber(v, o.seed); }},
    {"--screen", "WxH",
     [](Options& o, const std::string& v) {
         const size_t x = v.find('x');
         if (x == std::string::npos) return false;
         int w = 0, h = 0;
         if (!parseNumber(std::string_view(v).substr(0, x), w) || !parseNumber(std::string_view(v).substr(x + 1), h))
             return false;
         if (w <= 0 || h <= 0) return false;
         o.screenWidth = w;
         o.screenHeight = h;
         return true;
     }},
    {"--scene", "NAME", [](Options& o, const std::string& v) { o.scene = v; return !v.empty(); }},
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
            error = std::string(option->name) + ": bad value '" + value + "' (expected " + option->value + ")";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace lq::app
