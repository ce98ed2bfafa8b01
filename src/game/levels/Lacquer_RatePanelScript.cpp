/*
 * Takes a rating from a row of faces, records it and closes the panel. OnEmojiClick drives the
 * flow: it lights the faces, asks for a review through RateBtn on a high rating, then reports,
 * saves the rated mark and queues the closing.
 */
#include "game/levels/Lacquer_RatePanelScript.h"

#include <string>

#include "game/adglue/GameplayEvents.h"
#include "game/levels/Lacquer_InAppReview.h"
#include "game/state/SavedKeys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace {

constexpr int kHighestWithoutReview = 3;
constexpr float kCloseAfter = 0.3f;

}  // namespace

void Lacquer_RatePanelScript::describe(lq::TypeBuilder<Lacquer_RatePanelScript>& t) {
    t.base<Lacquer_DialogueBaseClass>()
        .field("highlightImages", &Lacquer_RatePanelScript::highlightImages)
        .handler("OnEmojiClick", &Lacquer_RatePanelScript::OnEmojiClick)
        .handler("RateBtn", &Lacquer_RatePanelScript::RateBtn)
        .handler("Ignored", &Lacquer_RatePanelScript::Ignored);
}

void Lacquer_RatePanelScript::start() {
    for (lq::GameObject highlight : highlightImages) highlight.setActive(false);
    GameplayEvents::sendExtras(GameplayEvents::ratePanel("Displayed"));
}

void Lacquer_RatePanelScript::OnEmojiClick(int rating) {
    // Ratings count from 1. One without a face stops here, so nothing is reported or saved and no
    // closing is queued.
    if (rating < 1 || rating > static_cast<int>(highlightImages.size())) {
        lq::log::error("Lacquer_RatePanelScript: no face for rating " + std::to_string(rating));
        return;
    }
    // Lights each face up to the chosen one: rating 3 of 5 lights indexes 0 to 2 and darkens 3 and
    // 4.
    for (int i = 0; i < static_cast<int>(highlightImages.size()); ++i) highlightImages[i].setActive(i < rating);
    if (rating > kHighestWithoutReview) RateBtn();
    GameplayEvents::sendExtras(GameplayEvents::ratePanelInteract("Rated" + std::to_string(rating)));
    lq::PlayerPrefs::setInt(SavedKeys::kIsRated, 1);
    invoke("ClosePanel", kCloseAfter);
}

void Lacquer_RatePanelScript::RateBtn() {
    if (isInGameRatingShown) return;
    // Without a review component the request is dropped, and OnEmojiClick still goes on to report
    // and save.
    if (Lacquer_InAppReview* review = Lacquer_InAppReview::Instance.get()) review->ShowInGameRating();
}

void Lacquer_RatePanelScript::Ignored() { GameplayEvents::sendExtras(GameplayEvents::ratePanel("Ignored")); }
