// The level cards of the selection screens over saved progress, what a tap on them does,
// buying a special design, and the paged scroller.
#include <gtest/gtest.h>

#include <vector>

#include "ScreensFixture.h"
#include "game/levels/Lacquer_QuizAnalytics.h"
#include "game/levels/Lacquer_ScrollSnapRect.h"
#include "game/state/SavedKeys.h"
#include "platform/button.h"
#include "platform/prefs.h"
#include "platform/scroll_rect.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace lq::test {
namespace {

using State = Lacquer_CasualSelect::State;

GameObject childOf(GameObject parent, const char* name, bool active = true) {
    GameObject o = GameObject::create(name);
    o.transform().setParent(parent.transform());
    o.setActive(active);
    return o;
}

struct LevelCards : ScreensFixture {
    GameObject container;
    std::vector<Lacquer_CasualSelect*> cards;

    // `count` cards under one container, their parts in the screen's order; they start on the
    // next frame.
    void make(int count, bool special) {
        open(special ? "Lacquer_04 SpecialDesign" : "Lacquer_04 ScreenSelection 1");
        container = GameObject::create("Page");
        container.addComponent<Lacquer_CasualSelect>()->parent = true;
        cards.clear();
        for (int n = 1; n <= count; ++n) {
            GameObject card = childOf(container, "Level");
            GameObject locked = childOf(card, "Locked", false);
            childOf(card, "Video", false).addComponent<Image>();
            childOf(card, "Thumbnail").addComponent<Image>();
            childOf(card, "Pointer", false);
            childOf(card, "LockBadge", false);
            auto* c = card.addComponent<Lacquer_CasualSelect>();
            c->levelCall = special ? Lacquer_QuizAnalytics::specialName(n) : Lacquer_QuizAnalytics::matchingName(n);
            c->isSpecial = special;
            c->hand = !special;
            c->g = locked;
            cards.push_back(c);
        }
        engine.step();
    }
    GameObject part(int level, int index) const { return cards[level - 1]->transform().child(index).gameObject(); }
};

// What each card shows: open, current (pulsing, with the pointer), the video unlock or locked
// (thumbnail at 0.4), over progress values at the table's edges.
TEST_F(LevelCards, EachCardShowsItsStateFromTheSavedProgress) {
    const struct {
        bool special;
        int progress;
        int level;
        State state;
        bool pointer, pulse, video, lockBadge;
    } cases[] = {
        {false, 1, 1, State::Current, true, true, false, false},
        {false, 1, 2, State::VideoUnlock, false, false, true, false},
        {false, 1, 5, State::Locked, false, false, false, true},
        {false, 26, 27, State::VideoUnlock, false, false, true, false},
        {false, 27, 28, State::Locked, false, false, false, true},  // no badge past 26
        {false, 34, 34, State::Current, false, true, false, false},  // no pointer on the last
        {false, 34, 1, State::Open, false, false, false, false},
        {true, 3, 3, State::Current, false, true, false, false},
        {true, 3, 4, State::VideoUnlock, false, false, true, false},
        {true, 27, 27, State::Current, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.special ? "special " : "matching ") + std::to_string(c.progress) + " level " +
                     std::to_string(c.level));
        freshLaunch();
        PlayerPrefs::setInt(c.special ? SavedKeys::kCandy : SavedKeys::kLevelName1, c.progress);
        make(c.special ? 27 : 34, c.special);
        const Lacquer_CasualSelect* card = cards[c.level - 1];
        EXPECT_EQ(card->childNumber, c.level);
        EXPECT_EQ(card->state(), c.state);
        EXPECT_EQ(part(c.level, 3).activeSelf(), c.pointer);
        EXPECT_EQ(Tween::isTweening(card->gameObject()), c.pulse);
        EXPECT_EQ(part(c.level, 1).activeSelf(), c.video);
        EXPECT_EQ(part(c.level, 4).activeSelf(), c.lockBadge);
        EXPECT_FLOAT_EQ(part(c.level, 2).getComponent<Image>()->color.a, c.progress < c.level ? 0.4f : 1.0f);
    }
}

// Taps: an open level starts (once, however often it is tapped); the first locked one asks
// for its video; a later locked one shows its locked panel.
TEST_F(LevelCards, ATapStartsOpensByVideoOrShowsTheLockedPanel) {
    PlayerPrefs::setInt(SavedKeys::kLevelName1, 1);
    make(34, false);
    cards[4]->LevelClick();
    EXPECT_TRUE(part(5, 0).activeSelf());
    EXPECT_TRUE(monetization::AdsManager::rewardedRequests().empty());

    cards[1]->LevelClick();
    ASSERT_EQ(monetization::AdsManager::rewardedRequests().size(), 1u);
    EXPECT_EQ(monetization::AdsManager::rewardedRequests()[0].placementName, "matching_lvl_reward02 gradienttwo");
    EXPECT_EQ(Lacquer_GameManager::Instance->nextMatchThisLevel, 2);

    cards[0]->LevelClick();
    cards[0]->LevelClick();
    EXPECT_EQ(Lacquer_AppController::levelName, "01 puppy");
    EXPECT_EQ(events(), "Modes,Match_Mode,LevelSelection,LevelSelect_01 puppy");
    run(1.1);
    EXPECT_EQ(scene(), "Lacquer_05 MatchingPlay");
}

