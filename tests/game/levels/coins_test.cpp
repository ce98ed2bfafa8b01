// The coin panel's awards and the rewards of the rewarded-video buttons.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/device/DeviceSettings.h"
#include "game/levels/DailyRewardCalendar.h"
#include "game/levels/RewardManager.h"
#include "game/levels/Lacquer_CoinSalePurchase.h"
#include "game/levels/Lacquer_RewardedVideoAdCaller.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

struct Coins : ScreensFixture {
    Lacquer_CoinAdding* panel = nullptr;
    Text* counter = nullptr;

    // The level-end panel as the play scene has it: the panel and its video button on one
    // object, a counter beside the sparkle object.
    void make(const char* sceneName = "Lacquer_05 MatchingPlay") {
        open(sceneName);
        GameObject row = GameObject::create("Counter");
        GameObject amount = GameObject::create("Amount");
        amount.transform().setParent(row.transform());
        counter = amount.addComponent<Text>();
        GameObject sparkle = GameObject::create("Sparkle");
        sparkle.transform().setParent(row.transform());
        GameObject coin = GameObject::create("Coin");
        coin.setActive(false);
        GameObject video = GameObject::create("DoubleCoins");
        panel = video.addComponent<Lacquer_CoinAdding>();
        panel->levelComplete = true;
        panel->particals = sparkle;
        panel->coin = coin;
        panel->coin1 = coin;
        video.addComponent<Lacquer_RewardedVideoAdCaller>()->HomeDialog = true;
        engine.step();
    }
    static void saved(int level, int level1, int candy, int coins) {
        PlayerPrefs::setInt(SavedKeys::kLevelName, level);
        PlayerPrefs::setInt(SavedKeys::kLevelName1, level1);
        PlayerPrefs::setInt(SavedKeys::kCandy, candy);
        PlayerPrefs::setInt(SavedKeys::kTotalCoin, coins);
    }
    static std::string keys() {
        return std::to_string(PlayerPrefs::getInt(SavedKeys::kLevelName)) + " " +
               std::to_string(PlayerPrefs::getInt(SavedKeys::kLevelName1)) + " " +
               std::to_string(PlayerPrefs::getInt(SavedKeys::kCandy)) + " " +
               std::to_string(PlayerPrefs::getInt(SavedKeys::kTotalCoin));
    }
};

// The level end pays 150, or 300 after the video, and goes on: the next matching level, or
// back to the special selection (a special level never moves the matching keys or "candy").
TEST_F(Coins, TheLevelEndPaysAndMovesOn) {
    const struct {
        bool special, video;
        const char* level;
        const char* keysAfter;
        const char* next;
        const char* scene;
    } cases[] = {
        {false, false, "05 colorfullseven", "6 6 3 250", "06 clouds", "Lacquer_05 MatchingPlay"},
        {false, true, "05 colorfullseven", "6 6 3 400", "06 clouds", "Lacquer_05 MatchingPlay"},
        {true, false, "03 candytwo", "5 5 3 250", "03 candytwo", "Lacquer_04 SpecialDesign"},
        {true, true, "03 candytwo", "5 5 3 400", "03 candytwo", "Lacquer_04 SpecialDesign"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.video ? " with the video" : " plain"));
        freshLaunch();
        saved(5, 5, 3, 100);
        Lacquer_AppController::levelName = c.level;
        Lacquer_AppController::specialLevel = c.special;
        make();
        if (c.video) panel->gameObject().getComponent<Lacquer_RewardedVideoAdCaller>()->VideoWatches();
        else panel->NoThanks();
        EXPECT_EQ(keys(), c.keysAfter) << "paid and advanced at once";
        run(0.5);
        EXPECT_NE(counter->text, "100") << "the counter counts up";
        run(c.video ? 4.0 : 2.5);
        EXPECT_EQ(counter->text, c.video ? "400" : "250");
        run(1.5);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(Lacquer_AppController::levelName, c.next);
        EXPECT_FALSE(Lacquer_AppController::specialLevel);
    }
}

// Coins are paid once: a video reward after "No thanks" pays nothing more, and leaving the
// scene in the middle of the counting has paid the whole award.
TEST_F(Coins, AnAwardIsPaidExactlyOnce) {
    saved(5, 5, 3, 100);
    make();
    panel->NoThanks();
    log::Capture log;
    panel->gameObject().getComponent<Lacquer_RewardedVideoAdCaller>()->VideoWatches();
    EXPECT_TRUE(log.contains("an award is being paid; 300 more refused"));
    run(0.3);
    open("Lacquer_04 ScreenSelection 1");  // gone in the middle of the counting
    EXPECT_EQ(keys(), "6 6 3 250");
    EXPECT_FALSE(Lacquer_CoinAdding::awarding);
}

TEST_F(Coins, TheDailyRewardPays140ThenReturnsToTheMainSelection) {
    saved(1, 1, 1, 10);
    make("Lacquer_03 ScreenSelection");
    panel->levelComplete = false;
    panel->DailyReward = true;
    panel->StartDailyReward();
    EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), 150);
    run(2.2);
    EXPECT_EQ(counter->text, "150");
    run(2.5);
    EXPECT_EQ(scene(), "Lacquer_03 ScreenSelection");
    EXPECT_EQ(keys(), "1 1 1 150");
}

