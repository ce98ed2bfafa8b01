#pragma once
// The splash's bar: fills over LoadingTime, then the splash moves on.
//
// Contract
// - Start: "GameDataProduction" with "Splash", "Start".
// - Every frame the fill t grows by frame time / LoadingTime and the bar image's fill is
//   set to t; at the start of the first frame with t >= 1: ShowBanner, "FirsTimeAppOpen" = 1; then,
//   only in scene number 0: with "ABmatchPlayOrDefalut" 1 and the game manager's
//   FirsTimeMatchPlay set, level "01 puppy" (matching) is fade-loaded in the play scene;
//   otherwise the main selection screen (scene 2). Either way "GameDataProduction" with
//   "Splash", "Complete" first. It moves on once.
// - LoadingTime <= 0 moves on at the first frame.
// - Main thread only.
//
// Scene fields: "spleshImageClid" (the bar's Image), "LoadingTime" (seconds).
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

class Lacquer_splesh : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_splesh>& t);
    void start() override;
    void update() override;

    lq::Ref<lq::Image> spleshImageClid;
    float LoadingTime = 2;

private:
    void moveOn();
    float t_ = 0;
    bool done_ = false;
};
