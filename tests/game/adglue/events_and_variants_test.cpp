// The play scene's gameplay events with their exact ids and paths, the screen variants by
// the A/B keys, and the start-up component's first-run progress.
#include <gtest/gtest.h>

#include <memory>

#include "AdGlueFixture.h"
#include "game/adglue/Lacquer_AbtestImplementation.h"
#include "game/adglue/Lacquer_AdsDefination.h"
#include "game/adglue/Lacquer_GameEvents.h"
#include "game/state/Lacquer_AppController.h"
#include "game/state/Lacquer_GameManager.h"
#include "game/state/SavedKeys.h"
#include "platform/device.h"
#include "platform/drawing.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "sdk/common/records.h"

namespace lq::test {
namespace {

using monetization::MonetizationServices::Analytics;

// Checks the exact names under which gameplay is reported, and the start-up choices that depend on
// saved keys. The event tests set the current level in static fields, start an event component,
// call it, and read back two stores: the recorded gameanalytics calls and the list of sent
// analytics paths. Because the level fields are static, the destructor resets them. The variant
// tests write saved keys first and then start a component, since the keys take effect at its
// start.
struct Events : AdGlueFixture {
    Events() {
        sdk::Records::setFolder({});
        open("Lacquer_05 MatchingPlay");
    }
    ~Events() override {
        Lacquer_AppController::levelName.clear();
        Lacquer_AppController::specialLevel = false;
    }
    // The scene's event component, started for `level`.
    Lacquer_GameEvents& events(const char* level, bool special, bool reportsLevel = false) {
        // The level goes into the statics before the component exists, so that its start-up
        // already sees the right level and mode.
        Lacquer_AppController::levelName = level;
        Lacquer_AppController::specialLevel = special;
        auto* e = GameObject::create("Events").addComponent<Lacquer_GameEvents>();
        // One argument sets both flags, between adding the component and its first frame. A later
        // change would miss the start event.
        e->isPrgessionStart = e->isProgressionComplete = reportsLevel;
        engine.step();
        return *e;
    }
    static std::vector<std::string> progressions() {
        std::vector<std::string> out;
        for (const std::string& line : sdk::Records::lines("gameanalytics")) {
            const auto j = nlohmann::json::parse(line);
            // A record without a "call" key yields the empty default here and is skipped instead
            // of throwing. A match becomes a string such as "Start matching_Level07".
            if (j.value("call", "") == "addProgressionEvent")
                out.push_back(j["status"].get<std::string>() + " " + j["progression"].get<std::string>());
        }
        return out;
    }
    static std::vector<std::vector<std::string>> paths() {
        std::vector<std::vector<std::string>> out;
        for (const auto& e : Analytics::sent()) out.push_back(e.parameters);
        return out;
    }
};

TEST_F(Events, ALevelsStartAndCompletionGoToBothPlaces) {
    struct Row {
        const char* level;
        bool special;
        const char* mode;
        const char* id;
    };
    for (const Row& row : {Row{"07 pattern", false, "Match_Mode", "matching_Level07"},
                           Row{"12 candy", true, "Special_Mode", "special_Level12"}}) {
        SCOPED_TRACE(row.level);
        // Both stores are emptied for each row, because the checks compare whole lists and would
        // otherwise also find the events of the row before.
        Analytics::sent().clear();
        sdk::Records::setFolder({});
        Lacquer_GameEvents& e = events(row.level, row.special, true);
        e.ProgressionComplete();
        EXPECT_EQ(progressions(), (std::vector<std::string>{std::string("Start ") + row.id,
                                                            std::string("Complete ") + row.id}));
        // The first two characters are the level number: "07 pattern" gives "07" and the path part
        // "Lvl_07". A level name therefore has to begin with two digits.
        const std::string nn = std::string(row.level).substr(0, 2);
        EXPECT_EQ(paths(), (std::vector<std::vector<std::string>>{
                               {"Modes", row.mode, "Gameplay", "Lvl_" + nn, "Start"},
                               {"Modes", row.mode, "Gameplay", "Lvl_" + nn, "Complete"}}));
        // The frame after the destroy lets the removal finish before the next row starts its own
        // component.
        GameObject::destroy(e.gameObject());
        engine.step();
    }
    Analytics::sent().clear();
    events("03 curves", false).ProgressionComplete();
    EXPECT_TRUE(Analytics::sent().empty()) << "the flags off";
}

// Each row: the level, the call and its name, and the design id sent.
TEST_F(Events, FingerAndStepIdsFollowTheChosenFinger) {
    struct Row {
        const char* level;
        bool special;
        void (Lacquer_GameEvents::*call)(const std::string&);
        const char* name;
        const char* id;
    };
    // The order of the rows matters. A finger row chooses the finger and the step row after it
    // expects that finger in its id, although each row starts a new component, so the choice has
    // to outlive the component. Spaces are dropped from finger and step names, as in "ring finger"
    // to "ringfinger", but SubmitEventsWitoutFinger and DesignEventWithStr keep them.
    const Row rows[] = {
        {"12 candy", true, &Lacquer_GameEvents::SubmitEventsFinger, "ring finger", "spcl_L12_ringfinger"},
        {"12 candy", true, &Lacquer_GameEvents::SubmitEvents, "NailCutstart",
         "spcil_L12_ringfinger_NailCutstart"},
        {"07 pattern", false, &Lacquer_GameEvents::SubmitEventsFinger, "Thumb", "match_L07_Thumb"},
        {"07 pattern", false, &Lacquer_GameEvents::SubmitEvents, "Color Brushst",
         "match_L07_Thumb_ColorBrushst"},
        {"07 pattern", false, &Lacquer_GameEvents::SubmitEventsWitoutFinger, "Hand Colour 2",
         "match_L07_Hand Colour 2"},
        {"", false, &Lacquer_GameEvents::SubmitEventsFingerFreeStlye, "index finger",
         "freestyle_indexfinger"},
        {"", false, &Lacquer_GameEvents::SubmitEventsFreeStyle, "Glitter end",
         "freestyle_indexfinger_Glitterend"},
        {"", false, &Lacquer_GameEvents::DesignEventWithStr, "free hand tap", "free hand tap"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        Lacquer_GameEvents& e = events(row.level, row.special);
        // Cleared after the component has started, so that the list holds just what the call under
        // test sends.
        GameplayEvents::designEvents().clear();
        (e.*row.call)(row.name);
        EXPECT_EQ(GameplayEvents::designEvents(), std::vector<std::string>{row.id});
        // The records are not emptied between rows, so this searches them instead of comparing the
        // whole list. The closing quote is part of the search: without it "match_L07_Thumb" would
        // also be found inside "match_L07_Thumb_ColorBrushst".
        EXPECT_TRUE(sdk::Records::contains("gameanalytics", std::string(R"("eventId":")") + row.id + "\""));
        GameObject::destroy(e.gameObject());
        engine.step();
    }
}

TEST_F(Events, TheCataloguesPathsAndIds) {
    using namespace GameplayEvents;
    // currentLevel takes its mode and number from these statics, here Special_Mode and Lvl_09.
    // levelSelect goes by its arguments instead: it gives Match_Mode although specialLevel is
    // true, and it keeps the full level name.
    Lacquer_AppController::levelName = "09 dots";
    Lacquer_AppController::specialLevel = true;
    EXPECT_EQ(currentLevel(kSkipToNextLvl),
              (Path{"Modes", "Special_Mode", "Gameplay", "Lvl_09", "Skip_To_NextLvl"}));
    EXPECT_EQ(levelSelect(kMatchMode, "01 puppy"),
              (Path{"Modes", "Match_Mode", "LevelSelection", "LevelSelect_01 puppy"}));
    EXPECT_EQ(freeHand(kRestart), (Path{"Modes", "Free_Mode", "Gameplay", "Restart"}));
    EXPECT_EQ(ratePanelInteract("Rated5"), (Path{"RatePanel", "Interact", "Rated5"}));
    // The first argument chooses between the special and the matching wording. The two do not
    // follow one pattern (matching has "Level_09skip", special has "Level09skip"), so each id is
    // compared in full.
    const std::pair<std::string, std::string> ids[] = {
        {skipDesign(false, "09"), "matching_Level_09skip"},
        {skipDesign(true, "09"), "special_Level09skip"},
        {toSelectionDesign(true, "09"), "special_levl_09tolvlSelection"},
        {levelStartDesign(false, "01 puppy"), "matching_lvl_01 puppy"},
        {homeClickDesign(true), "special_levl_home_click"},
        {shareClickDesign(false), "matching_levl_share_click"},
    };
    for (const auto& [id, expected] : ids) EXPECT_EQ(id, expected);
}

struct Variants : AdGlueFixture {
    Variants() { open("Lacquer_03 ScreenSelection"); }
    static std::shared_ptr<Sprite> sprite() {
        return Sprite::create(std::make_shared<Texture2D>(4, 4), {0, 0, 4, 4});
    }
};

// Each row: the saved A/B keys (-1: absent), the button's sprite and the layout shown.
TEST_F(Variants, TheAbKeysChooseTheButtonSpriteAndTheSelectionLayout) {
    struct Row {
        int nextHome, selection;
        bool homeSprite, testLayout;
    };
    // Two separate objects with the same shape; the check below tells them apart by identity, not
    // by their pixels.
    const auto next = sprite(), home = sprite();
    // The last row shows that the test layout needs the value 1 exactly: 2 gives the ordinary
    // layout, just as an absent key does. For the sprite, 0 and an absent key both give the "next"
    // picture.
    for (const Row& row : {Row{-1, -1, false, false}, Row{1, 1, true, true}, Row{0, 2, false, false}}) {
        SCOPED_TRACE(testing::Message() << row.nextHome << "/" << row.selection);
        // Without this a key written by an earlier row would remain, and -1 would no longer mean
        // absent.
        PlayerPrefs::deleteAll();
        if (row.nextHome >= 0) PlayerPrefs::setInt(SavedKeys::kNextHometest, row.nextHome);
        if (row.selection >= 0) PlayerPrefs::setInt(SavedKeys::kSelectionthreeOrfour, row.selection);
        GameObject with = GameObject::create("With"), without = GameObject::create("Without");
        GameObject button = GameObject::create("Button");
        auto* ab = button.addComponent<Lacquer_AbtestImplementation>();
        ab->isbtnImage = true;
        ab->mybtnImage = button.addComponent<Image>();
        ab->myspritenext = next;
        ab->myspritehome = home;
        ab->myabtest = abtestName::selection;
        ab->objectWithtest = with;
        ab->ObjectWithouttest = without;
        engine.step();
        EXPECT_EQ(ab->mybtnImage->sprite, row.homeSprite ? home : next);
        EXPECT_EQ(with.activeSelf(), row.testLayout);
        EXPECT_EQ(without.activeSelf(), !row.testLayout);
        // One pulse lasts a second: the scale grows to 1.1 in the first half and is back at 1.0
        // after the second.
        run(0.5);
        EXPECT_NEAR(button.transform().localScale().x, 1.1f, 0.01f) << "pulsing";
        run(0.5);
        EXPECT_NEAR(button.transform().localScale().x, 1.0f, 0.01f);
        GameObject::destroy(button);
    }
}

TEST_F(Variants, TheStartUpComponentWritesTheFirstRunProgressOnce) {
    // With no keys saved the component sees a first run and writes 1 to each of the three progress
    // keys.
    PlayerPrefs::deleteAll();
    GameObject::create("AdsDefination").addComponent<Lacquer_AdsDefination>();
    engine.step();
    for (std::string_view key : {SavedKeys::kLevelName1, SavedKeys::kLevelName, SavedKeys::kCandy})
        EXPECT_EQ(PlayerPrefs::getInt(key), 1) << key;
    EXPECT_EQ(Application::targetFrameRate(), 60);

    // Values a player could have reached since. A second component must neither reset them to 1
    // nor stay alive beside the first.
    PlayerPrefs::setInt(SavedKeys::kLevelName1, 7);
    PlayerPrefs::setInt(SavedKeys::kLevelName, 7);
    GameObject copy = GameObject::create("Copy");
    copy.addComponent<Lacquer_AdsDefination>();
    // Two frames, so that the copy can start, ask for its own removal and be gone; its handle then
    // tests as false.
    engine.step();
    engine.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kLevelName1), 7) << "saved progress kept";
}

}  // namespace
}  // namespace lq::test