// Buying the next special design: refused below its price, nothing once all are open.
TEST_F(LevelCards, BuyingADesignNeedsItsPriceAndAClosedDesign) {
    const struct {
        int coins, candy;
        int coinsAfter, candyAfter;
        bool notEnough, bought;
    } cases[] = {
        {1999, 3, 1999, 3, true, false},
        {2000, 3, 0, 4, false, true},
        {5000, 27, 5000, 27, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        freshLaunch();
        PlayerPrefs::setInt(SavedKeys::kTotalCoin, c.coins);
        PlayerPrefs::setInt(SavedKeys::kCandy, c.candy);
        make(27, true);
        GameObject bought = childOf(cards[9]->gameObject(), "Bought", false);  // the fourth part
        bought.transform().setSiblingIndex(3);
        cards[9]->SpecialLevelClick("candy");  // locked: its panel shows
        GameObject poor = GameObject::create("NotEnough");
        poor.setActive(false);
        auto* page = container.getComponent<Lacquer_CasualSelect>();
        page->BuyDesign(poor);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kTotalCoin), c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kCandy), c.candyAfter);
        EXPECT_EQ(poor.activeSelf(), c.notEnough);
        EXPECT_EQ(bought.activeSelf(), c.bought);
    }
}

struct Pager : ScreensFixture {
    Lacquer_ScrollSnapRect* pager = nullptr;
    GameObject next;

    // Three pages on a 720 x 900 view, with a next button.
    void SetUp() override {
        open("Lacquer_04 ScreenSelection 1");
        GameObject canvas = GameObject::create("Canvas");
        canvas.addComponent<Canvas>();
        GameObject view = childOf(canvas, "View");
        view.transform().setSizeDelta({720, 900});
        view.addComponent<Image>();
        GameObject content = childOf(view, "Content");
        content.transform().setSizeDelta({720, 900});
        for (int i = 0; i < 3; ++i) childOf(content, "Page").transform().setSizeDelta({720, 900});
        auto* scroll = view.addComponent<ScrollRect>();
        scroll->content = content.transform();
        scroll->vertical = false;
        next = childOf(canvas, "Next");
        next.addComponent<Image>();
        next.addComponent<Button>();
        pager = view.addComponent<Lacquer_ScrollSnapRect>();
        pager->nextButton = next;
        engine.step();
    }
    // A drag of `dx` pixels over `seconds`, then the glide.
    void drag(float dx, double seconds) {
        const int moves = std::max(2, static_cast<int>(seconds * 60));
        input().fingerDown(0, {400, 640});
        engine.step();
        for (int i = 1; i <= moves; ++i) {
            input().fingerMove(0, {400 + dx * static_cast<float>(i) / static_cast<float>(moves), 640});
            engine.step();
        }
        input().fingerUp(0, {400 + dx, 640});
        engine.run(2);
    }
};

TEST_F(Pager, PagesSitSideBySideAndAFlickTurnsOne) {
    ASSERT_EQ(pager->pageCount(), 3);
    const std::vector<Vec2>& at = pager->pagePositions();
    ASSERT_EQ(at.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(at[i].x, 720.0f - 720.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(at[i].y, 0) << i;
    }
    EXPECT_EQ(pager->fastSwipeThresholdMaxLimit(), 720);
    const struct {
        float dx;
        double seconds;
        int page;
    } cases[] = {
        {-150, 0.2, 1},  // a flick to the left: the next page
        {150, 0.2, 0},   // and back
        {-150, 0.5, 0},  // too slow: the nearest page, the same one
        {-800, 0.2, 1},  // farther than a page is no flick: the nearest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " in " + std::to_string(c.seconds));
        drag(c.dx, c.seconds);
        EXPECT_EQ(pager->currentPage(), c.page);
    }
}

TEST_F(Pager, TheNextButtonStopsAtTheLastPage) {
    for (int i = 0; i < 4; ++i) pager->NextScreen();
    engine.run(2);
    EXPECT_EQ(pager->currentPage(), 2);
    EXPECT_FALSE(next.getComponent<Button>()->interactable);
    EXPECT_EQ(pager->GetNearestPage(), 2);
}

}  // namespace
}  // namespace lq::test
