#include "app/App.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

#include "app/ContactSheet.h"
#include "app/LevelCatalogue.h"
#include "app/Options.h"
#include "app/Prefs.h"
#include "app/RuntimeStart.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "app/component_types.h"
#include "engine/Engine.h"
#include "engine/animation/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Drawing.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/Particles.h"
#include "engine/photos/Photos.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneDirector.h"
#include "engine/tween/Tweens.h"
#include "game/levels/SceneNames.h"
#include "game/manicure/Lacquer_NextFingerClick.h"
#include "game/state/Lacquer_AppController.h"
#include "monetization/runtime/dispatcher.h"
#include "platform/log.h"
#include "platform/photos.h"
#include "platform/random.h"
#include "sdk/stand_ins.h"

namespace lq::app {

namespace {

constexpr double kDefaultSeconds = 3;  // a run without a script

bool loadFirstScene(engine::Engine& engine, const std::string& name) {
    engine::SceneDirector& scenes = engine.scenes();
    // An empty name stands for scene number 0, which needs at least one entry in the table. A
    // given name skips this check and is left to loadNow().
    if (name.empty() && scenes.table().empty()) {
        log::error("start: the scene table is empty");
        return false;
    }
    return name.empty() ? scenes.loadNow(0) : scenes.loadNow(name);
}

// A run made from the command line is a one-line script.
std::optional<Script> commandLineScript(const std::string& line, const std::string& name, std::string& error) {
    std::optional<Script> script = parseScript(line, name, error);
    if (script) script->steps.front().line = 0;
    return script;
}

// `--autoplay freehand`: the free-hand bot in the free-hand scene (no level is named so).
constexpr std::string_view kFreeHandBot = "freehand";

// The bot's run: the level bot for one named level, the free-hand bot, or the screen bot from
// the first scene or for several levels.
std::optional<Script> autoplayScript(const Options& options, std::string& error) {
    const std::string line = options.autoplayLevel == kFreeHandBot ? std::string("autoplay-freehand")
                             : options.autoplayLevel.empty() || options.levels > 1
                                 ? "autoplay-levels " + std::to_string(options.levels)
                                 : std::string("autoplay");
    return commandLineScript(line, "autoplay", error);
}

// A level the play scene is to place must be one the build made; a near miss names the
// nearest, so that a typo is not played as the fallback level.
bool isLevel(const engine::Engine& engine, const std::string& level) {
    const engine::EngineConfig& config = engine.config();
    const std::vector<std::string> names =
        levelNames({config.contentDir + "/resources", config.generatedDir});
    if (std::binary_search(names.begin(), names.end(), level)) return true;
    const std::string nearest = nearestName(level, names);
    log::error("no level \"" + level + "\"" +
               (nearest.empty() ? "" : "; the nearest is \"" + nearest + "\""));
    return false;
}

// A level named on the command line becomes the game's level ("Special/NAME": the special
// design NAME); it is played in the level play scene unless --scene names another.
std::optional<std::string> levelScene(engine::Engine& engine, const Options& options,
                                      const std::string& level) {
    constexpr std::string_view kSpecial = "Special/";
    Lacquer_AppController::specialLevel = level.rfind(kSpecial, 0) == 0;
    Lacquer_AppController::levelName =
        Lacquer_AppController::specialLevel ? level.substr(kSpecial.size()) : level;
    if (!options.scene.empty()) return options.scene;
    const std::string play(SceneNames::kMatchingPlay);
    if (engine.scenes().numberOf(play) >= 0) return play;
    log::error("no scene '" + play + "' in the scene table; name the scene to play with --scene");
    return std::nullopt;
}

int runHeadless(engine::Engine& engine, const Options& options, const std::optional<Script>& script) {
    if (!script) {
        engine.run(options.seconds.value_or(kDefaultSeconds));
        return kExitOk;
    }
    // The seconds go in as the optional they are: the 3-second default applies to runs without a
    // script only.
    RunSettings settings{options.outDir, savedPrefKeys, options.seconds, {}, options.outGiven};
    return ScriptRunner(engine, std::move(settings)).run(*script).ok ? kExitOk : kExitFailed;
}

// What a run holds beyond runProgram's frame: the page front end leaves that frame for good
// (the browser runs the loop, and the frame's objects are destroyed on the way out) with the
// engine and the stand-ins running. Every return after the engine starts ends them, in this
// order: the stand-ins' threads first (they draw with the engine and enqueue into the
// dispatcher), then the runtime, the engine, and last the dispatcher.
struct RunningGame {
    std::optional<monetization::ThreadDispatcher::Owner> dispatcher;
    std::unique_ptr<engine::Engine> engine;
    bool standIns = false;
    int end(int code) {
        if (standIns) {
            sdk::stopStandIns();
            stopRuntime();
        }
        standIns = false;
        engine.reset();
        dispatcher.reset();
        return code;
    }
};

}  // namespace

int runProgram(const std::vector<std::string>& args) {
    std::string error;
    const std::optional<Options> options = parseOptions(args, error);
    if (!options) {
        log::error(error);
        std::fputs(usage().c_str(), stderr);
        return kExitUsage;
    }
    if (options->help) {
        std::fputs(usage().c_str(), stdout);
        return kExitOk;
    }
    if (!options->contactSheet.empty()) return makeContactSheet(options->contactSheet, options->seed);
    const char* clash = nullptr;
    if (options->autoplay && !options->script.empty()) clash = "--autoplay and --script cannot be used together";
    else if (options->monkey && (options->autoplay || !options->script.empty()))
        clash = "--monkey cannot be used with --autoplay or --script";
    if (clash) {
        log::error(clash);
        std::fputs(usage().c_str(), stderr);
        return kExitUsage;
    }
    std::optional<Script> script;
    if (options->monkey) {
        std::ostringstream line;
        line << "monkey " << *options->monkey << " " << options->seed;
        script = commandLineScript(line.str(), "monkey", error);
    } else if (options->autoplay) {
        script = autoplayScript(*options, error);
    } else if (!options->script.empty() && !(script = loadScript(options->script, error))) {
        log::error(error);
        return kExitUsage;
    }

    openStore(options->dataDir, options->prefsJournal);
    Random::seed(options->seed);
    engine::EngineConfig config;
    config.realTime = !options->headless;
    static RunningGame running;
    running.dispatcher.emplace();
    running.engine = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *running.engine;
    // Handles kept by an earlier run in this process would name objects of this run's world.
    Lacquer_NextFingerClick::stickerUiObj.clear();
    registerComponentTypes(engine.registry());
    // Headless, a frame is drawn only when something reads it (a shot, a photo).
    engine::installDrawing(engine, options->screenWidth, options->screenHeight)
        .setComposeEachFrame(!options->headless || options->everyFrame);
    engine::installInput(engine);
    engine::installTweens(engine);
    engine::installAnimators(engine);  // after the tweens: the frame runs them in this order
    engine::installParticles(engine);  // after the animators, so emitters they move emit from there
    engine::installPhysics2D(engine);
    engine::AudioSettings audio;
    if (!options->headless) audio.output = engine::AudioOutput::Device;  // headless: same timing, no device
    engine::installAudio(engine, audio);
    engine::installPhotos(engine, options->headless);
    startStandIns(engine, *options);  // after drawing and input: the ads draw and take touches
    running.standIns = true;
    startRuntime();
    std::optional<std::string> scene = options->scene;
    const bool freeHand = options->autoplayLevel == kFreeHandBot;
    if (freeHand && scene->empty()) scene = std::string(SceneNames::kFreeHand);
    const std::string& level = options->autoplayLevel.empty() || freeHand ? options->level : options->autoplayLevel;
    if (!level.empty()) {
        scene = levelScene(engine, *options, level);
        if (scene == SceneNames::kMatchingPlay && !isLevel(engine, level)) return running.end(kExitUsage);
    }
    if (!scene || !loadFirstScene(engine, *scene)) return running.end(kExitNoStart);

    const int code = options->headless ? runHeadless(engine, *options, script)
                                       : runWindow(engine, *options, script ? &*script : nullptr);
    Photos::flush();  // photos asked for in the last frames are written before the program ends
    log::info("lacquer: stopped after " + std::to_string(engine.clock().frameCount) + " frames, exit " +
              std::to_string(code));
    return running.end(code);
}

}  // namespace lq::app
