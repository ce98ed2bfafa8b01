// The rating panel: faces light up to the one tapped, the answer is saved and reported, a
// high rating hands over to the store review once per run, and the panel pops out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../state/GameFixture.h"
#include "engine/tween/Tweens.h"
#include "game/levels/Lacquer_InAppReview.h"
#include "game/levels/Lacquer_RateManager.h"
#include "game/levels/Lacquer_RatePanelScript.h"
#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "sdk/review/review_stand_in.h"

namespace lq::test {
namespace {

using monetization::MonetizationServices::Analytics;

// A fresh review stand-in whose requests end with `requestError` at once (outside a run its
// clock is the wall clock, which a test's frames do not move).
void useReview(review::ReviewError requestError) {
    // The reset also drops the calls recorded so far, which lets a test call this again between
    // cases and see only the new case's requests.
    review::resetReview();
    review::ReviewBehaviour b;
    b.requestError = requestError;
    b.delay = std::chrono::milliseconds(0);
    review::setReviewBehaviour(b);
}

// The panel is built closed under its manager, with five faces. The tests open it through
// ShowRatePanel and tap by calling OnEmojiClick directly, so they need no touch input.
struct Rating : GameFixture {
    GameObject manager, panel;
    Lacquer_RatePanelScript* rate = nullptr;

    Rating() {
        engine::installTweens(engine);
        open("Lacquer_05 MatchingPlay");
        useReview(review::ReviewError::None);
        Lacquer_RatePanelScript::isInGameRatingShown = false;
        // Cleared before the manager and the panel exist, so that later counts cover just the
        // events these two send.
        Analytics::sent().clear();
        GameObject::create("Review").addComponent<Lacquer_InAppReview>();
        manager = GameObject::create("RateManager");
        panel = GameObject::create("RatePanel");
        panel.transform().setParent(manager.transform());
        panel.setActive(false);
        panel.addComponent<CanvasGroup>();
        rate = panel.addComponent<Lacquer_RatePanelScript>();
        for (int i = 0; i < 5; ++i) {
            GameObject face = GameObject::create("Highlight");
            face.transform().setParent(panel.transform());
            rate->highlightImages.push_back(face);
        }
        manager.addComponent<Lacquer_RateManager>();
    }
    ~Rating() override {
        review::resetReview();
        Lacquer_RatePanelScript::isInGameRatingShown = false;
        Analytics::sent().clear();
    }
    int lit() const {
        int n = 0;
        // activeSelf reads the face's own switch, so the count does not depend on whether the
        // panel around it is open.
        for (GameObject h : rate->highlightImages) n += h.activeSelf();
        return n;
    }
    // Needs at least one sent event, since back() on an empty list is undefined.
    std::vector<std::string> lastEvent() const { return Analytics::sent().back().parameters; }
    void run(float seconds) {
        // Counts on 60 frames a second and drops a part frame: 0.25 s makes 15 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.step();
    }
};

TEST_F(Rating, AFaceLightsUpToItSavesTheAnswerAndClosesThePanel) {
    struct Case {
        int rating;
        bool reviewRequested;
    };
    // The order matters: face 4 sets isInGameRatingShown and the loop never clears it, so face 5
    // must find it set and ask for nothing.
    for (const Case c : {Case{4, true}, Case{3, false}, Case{5, false}}) {
        SCOPED_TRACE(c.rating);
        useReview(review::ReviewError::None);
        // Cleared for each case, so that the 1 expected below comes from this tap and not from the
        // one before.
        PlayerPrefs::setInt(SavedKeys::kIsRated, 0);
        Lacquer_RateManager::instance->ShowRatePanel();
        engine.step();
        ASSERT_TRUE(panel.activeSelf());
        rate->OnEmojiClick(c.rating);
        EXPECT_EQ(lit(), c.rating);
        EXPECT_EQ(lastEvent(), (std::vector<std::string>{"RatePanel", "Interact", "Rated" + std::to_string(c.rating)}));
        EXPECT_EQ(PlayerPrefs::getInt(SavedKeys::kIsRated), 1);
        EXPECT_EQ(!review::recordedReviewCalls().empty(), c.reviewRequested)
            << "a high rating asks once per run: face 5 comes after face 4's review";
        // 15 frames end at 0.25 s, just before the close at 0.3 s; the next 30 reach 0.75 s, which
        // leaves 0.45 s for the pop-out.
        run(0.25f);
        EXPECT_TRUE(panel.activeSelf());
        run(0.5f);
        EXPECT_FALSE(panel.activeSelf()) << "closed 0.3 s after the tap, then popped out";
    }
    EXPECT_TRUE(Lacquer_RatePanelScript::isInGameRatingShown);
}

TEST_F(Rating, AFailedReviewIsSilentAndTheNextHighRatingAsksAgain) {
    useReview(review::ReviewError::NetworkUnavailable);
    log::Capture log_;
    Lacquer_RateManager::instance->ShowRatePanel();
    engine.step();
    rate->OnEmojiClick(5);
    run(0.5f);
    // A failed request must leave the flag unset, or RateBtn below would not ask a second time.
    EXPECT_FALSE(Lacquer_RatePanelScript::isInGameRatingShown);
    EXPECT_FALSE(log_.contains("In app Review Successfull!"));
    rate->RateBtn();
    run(0.5f);
    // One call for each attempt: the failed request was followed by no further review step.
    ASSERT_EQ(review::recordedReviewCalls().size(), 2u);
    EXPECT_EQ(review::recordedReviewCalls()[1].call, "requestReviewFlow");
}

TEST_F(Rating, IgnoringOrAnUnknownFaceChangesNothing) {
    Lacquer_RateManager::instance->ShowRatePanel();
    engine.step();
    EXPECT_EQ(Analytics::sent().size(), 2u) << "the manager's and the panel's first Displayed";
    rate->Ignored();
    EXPECT_EQ(lastEvent(), (std::vector<std::string>{"RatePanel", "Ignored"}));
    log::Capture log_;
    // One past the five faces, the smallest rating too high to have one.
    rate->OnEmojiClick(6);
    EXPECT_TRUE(log_.contains("no face for rating 6"));
    // Well past the 0.3 s after which a valid tap closes the panel, so a close set off by mistake
    // would show.
    run(1);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(lit(), 0);
    // Checks that the key is missing, because a stored 0 would also mean that something had been
    // written.
    EXPECT_FALSE(PlayerPrefs::hasKey(SavedKeys::kIsRated));
}

}  // namespace
}  // namespace lq::test
