#pragma once
// The store's in-app review: ShowInGameRating asks the review service for its flow and, when
// the request succeeds, launches it.
//
// Contract
// - At creation (awake) the component becomes Instance (the last one created).
// - ShowInGameRating runs as a routine of the component: request, wait until done; an error
//   ends it silently; else launch with the info obtained, wait until done; without an error
//   "In app Review Successfull!" is logged and Lacquer_RatePanelScript::isInGameRatingShown
//   is set. Whether the player rated is not known. Deactivating the object ends the wait.
// - Main thread only. Scene fields: none. Handlers: "ShowInGameRating".
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/routine.h"

class Lacquer_InAppReview : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_InAppReview>& t);
    void awake() override;
    void ShowInGameRating();

    static inline lq::Ref<Lacquer_InAppReview> Instance;

private:
    lq::Routine review();
};
