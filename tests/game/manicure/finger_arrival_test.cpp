// A finger's arrival in the work holder of a level: the arrival object waits for the finger,
// then either brings the clipper (pieces left to cut) or starts the finger's first colour
// surface, and hides itself for the next arrival.
#include <gtest/gtest.h>

#include "ManicureFixture.h"
#include "game/manicure/FingerArrival.h"
#include "game/painting/Lacquer_ColorAppear.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace lq::test {
namespace {

struct FingerArrivalTest : ManicureFixture {
    GameObject holder, clipper, arrival, finger, surface;

    void SetUp() override {
        ManicureFixture::SetUp();
        holder = GameObject::create("Holder");
        clipper = GameObject::create("Clipper");
        clipper.setActive(false);
        arrival = GameObject::create("Arrival");
        arrival.setActive(false);
        auto* a = arrival.addComponent<FingerArrival>();
        a->holder = holder;
        a->clipper = clipper;

        finger = GameObject::create("ring");
        surface = child(finger, "Colour", {0, 0, 3});
        surface.addComponent<SpriteRenderer>()->setEnabled(false);
        surface.addComponent<Lacquer_ColorAppear>()->setEnabled(false);
    }
    ~FingerArrivalTest() override { Lacquer_ColorAppear::ca = {}; }

    void addPieces(bool active) {
        const GameObject pieces = child(finger, "Pieces");
        child(pieces, "piece1").setActive(active);
    }
    bool surfaceOn() const {
        return surface.getComponent<SpriteRenderer>()->enabled() &&
               surface.getComponent<Lacquer_ColorAppear>()->enabled();
    }
};

TEST_F(FingerArrivalTest, WaitsForTheFingerThenActsOnceAndHidesItself) {
    arrival.setActive(true);
    step();
    step();
    EXPECT_TRUE(arrival.activeSelf()) << "no finger in the holder yet";
    EXPECT_FALSE(clipper.activeSelf());

    addPieces(true);
    finger.transform().setParent(holder.transform(), false);
    step();
    EXPECT_TRUE(clipper.activeSelf());
    EXPECT_FALSE(surfaceOn()) << "the cut comes first";
    EXPECT_FALSE(arrival.activeSelf());
}

TEST_F(FingerArrivalTest, AFingerWithNothingToCutStartsPaintingAtOnce) {
    struct Case {
        const char* what;
        bool pieces, piecesActive;
    };
    for (const Case c : {Case{"no pieces", false, false}, Case{"pieces already cut", true, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.pieces) addPieces(c.piecesActive);
        finger.transform().setParent(holder.transform(), false);
        log::Capture quiet;  // the bare test surface has no brush or picture to start with
        arrival.setActive(true);
        step();
        EXPECT_TRUE(surfaceOn());
        EXPECT_FLOAT_EQ(surface.transform().localPosition().z, 0);
        EXPECT_FALSE(clipper.activeSelf());
        EXPECT_FALSE(arrival.activeSelf());
    }
}

}  // namespace
}  // namespace lq::test
