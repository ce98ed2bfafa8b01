// The game's screens end to end, headless: a fresh install played by the bot from the splash,
// a returning player landing on the page of their level, the back key's exit dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "ProgramRun.h"
#include "engine/device/DeviceSettings.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/texture.h"

namespace lq::app {
namespace {

class Screens : public ProgramRun {
protected:
    std::string script(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dir_.path() / name;
        std::ofstream(path) << text;
        return path.string();
    }
    static int saved(std::string_view key) { return PlayerPrefs::getInt(key); }
    // A returning player at level 14 goes from the main selection to the matching selection
    // and taps their card; `onSelection` runs once the selection has settled.
    static std::string toLevel14(const std::string& onSelection = "") {
        return "set-pref levelName1 14\n"
               "set-pref levelName 14\n"
               "until-scene \"Lacquer_03 ScreenSelection\" 10\n"
               "wait 1\n"
               "tap-object Matching\n"
               "until-scene \"Lacquer_04 ScreenSelection 1\" 5\n"
               "wait 1\n" +
               onSelection +
               "tap-object \"Level 14\"\n"
               "until-scene \"Lacquer_05 MatchingPlay\" 5\n";
    }
    static const nlohmann::json* findNamed(const nlohmann::json& o, std::string_view name) {
        if (o["name"] == name) return &o;
        for (const nlohmann::json& child : o["children"])
            if (const nlohmann::json* found = findNamed(child, name)) return found;
        return nullptr;
    }
    // The first object of that name in a dump's tree.
    static std::optional<bool> activeSelf(const nlohmann::json& objects, std::string_view name) {
        for (const nlohmann::json& o : objects) {
            if (o["name"] == name) return o["activeSelf"].get<bool>();
            if (std::optional<bool> found = activeSelf(o["children"], name)) return found;
        }
        return std::nullopt;
    }
};

// From the splash, its privacy panel and the consent form, through the main and matching
// selections into level 1, its reward moment (shared: no coins), level 2 and its reward
// moment (on without sharing, through the coin panel: 150), which opens level 3. The bot
// fails if the coin panel comes before the choice.
TEST_F(Screens, AFreshInstallIsPlayedFromTheSplashIntoTheSecondLevel) {
    firstLaunch = true;
    ASSERT_EQ(run({"--headless", "--autoplay", "--levels", "2"}), kExitOk);
    for (const char* screen : {"Lacquer_Splash", "Lacquer_03 ScreenSelection", "Lacquer_04 ScreenSelection 1"})
        EXPECT_TRUE(log_.contains(std::string("autoplay: screen ") + screen)) << screen;
    EXPECT_TRUE(log_.contains("autoplay: level 2 of 2 complete"));
    EXPECT_EQ(PlayerPrefs::getInt("PFPrefs_PrivacyPolicy"), 1);
    EXPECT_TRUE(PlayerPrefs::hasKey("IABTCF_TCString"));
    EXPECT_EQ(Lacquer_AppController::levelName, "03 curves");
    EXPECT_EQ(saved(SavedKeys::kLevelName1), 3);
    EXPECT_EQ(saved(SavedKeys::kTotalCoin), 150);
    for (const char* shot : {"01-Lacquer_Splash.png", "03-Lacquer_04-ScreenSelection-1.png", "level-1/05-small.png"})
        EXPECT_TRUE(std::filesystem::exists(out() / shot)) << shot;
}

// Saved progress at level 14: the matching selection opens on its page, so its card can be
// tapped at once.
TEST_F(Screens, AReturningPlayerLandsOnThePageOfTheirLevel) {
    const std::string path = script("returning.script", toLevel14());
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    EXPECT_EQ(Lacquer_AppController::levelName, "14 glitterthree");
}

// The remote A/B switch "selectionthreeOrfour" picks the matching selection's layout, three
// cards a row or the test's four; either way the player's page is shown and their card plays,
// never one of the hidden layout's.
TEST_F(Screens, TheSelectionLayoutFollowsItsAbSwitch) {
    struct Case {
        const char* pref;  // the set-pref line, or none
        const char* shown;
        const char* hidden;
    };
    for (const Case& c : {Case{"", "Layout", "LayoutTest"}, Case{"set-pref selectionthreeOrfour 0\n", "Layout", "LayoutTest"},
                          Case{"set-pref selectionthreeOrfour 1\n", "LayoutTest", "Layout"}}) {
        SCOPED_TRACE(c.pref);
        const std::string path = script("layout.script", std::string(c.pref) + toLevel14("dump selection.json\n"));
        ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
        EXPECT_EQ(Lacquer_AppController::levelName, "14 glitterthree");
        const nlohmann::json dump = nlohmann::json::parse(std::ifstream(out() / "selection.json"));
        EXPECT_EQ(activeSelf(dump["objects"], c.shown), std::optional<bool>(true));
        EXPECT_EQ(activeSelf(dump["objects"], c.hidden), std::optional<bool>(false));
        std::filesystem::remove_all(out());
    }
}

// The menu's music button: one tap turns the game's sound off and shows its off icon, the
// next turns it back on.
TEST_F(Screens, TheMenusMusicButtonSwitchesTheSound) {
    const std::string path = script("music.script",
                                    "set-pref privacy 1\n"  // no notice over the menu
                                    "wait 1\n"
                                    "tap-object Music\n"
                                    "wait 0.5\n"
                                    "dump off.json\n"
                                    "tap-object Music\n"
                                    "wait 0.5\n"
                                    "dump on.json\n");
    ASSERT_EQ(run({"--headless", "--scene", "Lacquer_02 Menu", "--script", path}), kExitOk);
    for (const auto& [file, on] : {std::pair{"off.json", false}, std::pair{"on.json", true}}) {
        SCOPED_TRACE(file);
        const nlohmann::json dump = nlohmann::json::parse(std::ifstream(out() / file));
        const nlohmann::json* music = nullptr;
        for (const nlohmann::json& o : dump["objects"]) music = music ? music : findNamed(o, "Music");
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(activeSelf((*music)["children"], "On"), std::optional<bool>(on));
        EXPECT_EQ(activeSelf((*music)["children"], "Off"), std::optional<bool>(!on));
    }
    EXPECT_TRUE(Lacquer_AppController::isSound);
}

// A returning player whose daily prize waits: the bot claims it on the main selection, then
// plays on; the prize and a level's coins (the second level's, the first is shared) are both
// paid.
TEST_F(Screens, AWaitingDailyPrizeIsClaimedBeforeTheLevel) {
    const std::string path = script("daily.script",
                                    "set-pref DailyRewardDay 1\n"
                                    "autoplay-levels 2\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    EXPECT_TRUE(log_.contains("Getting Daily Rewarde Coins././././././ : 140"));
    EXPECT_TRUE(log_.contains("autoplay: level 2 of 2 complete"));
    EXPECT_EQ(saved(SavedKeys::kTotalCoin), 290);
    EXPECT_GT(saved("DailyRewardDay"), 1);
}

// Saved progress out of range is put back in range at launch with a warning, so the bot still
// finds the newest level: the first one for nothing or less, then on to the second; the last
// one past the end, which then replays itself.
TEST_F(Screens, SavedProgressOutOfRangeStillLeadsToALevel) {
    const struct {
        const char* value;
        const char* level;
    } cases[] = {{"0", "02 gradienttwo"}, {"-3", "02 gradienttwo"}, {"99", "34 glitterfour"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        log_.clear();
        const std::string path = script("bad.script", std::string("set-pref levelName1 ") + c.value +
                                                          "\nset-pref levelName " + c.value + "\nautoplay-levels 1\n");
        ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
        EXPECT_TRUE(log_.contains(std::string("saved \"levelName1\" held ") + c.value));
        EXPECT_TRUE(log_.contains("autoplay: level 1 of 1 complete"));
        EXPECT_EQ(Lacquer_AppController::levelName, c.level);
    }
}

// From the main selection into the free hand, its index finger brought to the middle.
constexpr const char* kToAFreeNail =
    "until-scene \"Lacquer_03 ScreenSelection\" 10\n"
    "wait 1\n"
    "tap-object FreeHand\n"
    "until-scene \"Lacquer_06 FreeHand\" 5\n"
    "wait 1\n"
    "tap-object index\n"
    "wait 1\n";

// The free hand, open from level 10: a polish painted on the nail shows where it was painted,
// its upper part too, and three undos take the three strokes back to the bare nail.
TEST_F(Screens, TheFreeHandPaintsAndUndoes) {
    const std::string path = script("free.script",
                                    "set-pref levelName1 10\n"
                                    "set-pref levelName 10\n"
                                    + std::string(kToAFreeNail) +
                                    "tap-object Mint\n"
                                    "drag 260 560 460 560 0.4\n"
                                    "drag 260 620 460 620 0.4\n"
                                    "drag 260 680 460 680 0.4\n"
                                    "wait 0.3\n"
                                    "shot painted.png\n"
                                    "tap-object Undo\n"
                                    "tap-object Undo\n"
                                    "tap-object Undo\n"
                                    "wait 0.3\n"
                                    "shot undone.png\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    const Texture2D painted = loadPngFile((out() / "painted.png").string());
    const Texture2D undone = loadPngFile((out() / "undone.png").string());
    for (const int y : {520, 620}) {  // the upper part of the nail and its middle
        const Color p = painted.getPixel(330, 1280 - y), u = undone.getPixel(330, 1280 - y);
        EXPECT_GT(p.g, p.r + 0.2f) << "mint on the nail at y " << y;
        EXPECT_GT(u.r, u.g) << "the bare nail again at y " << y;
    }
}

// A sticker from the free hand's sticker bar lands on the middle of the nail, over the polish.
TEST_F(Screens, TheFreeHandPutsAStickerOnTheNail) {
    const std::string path = script("sticker.script",
                                    "set-pref levelName1 10\n"
                                    "set-pref levelName 10\n"
                                    + std::string(kToAFreeNail) +
                                    "tap-object Mint\n"
                                    "drag 260 580 460 580 0.4\n"
                                    "tap-object Stickers\n"
                                    "wait 0.5\n"
                                    "tap-object Bee\n"
                                    "wait 0.5\n"
                                    "shot sticker.png\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    // The worked nail's middle is 40 pixels above the screen's, clear of the palette.
    const Texture2D shot = loadPngFile((out() / "sticker.png").string());
    const Color bee = shot.getPixel(345, 1280 - 610), beside = shot.getPixel(265, 1280 - 620);
    EXPECT_LT(bee.b, 0.5f) << "the bee's yellow and black on the nail";
    EXPECT_GT(beside.g, beside.r + 0.2f) << "the polish around it";
}

// A whole free-hand session by taps: a polish, a glitter over it, a pattern and a sticker, each
// chosen from its own bar; the glitter shows where it was brushed and the run ends cleanly.
TEST_F(Screens, TheFreeHandSessionUsesEveryBar) {
    const std::string path = script("session.script",
                                    "set-pref levelName1 10\n"
                                    "set-pref levelName 10\n"
                                    + std::string(kToAFreeNail) +
                                    "tap-object Mint\n"
                                    "drag 260 620 460 620 0.4\n"
                                    "tap-object Glitter\n"
                                    "wait 0.3\n"
                                    "tap-object Gold\n"
                                    "drag 260 520 460 520 0.4\n"
                                    "tap-object Patterns\n"
                                    "wait 0.3\n"
                                    "tap-object Dots\n"
                                    "tap-object Stickers\n"
                                    "wait 0.3\n"
                                    "tap-object Bee\n"
                                    "wait 0.5\n"
                                    "shot session.png\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    // Each choice logs its button's name once it has taken effect.
    const std::vector<log::Line> lines = log_.lines();
    for (const char* chosen : {"Mint", "Gold", "Dots", "Bee"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const log::Line& l) { return l.text == chosen; }))
            << chosen;
    const Texture2D shot = loadPngFile((out() / "session.png").string());
    bool gold = false;  // between the pattern's white dots
    for (const int x : {260, 280, 300, 320, 400, 420}) {
        const Color p = shot.getPixel(x, 1280 - 690);
        gold = gold || p.r > p.b + 0.3f;
    }
    EXPECT_TRUE(gold) << "gold glitter on the nail";
}

// A polish sold for coins: with too few coins its panel sells nothing and the nail stays bare;
// with enough it is bought once, its badge goes and it paints.
TEST_F(Screens, TheFreeHandSellsAPolishForCoins) {
    const std::string path = script("sale.script",
                                    "set-pref levelName1 10\n"
                                    "set-pref levelName 10\n"
                                    "set-pref totalCoin 100\n"
                                    + std::string(kToAFreeNail) +
                                    "tap-object Navy\n"
                                    "wait 1\n"
                                    "tap-object Buy\n"
                                    "wait 0.5\n"
                                    "expect-pref totalCoin == 100\n"
                                    "tap-object NotNow\n"
                                    "wait 1\n"
                                    "drag 260 620 460 620 0.4\n"
                                    "wait 0.3\n"
                                    "shot refused.png\n"
                                    "set-pref totalCoin 500\n"
                                    "tap-object Navy\n"
                                    "wait 1\n"
                                    "tap-object Buy\n"
                                    "wait 1\n"
                                    "expect-pref totalCoin == 200\n"
                                    "tap-object Navy\n"
                                    "wait 0.5\n"
                                    "drag 260 620 460 620 0.4\n"
                                    "wait 0.3\n"
                                    "expect-pref totalCoin == 200\n"
                                    "shot bought.png\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    const Color refused = loadPngFile((out() / "refused.png").string()).getPixel(330, 1280 - 620);
    const Color bought = loadPngFile((out() / "bought.png").string()).getPixel(330, 1280 - 620);
    EXPECT_GT(refused.r, refused.b) << "the bare nail while the polish is not bought";
    EXPECT_GT(bought.b, bought.r + 0.2f) << "navy on the nail once bought";
}

// The free-hand bot on phones and a tablet: every finger is tapped, painted and ticked done in
// turn (free-style events for each), the finished hand shows a polish on each of its five nails,
// the photo is shared and the bot ends on the main selection.
TEST_F(Screens, TheFreeHandBotPaintsEveryFingerAndSharesTheHand) {
    constexpr const char* kFingers[] = {"thumb", "index", "middle", "ring", "small"};
    constexpr const char* kEvents[] = {"freestyle_Thumb", "freestyle_Index", "freestyle_Middle", "freestyle_Ring",
                                       "freestyle_Small"};
    // Each nail's middle on the hand, in reference pixels from the screen's middle (x right, y up).
    constexpr Vec2 kNails[] = {{-227.5f, -72.6f}, {-120, 271.6f}, {-34, 328.3f}, {52, 291.6f}, {132, 186.1f}};
    const struct {
        const char* screen;
        int width, height;
        float pixelsPerReference;  // the canvases match the width on phones, the height on tablets
    } cases[] = {{"720x1280", 720, 1280, 1}, {"1080x2400", 1080, 2400, 1.5f}, {"1536x2048", 1536, 2048, 1.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        log_.clear();
        std::filesystem::remove_all(out());
        const int code = run({"--headless", "--screen", c.screen, "--autoplay", "freehand"});
        const std::vector<log::Line> lines = log_.lines();
        for (const log::Line& l : lines)
            if (l.text.rfind("error", 0) == 0 || l.text.find("stuck") != std::string::npos) ADD_FAILURE() << l.text;
        ASSERT_EQ(code, kExitOk);
        auto at = lines.begin();
        for (const char* f : kFingers)
            for (const std::string& action : {std::string("tap ") + f, std::string(f) + " done"}) {
                at = std::find_if(at, lines.end(), [&](const log::Line& l) { return l.text.rfind("freehand: " + action + " at", 0) == 0; });
                ASSERT_NE(at, lines.end()) << action << ", in turn";
            }
        for (const char* step : {"freehand: share at", "freehand: back at the main selection at"})
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const log::Line& l) { return l.text.rfind(step, 0) == 0; }))
                << step;

        std::ifstream analytics(out() / "gameanalytics.jsonl");
        const std::string records((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
        for (const char* event : kEvents) EXPECT_NE(records.find(std::string("\"") + event + "\""), std::string::npos) << event;
        std::ifstream shares(out() / "share.jsonl");
        const std::string shared((std::istreambuf_iterator<char>(shares)), std::istreambuf_iterator<char>());
        EXPECT_NE(shared.find("shared img.png"), std::string::npos) << "the photo went to the share sheet";

        const Texture2D hand = loadPngFile((out() / "freehand-hand.png").string());
        ASSERT_EQ(hand.width(), c.width);
        for (int k = 0; k < 5; ++k) {
            float most = 0;  // above and below the middle, clear of the sticker there
            for (const float dy : {-16.0f, 16.0f}) {
                const Color p = hand.getPixel(static_cast<int>(c.width / 2 + kNails[k].x * c.pixelsPerReference),
                                              static_cast<int>(c.height / 2 + (kNails[k].y + dy) * c.pixelsPerReference));
                most = std::max(most, std::abs(p.r - 251 / 255.0f) + std::abs(p.g - 226 / 255.0f) +
                                          std::abs(p.b - 229 / 255.0f));
            }
            EXPECT_GT(most, 0.25f) << kFingers[k] << ": polish, not the bare nail";
        }
    }
}

// The skip button asks first: "Not now" changes nothing; "Watch" plays the rewarded video and
// its reward opens the next level.
TEST_F(Screens, TheSkipAsksBeforeItsVideo) {
    const std::string path = script("skip.script",
                                    "sdk admob.collapsible false\n"
                                    "until-scene \"Lacquer_05 MatchingPlay\" 5\n"
                                    "wait 6\n"  // the ads start and a rewarded video loads
                                    "tap-object Skip\n"
                                    "wait 1\n"
                                    "tap-object NotNow\n"
                                    "wait 1\n"
                                    "expect-pref levelName1 == 1\n"
                                    "tap-object Skip\n"
                                    "wait 1\n"
                                    "tap-object Watch\n"
                                    "until-log 15 rewarded given\n"
                                    "wait 2\n"
                                    "expect-pref levelName1 == 2\n");
    ASSERT_EQ(run({"--headless", "--scene", "Lacquer_05 MatchingPlay", "--level", "01 puppy", "--script", path}),
              kExitOk);
    EXPECT_EQ(Lacquer_AppController::levelName, "02 gradienttwo");
}

// The back key on the main selection opens the exit dialog; its "Quit" asks the app to quit.
TEST_F(Screens, TheBackKeyAsksBeforeQuitting) {
    const std::string path = script("exit.script",
                                    "until-scene \"Lacquer_03 ScreenSelection\" 10\n"
                                    "wait 1\n"
                                    "key back\n"
                                    "wait 1\n"
                                    "shot exit.png\n"
                                    "tap-object Yes\n"
                                    "wait 0.1\n");
    ASSERT_EQ(run({"--headless", "--script", path}), kExitOk);
    EXPECT_TRUE(engine::quitRequested());
}

// The bot finishes a level on a tablet and on long phones (the 9:16 runs are above).
// The bottom banner takes 50 dp (the stand-in's screen width / 360 pixels a dp) on every
// screen shape: no button a player aims at (a backdrop that closes its panel is none) may
// reach into it on the menus, the selections, a level, its end with the photo, or the free hand.
TEST_F(Screens, NoButtonReachesWhereTheBannerGoes) {
    const std::string settle = script("settle.script", "wait 2\ndump screen.json\n");
    const std::string photo =
        script("photo.script", "autoplay\nwait 2\ntap-object Camera\nwait 4\ndump screen.json\n");
    const struct {
        std::string flag, name, script;
    } screens[] = {{"--scene", "Lacquer_02 Menu", settle},       {"--scene", "Lacquer_03 ScreenSelection", settle},
                   {"--scene", "Lacquer_04 ScreenSelection 1", settle}, {"--scene", "Lacquer_04 SpecialDesign", settle},
                   {"--level", "01 puppy", settle},              {"--level", "01 puppy", photo},
                   {"--scene", "Lacquer_06 FreeHand", settle}};
    for (const auto& [size, width, height] : {std::tuple{"720x1280", 720, 1280}, {"1080x2400", 1080, 2400},
                                              {"1536x2048", 1536, 2048}})
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::string(size) + " " + screen.name + (screen.script == photo ? ", its photo" : ""));
            const std::vector<std::string> args = {"--headless", "--screen", size, "--script", screen.script,
                                                   screen.flag, screen.name};
            ASSERT_EQ(run(args), kExitOk);
            std::ifstream in(out() / "screen.json");
            const nlohmann::json state = nlohmann::json::parse(in);
            const float banner = 50 * width / 360.0f;
            int buttons = 0;
            std::function<void(const nlohmann::json&)> check = [&](const nlohmann::json& o) {
                if (!o["activeInHierarchy"].get<bool>()) return;
                const auto& kinds = o["components"];
                if (o.contains("screenRect") && std::find(kinds.begin(), kinds.end(), "Button") != kinds.end()) {
                    const std::vector<float> r = o["screenRect"];
                    if (r[2] < width / 2.0f || r[3] < height / 2.0f) {
                        ++buttons;
                        EXPECT_GE(r[1], banner - 0.5f) << o["name"] << ": its bottom edge is under the banner";
                    }
                }
                for (const nlohmann::json& child : o["children"]) check(child);
            };
            for (const nlohmann::json& o : state["objects"]) check(o);
            EXPECT_GT(buttons, 0) << "the screen's buttons were found";
        }
}

TEST_F(Screens, EveryScreenShapeCanBePlayed) {
    for (const char* size : {"1536x2048", "720x1560", "1080x2400"}) {
        SCOPED_TRACE(size);
        log_.clear();
        EXPECT_EQ(run({"--headless", "--autoplay", "01 puppy", "--screen", size}), kExitOk);
        EXPECT_TRUE(log_.contains("autoplay: level complete"));
    }
}

}  // namespace
}  // namespace lq::app
