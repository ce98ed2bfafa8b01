#pragma once
// Starts a finger's work when it arrives in the work holder of a level: a finger with nail
// pieces left to cut gets the clipper, any other starts painting its first colour layer
// at once. It sits on the object the hand shows on every arrival (the hand's `share`).
//
// Contract
// - Once enabled, it waits until the holder holds a finger (the hand shows this object just
//   before it moves the finger in), then acts once and deactivates its own object, so that
//   the next arrival enables it again.
// - A finger "has pieces to cut" when it has a child named "Pieces" with an active child;
//   then `clipper` is activated. Otherwise the finger's first colour surface starts as at the
//   end of a cut (manicure::startColourSurface).
// - Main thread only.
//
// Scene fields: "holder", "clipper", "indicator" (objects).
#include "platform/component_type.h"
#include "platform/scene.h"

class FingerArrival : public lq::Component {
public:
    static void describe(lq::TypeBuilder<FingerArrival>& t);
    void update() override;

    lq::GameObject holder, clipper, indicator;

private:
    static bool hasPiecesToCut(lq::Transform finger);
};
