/*
 * Checks when trigger contacts are reported, to whom, and what happens when a handler destroys a
 * collider or throws. Each test moves a trigger box, the tool, along x towards a resting piece at
 * the origin and steps the engine once, so contacts appear in events() straight after moveTool().
 * Both boxes are one unit wide, so they touch while the tool's x is between -1 and 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsFixture.h"

namespace lq::test {
namespace {

struct Contacts : PhysicsFixture {
    Contacts() {
        tool = box("tool", {-10, 0, 0});
        tool->setIsTrigger(true);
        tool->gameObject().addComponent<TriggerRecorder>();
        piece = box("piece", {0, 0, 0});
        piece->gameObject().setTag("Player");
        piece->gameObject().addComponent<TriggerRecorder>();
        // One step with the boxes far apart settles the scene, and clearing the list lets each
        // test start from no events.
        f.engine.step();
        events().clear();
    }
    void moveTool(float x) {
        tool->transform().setPosition({x, 0, 0});
        f.engine.step();
    }
    BoxCollider2D* tool;
    BoxCollider2D* piece;
};

TEST_F(Contacts, EnterIsReportedOnceToBothSidesWithTheOthersTag) {
    moveTool(0.5f);
    EXPECT_EQ(events(), (std::vector<std::string>{"tool<-piece(Player)", "piece<-tool(Untagged)"}));
    events().clear();
    moveTool(0.2f);  // still overlapping
    f.engine.step();
    EXPECT_TRUE(events().empty());

    moveTool(5);  // apart, then back: a new contact
    EXPECT_TRUE(events().empty());
    // At x = 1 the tool spans 0.5 to 1.5 and the piece ends at 0.5, so they share just an edge.
    moveTool(1);  // touching edges count
    EXPECT_EQ(events().size(), 2u);
}

TEST_F(Contacts, TwoPlainCollidersMakeNoContact) {
    tool->setIsTrigger(false);
    moveTool(0);
    EXPECT_TRUE(events().empty());
}

TEST_F(Contacts, ContactsBeginAgainAfterAColliderIsReEnabled) {
    moveTool(0);
    events().clear();
    piece->setEnabled(false);
    // The step in between lets the engine see the collider gone, which ends the old contact.
    f.engine.step();
    piece->setEnabled(true);
    f.engine.step();
    EXPECT_EQ(events().size(), 2u);
}

// Cuts the other object off on contact, as a tool cutting a piece loose would.
class Cutter : public Component, public TriggerHandler2D {
public:
    static void describe(TypeBuilder<Cutter>&) {}
    void onTriggerEnter2D(Collider2D& other) override {
        GameObject::destroy(&other);
        // The collider can still be read here because destruction is carried out later, at the end
        // of the frame.
        events().push_back("cut " + std::string(other.gameObject().name()));
    }
};

TEST_F(Contacts, AHandlerMayDestroyTheOtherCollider) {
    f.engine.registry().add<Cutter>("Cutter");
    tool->gameObject().addComponent<Cutter>();
    // At 0.25 the tool spans -0.25 to 0.75 and so reaches both the piece and this box, giving the
    // cutter two contacts in one step.
    box("second", {0.5f, 0, 0});
    // The object handle is taken beforehand because the piece pointer must not be used once its
    // collider is destroyed. Only the component goes; the object itself remains.
    const GameObject pieceObject = piece->gameObject();
    moveTool(0.25f);  // the frame ends with the cut colliders destroyed
    // The cutter runs first on the tool's side; the destroyed pieces hear nothing more.
    EXPECT_EQ(std::count(events().begin(), events().end(), "cut piece"), 1);
    EXPECT_EQ(std::count(events().begin(), events().end(), "cut second"), 1);
    EXPECT_EQ(std::count(events().begin(), events().end(), "piece<-tool(Untagged)"), 0);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), tool);
    EXPECT_FALSE(pieceObject.getComponent<BoxCollider2D>());
}

class Thrower : public Component, public TriggerHandler2D {
public:
    static void describe(TypeBuilder<Thrower>&) {}
    void onTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Contacts, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    f.engine.registry().add<Thrower>("Thrower");
    tool->gameObject().addComponent<Thrower>();
    log::Capture capture;
    moveTool(0);
    EXPECT_TRUE(capture.contains("Thrower.onTriggerEnter2D threw: boom"));
    // The recorders on both sides must still hear the contact after the exception.
    EXPECT_EQ(events(), (std::vector<std::string>{"tool<-piece(Player)", "piece<-tool(Untagged)"}));
}

}  // namespace
}  // namespace lq::test
