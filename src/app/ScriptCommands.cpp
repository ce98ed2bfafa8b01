// The script commands, one table entry each (docs/scripts.md).
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <memory>
#include <sstream>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/FreeHandPlayer.h"
#include "app/Monkey.h"
#include "app/ScreenBot.h"
#include "platform/prefs.h"
#include "app/RewardPlayer.h"
#include "app/Prefs.h"
#include "app/Screenshot.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/TouchPath.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneDirector.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "sdk/admob/admob_stand_in.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"

namespace lq::app {

namespace {

// Used by until-scene when TIMEOUT is left out. It counts game time: framesFor turns it into fixed
// steps, so a run faster than real time gives up sooner by the wall clock.
constexpr double kDefaultSceneTimeout = 10;  // seconds

// The stream's default format drops trailing zeros: 10 shows as "10" and 2.5 as "2.5", where
// std::to_string would give "10.000000".
std::string showSeconds(double seconds) {
    std::ostringstream s;
    s << seconds;
    return s.str();
}

// ---------------------------------------------------------------- expect-pref

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// The text serves twice: readOp matches the script's word against it, and expectPref repeats it in
// the error line.
struct OpName {
    std::string_view text;
    Op op;
};
// Static storage matters here: readOp hands out pointers into this table, and the actions keep
// them until the script runs. Words are compared whole, so "<" standing before "<=" does no harm.
constexpr OpName kOps[] = {{"==", Op::Equal},     {"!=", Op::NotEqual}, {"<", Op::Less},
                           {"<=", Op::LessEqual}, {">", Op::Greater},   {">=", Op::GreaterEqual}};

// Both sides must already be of one type, so the caller's conversion decides the precision.
// Strings are ordered character by character: as text, "10" < "9" holds.
template <class T>
bool holds(Op op, const T& a, const T& b) {
    switch (op) {
        case Op::Equal:
            return a == b;
        case Op::NotEqual:
            return a != b;
        case Op::Less:
            return a < b;
        case Op::LessEqual:
            return a <= b;
        case Op::Greater:
            return a > b;
        case Op::GreaterEqual:
            return a >= b;
    }
    // Reached only when `op` holds none of the enum's values.
    return false;
}

// The VALUE of the line: a number when it reads as one (and is not quoted), always a text.
struct Expected {
    // Without the surrounding quotes if the line had them.
    std::string text;
    // Empty for a quoted value, which makes expectPref refuse to compare it with a saved number.
    std::optional<double> number;
};

// from_chars must use up the whole text to count as a number: 12 does, while 12abc and +5 stay
// text only. "inf" and "nan" do parse, so isfinite turns them back into text. A quoted "12"
// becomes the text 12 with no number.
Expected readExpected(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return {value.substr(1, value.size() - 2), {}};
    double n = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    const bool isNumber = ec == std::errc() && ptr == value.data() + value.size() && std::isfinite(n);
    // isNumber is settled before this line because `ptr` points into `value`, whose buffer the
    // move may give away.
    return {std::move(value), isNumber ? std::optional<double>(n) : std::nullopt};
}

// Strings come out quoted and escaped as JSON, so spaces, line breaks and an empty value can be
// seen in the error line. A float gets its shortest exact form: 0.1f shows as 0.1.
std::string show(const SavedValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return nlohmann::json(*s).dump();
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Strings compare as text, numbers as numbers (floats at float precision, as saved).
Progress expectPref(ScriptRunner& runner, const std::string& key, const OpName& op, const Expected& want) {
    // A key that is not saved fails for each operator, != included, since there is no value to
    // compare.
    const std::optional<SavedValue> saved = readSaved(key);
    if (!saved) return runner.fail(key + " is not saved");
    bool ok = false;
    if (auto* s = std::get_if<std::string>(&*saved)) {
        // The saved kind picks the comparison, not the look of VALUE: a saved string "12" equals
        // an unquoted 12, because the text is kept beside the number.
        ok = holds(op.op, *s, want.text);
    } else if (!want.number) {
        // Comes up when VALUE is not a number or is a number in quotes.
        return runner.fail(key + " holds the number " + show(*saved) + ", not comparable with '" + want.text +
                           "'");
    } else if (auto* i = std::get_if<int>(&*saved)) {
        // Widening the int keeps fractions in the comparison: a saved 3 is less than 3.5, but
        // would equal it if 3.5 were cut down to an int.
        ok = holds(op.op, static_cast<double>(*i), *want.number);
    } else {
        // Narrowing the wanted number is what lets == work: 0.1f widened to double is about
        // 0.1000000015 and would not equal 0.1.
        ok = holds(op.op, std::get<float>(*saved), static_cast<float>(*want.number));
    }
    if (!ok)
        return runner.fail(key + " is " + show(*saved) + ", expected " + std::string(op.text) + " " +
                           want.text);
    return Progress::Done;
}

// Never returns null. After an error it gives the first entry, so expectPrefLine can go on reading
// and the caller finds the problem through ok().
const OpName* readOp(ArgReader& args) {
    const std::string text = args.word("OP");
    for (const OpName& op : kOps)
        if (op.text == text) return &op;
    // A missing word has already recorded its own problem; this message is for a word that was
    // read but matches no operator.
    if (args.ok()) args.fail("OP must be one of == != < <= > >=, not '" + text + "'");
    return &kOps[0];
}

// ---------------------------------------------------------------- touches and keys

engine::InputQueue* inputQueue(ScriptRunner& r) {
    // Looked up at each poll, because parsing happens before the engine runs anything. Null means
    // the reason is already recorded, so the caller only has to return Failed.
    engine::InputSystem* input = engine::InputSystem::current();
    if (!input) r.fail("the engine has no input installed");
    return input ? &input->queue() : nullptr;
}

// A stroke's end: a fixed screen point, or where a named object is when the stroke starts.
struct Target {
    std::string object;  // empty: `point`
    Vec2 point;
};

// The two labels are the argument names for error lines, so a drag can tell X1 from X2.
Target readPoint(ArgReader& args, const char* x, const char* y) {
    const float px = static_cast<float>(args.number(x));
    const float py = static_cast<float>(args.number(y));
    return {{}, {px, py}};
}

// The position is read once, at the call. Each nullopt comes with a reason already passed to fail,
// so callers add none of their own.
std::optional<Vec2> locate(ScriptRunner& r, const Target& target) {
    if (target.object.empty()) return target.point;
    const GameObject object = GameObject::find(target.object);
    if (!object) {
        r.fail("no active object '" + target.object + "'");
        return std::nullopt;
    }
    const std::optional<Vec2> point = engine::screenPositionOf(object);
    if (!point) r.fail("'" + target.object + "' has no screen position");
    return point;
}

// A tap is a stroke without moves; a drag has at least one.
Action strokeAction(Target from, Target to, std::optional<double> dragSeconds) {
    // The closure carries the stroke from one poll to the next, hence `mutable`. The tap at {} is
    // only a starting value: the first poll replaces it before step() plays anything.
    return [from, to, dragSeconds, stroke = TouchPath::tap({})](ScriptRunner& r) mutable {
        engine::InputQueue* queue = inputQueue(r);
        if (!queue) return Progress::Failed;
        const int64_t k = r.framesInStep();
        if (k == 0) {
            const std::optional<Vec2> a = locate(r, from);
            // The second end is looked up only if the first was found, so the first reason stands
            // and `b` alone tells whether both succeeded.
            const std::optional<Vec2> b = a ? locate(r, to) : std::nullopt;
            if (!b) return Progress::Failed;
            // With a fixed step of 1/60 s, 0.5 s makes 30 moves: down at k = 0, moves at k = 1 to
            // 30, up at k = 31. A drag too short for one frame rounds to 0 moves, which
            // TouchPath::line raises to one.
            stroke = dragSeconds ? TouchPath::line(*a, *b, r.framesFor(*dragSeconds)) : TouchPath::tap(*a);
        }
        return stroke.step(*queue, k);
    };
}

Action tap(ArgReader& args) {
    const Target at = readPoint(args, "X", "Y");
    // Leftover words are caught while parsing, so a line with too many arguments stops the script
    // before its first step.
    args.finish();
    return strokeAction(at, at, std::nullopt);
}

Action drag(ArgReader& args) {
    // Arguments are consumed left to right, so these statements must stay in the order the words
    // have on the line.
    const Target from = readPoint(args, "X1", "Y1");
    const Target to = readPoint(args, "X2", "Y2");
    const double seconds = args.seconds("SECONDS");
    args.finish();
    return strokeAction(from, to, seconds);
}

Action tapObject(ArgReader& args) {
    // Only the name is kept at parse time. The object need not exist until the step starts, when
    // locate() looks for it.
    const Target at{args.word("NAME"), {}};
    args.finish();
    return strokeAction(at, at, std::nullopt);
}

Action dragObject(ArgReader& args) {
    const Target from{args.word("NAME"), {}};
    const Target to = readPoint(args, "X", "Y");
    const double seconds = args.seconds("SECONDS");
    args.finish();
    return strokeAction(from, to, seconds);
}

Action dragObjectTo(ArgReader& args) {
    // Both ends are located on the first poll, so the drag heads for where OTHER was then, even if
    // it moves meanwhile.
    const Target from{args.word("NAME"), {}};
    const Target to{args.word("OTHER"), {}};
    const double seconds = args.seconds("SECONDS");
    args.finish();
    return strokeAction(from, to, seconds);
}

// Down before the first frame, up before the second: getKeyUp reads true on the second.
Action key(ArgReader& args) {
    const std::string name = args.word("KEY");
    // An unread word is skipped here, since word() has already recorded that KEY is missing.
    if (args.ok() && name != "back") args.fail("KEY must be 'back', not '" + name + "'");
    args.finish();
    return [](ScriptRunner& r) {
        engine::InputQueue* queue = inputQueue(r);
        if (!queue) return Progress::Failed;
        const int64_t k = r.framesInStep();
        if (k == 0) queue->keyDown(KeyCode::Escape);
        if (k == 1) queue->keyUp(KeyCode::Escape);
        // The third poll (k = 2) comes after the frame that saw the key go up, so the next line
        // starts with the key released and that frame finished.
        return k < 2 ? Progress::Running : Progress::Done;
    };
}

// ---------------------------------------------------------------- the table

Action wait(ArgReader& args) {
    const double seconds = args.seconds("SECONDS");
    args.finish();
    return [seconds](ScriptRunner& r) {
        // At a fixed step of 1/60 s, 0.5 s is done once 30 frames have run. A wait of 0 is done at
        // the first poll and runs no frame.
        return r.framesInStep() >= r.framesFor(seconds) ? Progress::Done : Progress::Running;
    };
}

Action untilScene(ArgReader& args) {
    const std::string name = args.word("NAME");
    const double timeout = args.optionalSeconds("TIMEOUT").value_or(kDefaultSceneTimeout);
    args.finish();
    return [name, timeout](ScriptRunner& r) {
        const engine::SceneDirector& scenes = r.engine().scenes();
        // A mistyped name fails at the first poll instead of using up the timeout. The check has
        // to wait until now because the scene table belongs to the running engine.
        if (scenes.numberOf(name) < 0) return r.fail("no scene '" + name + "' in the scene table");
        // Tested before the timeout, so a scene that arrives on the last allowed frame still
        // counts, and a TIMEOUT of 0 works as a plain check.
        if (scenes.activeName() == name) return Progress::Done;
        if (r.framesInStep() >= r.framesFor(timeout))
            return r.fail("still in scene '" + scenes.activeName() + "' after " + showSeconds(timeout) +
                          " s");
        return Progress::Running;
    };
}

// The SDK stand-ins answer on their own threads in wall-clock time, while frames run as fast
// as they can: each frame spent waiting here also gives those threads a millisecond.
Action untilLog(ArgReader& args) {
    const double timeout = args.seconds("TIMEOUT");
    // Takes the remainder of the line, spaces included, so nothing is left for finish() to check.
    const std::string text = args.rest("TEXT");
    return [timeout, text](ScriptRunner& r) {
        // Searches the log from the start of the run, not of this step: a matching line written
        // earlier passes at once.
        if (r.logSoFar().contains(text)) return Progress::Done;
        // The timeout counts frames, not wall-clock time. At a fixed step of 1/60 s, 10 s is 600
        // frames, and with the sleep below they take at least 0.6 s of real time.
        if (r.framesInStep() >= r.framesFor(timeout))
            return r.fail("no log line with '" + text + "' after " + showSeconds(timeout) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Progress::Running;
    };
}

Action dump(ArgReader& args) {
    const std::string file = args.word("FILE");
    args.finish();
    return [file](ScriptRunner& r) {
        // The settings may leave listPrefs empty, and calling an empty std::function throws, so
        // the dump then gets an empty key list.
        const auto& list = r.settings().listPrefs;
        std::string error;
        if (!writeJsonFile(r.settings().outDir / file,
                           dumpState(r.engine(), list ? list() : std::vector<std::string>{}), error))
            return r.fail(error);
        return Progress::Done;
    };
}

// Reads the frame drawn before the line starts: the one the last line left on the screen.
Action shot(ArgReader& args) {
    // A line that finishes at its first poll runs no frame. A shot straight after set-pref
    // therefore shows the picture from before it; a wait in between lets the game draw.
    const std::string file = args.word("FILE");
    args.finish();
    return [file](ScriptRunner& r) {
        std::string error;
        if (!writeScreenshot(r.settings().outDir / file, error)) return r.fail(error);
        return Progress::Done;
    };
}

Action expectPrefLine(ArgReader& args) {
    const std::string key = args.word("KEY");
    const OpName* op = readOp(args);
    // rest() leaves the quotes in place, and readExpected needs them to tell a quoted text from a
    // number.
    const Expected want = readExpected(args.rest("VALUE"));
    return [key, op, want](ScriptRunner& r) { return expectPref(r, key, *op, want); };
}

// Whether `v` is a whole number from `low` to `high`. Checked before converting: a number
// past int's range has no conversion (undefined behaviour).
bool isWhole(double v, double low, double high) { return v >= low && v <= high && v == std::trunc(v); }

// Writes an integer key, as a returning player's earlier runs would have.
Action setPref(ArgReader& args) {
    const std::string key = args.word("KEY");
    const double value = args.number("VALUE");
    // Both int limits are exact as doubles, so the bounds are sharp: 2147483647 passes and
    // 2147483648 does not. 2.5 fails because trunc gives 2.
    const bool whole = isWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (args.ok() && !whole) args.fail("VALUE must be a whole number from -2147483648 to 2147483647");
    args.finish();
    // The 0 only avoids converting a value that does not fit; in that case args holds an error and
    // the parse is refused.
    return [key, value = whole ? static_cast<int>(value) : 0](ScriptRunner&) {
        PlayerPrefs::setInt(key, value);
        return Progress::Done;
    };
}

Action logLine(ArgReader& args) {
    const std::string text = args.rest("TEXT");
    return [text](ScriptRunner&) {
        // The runner captures the log, so a later until-log for this text finds it.
        log::info(text);
        return Progress::Done;
    };
}

// ---------------------------------------------------------------- SDK stand-ins

Action sdkSetting(ArgReader& args) {
    const std::string path = args.word("PATH");
    const std::string value = args.rest("VALUE");
    return [path, value](ScriptRunner& r) {
        std::string error;
        // PATH and VALUE are judged here, when the step runs, so a wrong one stops the script at
        // this line after the earlier lines have taken effect.
        if (!sdk::StandInSettings::set(path, value, error)) return r.fail(error);
        return Progress::Done;
    };
}

Action expectRecord(ArgReader& args) {
    const std::string sdkName = args.word("SDK");
    const std::string text = args.rest("TEXT");
    return [sdkName, text](ScriptRunner& r) {
        if (sdk::Records::contains(sdkName, text)) return Progress::Done;
        return r.fail("no " + sdkName + " record with '" + text + "'");
    };
}

// Sleeps a millisecond a frame while waiting, as until-log does: the stand-ins answer on
// their own threads.
Action untilRecord(ArgReader& args) {
    const double timeout = args.seconds("TIMEOUT");
    const std::string sdkName = args.word("SDK");
    const std::string text = args.rest("TEXT");
    return [timeout, sdkName, text](ScriptRunner& r) {
        // The record may be older than this step. It is looked for before the timeout is tested,
        // so one that arrives during the last frame still passes.
        if (sdk::Records::contains(sdkName, text)) return Progress::Done;
        if (r.framesInStep() >= r.framesFor(timeout))
            return r.fail("no " + sdkName + " record with '" + text + "' after " + showSeconds(timeout) + " s");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Progress::Running;
    };
}

// The app going to the background and back: the components hear of it, and the ad SDK
// reports it from its own thread.
Action focus(ArgReader& args) {
    const std::string state = args.word("lost|gained");
    if (args.ok() && state != "lost" && state != "gained")
        args.fail("expected 'lost' or 'gained', not '" + state + "'");
    args.finish();
    // A wrong word also ends up as false here, but its recorded error keeps the action from being
    // used.
    const bool focused = state == "gained";
    return [focused](ScriptRunner& r) {
        setAppFocus(r.engine(), focused);
        return Progress::Done;
    };
}

// Random play for SECONDS of game time, seeded by SEED (0 when left out).
Action monkey(ArgReader& args) {
    const double seconds = args.seconds("SECONDS");
    const std::optional<std::string> seedText = args.optionalWord("SEED");
    args.finish();
    uint64_t seed = 0;
    if (args.ok() && seedText) {
        // For an unsigned type from_chars accepts no minus sign, so -1 is refused. 1.5 is refused
        // because reading stops at the point, and a number past 64 bits because `ec` reports it.
        auto [end, ec] = std::from_chars(seedText->data(), seedText->data() + seedText->size(), seed);
        if (ec != std::errc() || end != seedText->data() + seedText->size())
            args.fail("SEED must be a whole number, not '" + *seedText + "'");
    }
    // std::function needs a closure that can be copied, which a shared_ptr allows whatever Monkey
    // itself permits. It stays null until the first poll.
    return [seconds, seed, monkey = std::shared_ptr<Monkey>()](ScriptRunner& r) mutable {
        if (r.framesInStep() == 0) monkey = std::make_shared<Monkey>(seconds, seed);
        const Progress progress = monkey->poll(r.engine());
        // The player keeps its own error text. Passing it through fail() is what gets it into the
        // script's error line; Done and Running go on unchanged.
        return progress == Progress::Failed ? r.fail(monkey->error()) : progress;
    };
}

// A bot made fresh each time the line starts plays the current scene's level to its end.
Action autoplay(ArgReader& args) {
    args.finish();
    return [player = std::shared_ptr<AutoPlayer>()](ScriptRunner& r) mutable {
        if (r.framesInStep() == 0) {
            AutoPlaySettings settings;
            // Without autoplayShots the bot's shotDir keeps its default value.
            if (r.settings().autoplayShots) settings.shotDir = r.settings().outDir;
            player = std::make_shared<AutoPlayer>(std::move(settings));
        }
        const Progress progress = player->poll();
        return progress == Progress::Failed ? r.fail(player->error()) : progress;
    };
}

// A free-hand bot made fresh each time the line starts works the free hand's five fingers,
// takes the photo, shares it and goes back to the main selection.
Action autoplayFreehand(ArgReader& args) {
    args.finish();
    return [player = std::shared_ptr<FreeHandPlayer>()](ScriptRunner& r) mutable {
        // framesInStep() is 0 only at the step's first poll, so the bot is made once and the later
        // polls continue with it.
        if (r.framesInStep() == 0)
            player = std::make_shared<FreeHandPlayer>(r.settings().autoplayShots ? r.settings().outDir
                                                                                 : std::filesystem::path{});
        const Progress progress = player->poll();
        return progress == Progress::Failed ? r.fail(player->error()) : progress;
    };
}

// A screen bot made fresh each time the line starts taps its way into the current level from
// whatever screen shows and plays N levels in a row.
Action autoplayLevels(ArgReader& args) {
    const double count = args.number("N");
    // The lower bound of 1 refuses 0 and negative counts, and the upper one keeps the cast to int
    // below within range.
    const bool whole = isWhole(count, 1, std::numeric_limits<int>::max());
    if (args.ok() && !whole) args.fail("N must be a whole number, 1 or more");
    args.finish();
    // The fallback of 1 goes with a recorded error, so no run uses it.
    return [levels = whole ? static_cast<int>(count) : 1, bot = std::shared_ptr<ScreenBot>()](ScriptRunner& r) mutable {
        if (r.framesInStep() == 0) {
            ScreenBotSettings settings;
            settings.levels = levels;
            if (r.settings().autoplayShots) settings.shotDir = r.settings().outDir;
            bot = std::make_shared<ScreenBot>(std::move(settings));
        }
        const Progress progress = bot->poll();
        return progress == Progress::Failed ? r.fail(bot->error()) : progress;
    };
}

// The reward moment after a level: the photo, then a share or not, until the next level.
Action reward(ArgReader& args) {
    const std::string way = args.word("share|skip");
    const double n = args.number("N");
    const bool whole = isWhole(n, 1, std::numeric_limits<int>::max());
    if (args.ok() && !whole) args.fail("N must be a whole number, 1 or more");
    // Same pattern as autoplay-levels: the 1 only stands in when N was refused.
    const int moment = whole ? static_cast<int>(n) : 1;
    args.finish();
    // Needs no ok() test, since the reader keeps the first problem: if N was wrong as well, the
    // line reports N.
    if (way != "share" && way != "skip") args.fail("expected share or skip, not \"" + way + "\"");
    return [way, moment, player = std::shared_ptr<RewardPlayer>()](ScriptRunner& r) mutable {
        if (r.framesInStep() == 0)
            player = std::make_shared<RewardPlayer>(way == "share", r.settings().autoplayShots ? r.settings().outDir
                                                                                             : std::filesystem::path{},
                                                    moment);
        const Progress progress = player->poll();
        return progress == Progress::Failed ? r.fail(player->error()) : progress;
    };
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. The arguments column is only text for error lines: the parser alone decides what a line
// accepts, so change the two together.
const std::vector<Command>& scriptCommands() {
    // clang-format off
    static const std::vector<Command> commands = {
        {"wait",           "SECONDS",             wait},
        {"until-scene",    "NAME [TIMEOUT]",      untilScene},
        {"until-log",      "TIMEOUT TEXT",        untilLog},
        {"dump",           "FILE",                dump},
        {"shot",           "FILE",                shot},
        {"expect-pref",    "KEY OP VALUE",        expectPrefLine},
        {"set-pref",       "KEY VALUE",           setPref},
        {"log",            "TEXT",                logLine},
        {"tap",            "X Y",                 tap},
        {"drag",           "X1 Y1 X2 Y2 SECONDS", drag},
        {"tap-object",     "NAME",                tapObject},
        {"drag-object",    "NAME X Y SECONDS",    dragObject},
        {"drag-object-to", "NAME OTHER SECONDS",  dragObjectTo},
        {"key",            "KEY",                 key},
        {"autoplay",       "",                    autoplay},
        {"autoplay-levels", "N",                  autoplayLevels},
        {"autoplay-freehand", "",                 autoplayFreehand},
        {"reward",         "share|skip N",        reward},
        {"sdk",            "PATH VALUE",          sdkSetting},
        {"expect-record",  "SDK TEXT",            expectRecord},
        {"until-record",   "TIMEOUT SDK TEXT",    untilRecord},
        {"focus",          "lost|gained",         focus},
        {"monkey",         "SECONDS [SEED]",      monkey},
    };
    // clang-format on
    return commands;
}

}  // namespace lq::app