// The calendar's panel shows only while today's prize waits; its claim stores the day and pays
// 140 whole at once, a second tap pays nothing, and the main selection opens after the count.
TEST_F(Coins, TheDailyCalendarPaysItsPrizeOnceADay) {
    constexpr int kToday = 20820;
    engine::deviceSettings().clockSeconds = int64_t{kToday} * 86400 + 3600;
    const struct {
        const char* what;
        int lastDay;  // negative: never stored
        bool shown;
    } cases[] = {{"claimed yesterday", kToday - 1, true}, {"claimed today", kToday, false},
                 {"first seen today", -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshLaunch();
        PlayerPrefs::deleteAll();
        saved(1, 1, 1, 10);
        if (c.lastDay >= 0) PlayerPrefs::setInt("DailyRewardDay", c.lastDay);
        make("Lacquer_03 ScreenSelection");
        GameObject::create("RewardManager").addComponent<RewardManager>();
        panel->levelComplete = false;
        panel->DailyReward = true;
        auto* calendar = panel->gameObject().addComponent<DailyRewardCalendar>();
        calendar->claimButton = GameObject::create("Claim");
        calendar->coins = Ref<Lacquer_CoinAdding>(panel);
        for (int day = 1; day <= 7; ++day) {
            GameObject tile = GameObject::create("Day");
            for (const char* part : {"Tick", "Today", "Amount"}) {
                GameObject p = GameObject::create(part);
                p.transform().setParent(tile.transform());
            }
            tile.transform().child(2).gameObject().addComponent<Text>();
            calendar->days.push_back(tile);
        }
        engine.step();
        EXPECT_EQ(panel->gameObject().activeSelf(), c.shown);
        if (!c.shown) continue;
        const Transform first = calendar->days[0].transform();
        EXPECT_TRUE(first.child(1).gameObject().activeSelf()) << "today's frame";
        EXPECT_EQ(calendar->days[6].transform().child(2).gameObject().getComponent<Text>()->text, "140");
        log::Capture log;
        calendar->Claim();
        calendar->Claim();
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), 150) << "paid whole, once";
        EXPECT_EQ(PlayerPrefs::getInt("DailyRewardDay"), kToday);
        EXPECT_TRUE(log.contains("Getting Daily Rewarde Coins././././././ : 140"));
        EXPECT_TRUE(log.contains("today's prize is taken"));
        EXPECT_TRUE(first.child(0).gameObject().activeSelf()) << "the tick";
        EXPECT_FALSE(calendar->claimButton.activeSelf());
        run(4.5);
        EXPECT_EQ(scene(), "Lacquer_03 ScreenSelection");
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), 150);
    }
    engine::resetDevice();
}

// The sale panel of a locked palette item: too few coins spend nothing and leave it locked;
// enough opens the item, takes the price and closes the panel. A dialog while shown.
TEST_F(Coins, APaletteItemIsSoldOnlyForItsWholePrice) {
    const struct {
        int balance;
        int after;
        bool opened;
    } cases[] = {{99, 99, false}, {100, 0, true}, {250, 150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        freshLaunch();
        saved(1, 1, 1, c.balance);
        open("Lacquer_06 FreeHand");
        GameObject item = GameObject::create("Rose");
        GameObject lock = GameObject::create("Lock");
        lock.transform().setParent(item.transform());
        GameObject shown = GameObject::create("Balance");
        GameObject panelObject = GameObject::create("Sale");
        auto* sale = panelObject.addComponent<Lacquer_CoinSalePurchase>();
        sale->myCoinValue = 100;
        sale->path = "Lacquer/FreeHand/Colors/";
        sale->ObjectName = "Rose";
        sale->RequestingObject = item;
        sale->coinMinus = shown.addComponent<Text>();
        EXPECT_TRUE(Lacquer_AppController::IsDialog);
        sale->BuyItem();
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), c.after);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::itemKey("Lacquer/FreeHand/Colors/", "Rose")), c.opened ? 1 : 0);
        EXPECT_EQ(lock.activeSelf(), !c.opened);
        EXPECT_EQ(panelObject.activeSelf(), !c.opened);
        EXPECT_EQ(Lacquer_AppController::IsDialog, !c.opened);
        EXPECT_EQ(sale->coinMinus->text, c.opened ? std::to_string(c.after) : "");
    }
}

// Skipping a level by video: the newest level moves the progress on; an older one plays the
// next entry; the last level of a table is played again.
TEST_F(Coins, SkippingALevelGoesToTheNextOne) {
    const struct {
        bool special;
        const char* level;
        int level1, candy;
        const char* keysAfter;
        const char* next;
    } cases[] = {
        {false, "05 colorfullseven", 5, 1, "6 6 1 0", "06 clouds"},
        {false, "05 colorfullseven", 8, 1, "8 8 1 0", "06 clouds"},
        {false, "34 glitterfour", 34, 1, "34 34 1 0", "34 glitterfour"},
        {true, "03 candytwo", 8, 3, "8 8 4 0", "04 candyone"},
        {true, "03 candytwo", 8, 9, "8 8 9 0", "04 candyone"},
        {true, "27 unicorntwo", 8, 27, "8 8 27 0", "27 unicorntwo"},
        {false, "xx bogus", 8, 1, "8 8 1 0", ""},  // not in the table: entry 0, the play scene's fallback
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        freshLaunch();
        saved(c.level1, c.level1, c.candy, 0);
        Lacquer_AppController::levelName = c.level;
        Lacquer_AppController::specialLevel = c.special;
        open("Lacquer_05 MatchingPlay");
        GameObject skip = GameObject::create("Skip");
        skip.addComponent<Lacquer_RewardedVideoAdCaller>()->skip = true;
        skip.getComponent<Lacquer_RewardedVideoAdCaller>()->VideoWatches();
        EXPECT_EQ(keys(), c.keysAfter);
        EXPECT_EQ(Lacquer_AppController::levelName, c.next);
        GameObject marker = GameObject::find("Marker");
        engine.step();
        EXPECT_FALSE(marker) << "the play scene loads again at once";
    }
}

}  // namespace
}  // namespace lq::test
