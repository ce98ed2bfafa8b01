#include "game/levels/Lacquer_InAppReview.h"

#include "game/levels/Lacquer_RatePanelScript.h"
#include "platform/log.h"
#include "platform/sdk/review.h"

void Lacquer_InAppReview::describe(lq::TypeBuilder<Lacquer_InAppReview>& t) {
    t.handler("ShowInGameRating", &Lacquer_InAppReview::ShowInGameRating);
}

void Lacquer_InAppReview::awake() { Instance = this; }

void Lacquer_InAppReview::ShowInGameRating() { startRoutine(review()); }

lq::Routine Lacquer_InAppReview::review() {
    lq::review::ReviewManager manager;
    // The waits capture plain pointers: the operations live in this frame, and gcc 12 mishandles
    // a co_await operand whose lambda owns a shared_ptr.
    const auto request = manager.requestReviewFlow();
    co_await lq::WaitUntil{[op = request.get()] { return op->isDone(); }};
    if (request->error() != lq::review::ReviewError::None) co_return;
    const auto launch = manager.launchReviewFlow(request->result());
    co_await lq::WaitUntil{[op = launch.get()] { return op->isDone(); }};
    if (launch->error() != lq::review::ReviewError::None) co_return;
    lq::log::info("In app Review Successfull!");
    Lacquer_RatePanelScript::isInGameRatingShown = true;
}
