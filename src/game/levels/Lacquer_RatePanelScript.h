#pragma once
// The rating panel: a row of faces; a tap lights the faces up to it, saves "IsRated" = 1,
// hands a high rating (above 3) to the store's review once per run, and closes the panel.
//
// Contract
// - A Lacquer_DialogueBaseClass: it pops in when enabled and out on ClosePanel.
// - At its first start: every highlight hidden, "Extras" sent with "RatePanel", "Displayed".
// - OnEmojiClick(rating): a rating above the number of highlights logs one line and does
//   nothing else. Otherwise highlights 0 .. rating - 1 show, the others hide; above 3,
//   RateBtn(); "Extras" with "RatePanel", "Interact", "Rated<rating>"; "IsRated" = 1; 0.3 s
//   later ClosePanel().
// - RateBtn(): unless isInGameRatingShown, Lacquer_InAppReview::Instance's
//   ShowInGameRating() (nothing without one).
// - Ignored(): "Extras" with "RatePanel", "Ignored"; the panel stays.
// - Main thread only.
//
// Scene fields: those of Lacquer_DialogueBaseClass, "highlightImages" (objects).
// Handlers: those of the base, "OnEmojiClick" (int), "RateBtn", "Ignored".
#include <vector>

#include "game/levels/Lacquer_DialogueBaseClass.h"

class Lacquer_RatePanelScript : public Lacquer_DialogueBaseClass {
public:
    static void describe(lq::TypeBuilder<Lacquer_RatePanelScript>& t);
    void start() override;

    void OnEmojiClick(int rating);
    void RateBtn();
    void Ignored();

    // A store review completed without error in this run.
    static inline bool isInGameRatingShown = false;
    std::vector<lq::GameObject> highlightImages;
};
