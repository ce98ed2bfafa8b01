/*
 * Checks the object model through the handles a game uses: what dead handles read, where the
 * references of a copy point, who receives a message, how placement is computed and what the
 * searches find. Every test builds an EngineFixture before it creates objects. Destruction is
 * followed by an engine step before its result is read. Refused calls are checked through the log,
 * so the capture has to exist before the call. The probes write to one shared events() list, which
 * is cleared before the part being measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Probe.h"
#include "platform/resources.h"

namespace lq::test {
namespace {

using Events = std::vector<std::string>;

TEST(References, DestroyedObjectsAndComponentsReadEmpty) {
    EngineFixture f;
    GameObject o = GameObject::create("gone");
    Ref<Probe> ref = o.addComponent<Probe>();
    Transform t = o.transform();
    GameObject::destroy(o);
    // The handles are checked only after this step, by which time the destruction has taken
    // effect.
    f.engine.step();
    EXPECT_FALSE(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(t);
    EXPECT_EQ(o.name(), "");
    o.setActive(true);  // writes to a dead handle do nothing
    t.setPosition({1, 2, 3});
    // The x of 1 written above left no trace: a dead transform reads as the origin.
    EXPECT_EQ(t.position().x, 0);
    // A new object in the freed slot is not the old one.
    GameObject fresh = GameObject::create("fresh");
    // Handle equality has to tell the old occupant of a slot from the new one; comparing slot
    // indices alone would not do.
    EXPECT_FALSE(fresh == o);
    EXPECT_FALSE(o);
}

// Tests run the program several times in one process; a handle a static kept from an
// earlier engine must not name the object that takes its slot in the next one.
TEST(References, HandlesFromAnEarlierEngineReadEmpty) {
    GameObject old;
    Ref<Probe> oldRef;
    {
        // This scope ends the first engine, while the two handles declared outside it live on.
        EngineFixture f;
        old = GameObject::create("earlier");
        oldRef = old.addComponent<Probe>();
    }
    EngineFixture f;
    GameObject fresh = GameObject::create("later");
    Ref<Probe> freshRef = fresh.addComponent<Probe>();
    // The precondition of the whole test: with different slots the handles would differ anyway,
    // and the checks below would prove nothing.
    ASSERT_EQ(fresh.id().index, old.id().index);
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(fresh == old);
    EXPECT_TRUE(freshRef);
    EXPECT_EQ(oldRef.get(), nullptr);
    old.setActive(false);
    // The write through the old handle must not reach the object that now holds its slot.
    EXPECT_TRUE(fresh.activeSelf());
}

TEST(Instantiate, InternalReferencesPointIntoTheCopy) {
    EngineFixture f;
    GameObject outside = GameObject::create("outside");
    GameObject root = GameObject::create("root");
    GameObject child = GameObject::create("child");
    child.transform().setParent(root.transform());
    auto* rootProbe = root.addComponent<Probe>();
    auto* childProbe = child.addComponent<Probe>();
    rootProbe->target = child;            // inside: remapped
    rootProbe->other = childProbe;        // inside: remapped
    childProbe->target = outside;         // outside: kept
    childProbe->numbers = {4, 5};

    // Whether a reference is remapped depends on where its target lies: under `root` it moves to
    // the matching part of the copy, elsewhere it stays.
    GameObject copy = GameObject::instantiate(root);
    auto* copyProbe = copy.getComponent<Probe>();
    GameObject copyChild = copy.transform().child(0).gameObject();
    ASSERT_TRUE(copyChild);
    // Only the top object of a copy gets the suffix; its children keep their names.
    EXPECT_EQ(copy.name(), "root(Clone)");
    EXPECT_EQ(copyChild.name(), "child");
    EXPECT_TRUE(copyProbe->target == copyChild);
    EXPECT_EQ(copyProbe->other.get(), copyChild.getComponent<Probe>());
    EXPECT_TRUE(copyChild.getComponent<Probe>()->target == outside);
    EXPECT_EQ(copyChild.getComponent<Probe>()->numbers, (std::vector<int>{4, 5}));
    EXPECT_NE(copyProbe, rootProbe);
}

TEST(Messages, ReachEveryComponentThatHasTheHandler) {
    EngineFixture f;
    GameObject o = GameObject::create("o");
    o.addComponent<Probe>();
    o.addComponent<Silent>();
    auto* echo = o.addComponent<Echo>();
    echo->setEnabled(false);  // disabled components still receive messages
    events().clear();
    // The result counts the components that handled the message: Probe and Echo do, Silent has no
    // such handler. The events below show that they run in the order in which they were added.
    EXPECT_EQ(o.sendMessage("Ping"), 2);
    EXPECT_EQ(o.sendMessage("Say", std::string("hi")), 1);
    EXPECT_EQ(o.sendMessage("Nobody"), 0);
    EXPECT_EQ(events(), (Events{"o:Ping", "echo:Ping", "o:Say hi"}));

    log::Capture capture;
    // A handler whose argument type does not fit is not run and not counted, and the mismatch is
    // logged.
    EXPECT_EQ(o.sendMessage("Count", std::string("x")), 0);
    EXPECT_TRUE(capture.contains("Probe.Count takes an int, called with a string"));

    o.setActive(false);
    events().clear();
    // Unlike a disabled component, an inactive object receives nothing.
    EXPECT_EQ(o.sendMessage("Ping"), 0);
    EXPECT_TRUE(events().empty());
}

TEST(Transforms, ReparentingKeepsWorldOrLocalPlacement) {
    EngineFixture f;
    GameObject parent = GameObject::create("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalRotation(90);
    parent.transform().setLocalScale({2, 2, 1});
    GameObject a = GameObject::create("a");
    a.transform().setPosition({10, 4, 0});
    // Keeping the world placement means solving for the local one: the offset from the parent is
    // (0, 4), turning it back by 90 degrees gives (4, 0), and dividing by the scale of 2 gives (2,
    // 0).
    a.transform().setParent(parent.transform(), true);
    const Vec3 kept = a.transform().position();
    EXPECT_NEAR(kept.x, 10, 1e-4);
    EXPECT_NEAR(kept.y, 4, 1e-4);
    EXPECT_NEAR(a.transform().localPosition().x, 2, 1e-4);  // 4 up is 2 local units along the turned x
    // The parent is turned by 90, so the local rotation has to make up for it to leave the world
    // rotation at 0.
    EXPECT_NEAR(a.transform().rotation(), 0, 1e-4);

    GameObject b = GameObject::create("b");
    b.transform().setLocalPosition({1, 0, 0});
    // Here the local (1, 0) is kept and the world position follows: scaled to (2, 0), turned to
    // (0, 2), then moved by the parent to (10, 2).
    b.transform().setParent(parent.transform(), false);
    EXPECT_NEAR(b.transform().position().x, 10, 1e-4);
    EXPECT_NEAR(b.transform().position().y, 2, 1e-4);

    EXPECT_EQ(parent.transform().childCount(), 2);
    b.transform().setSiblingIndex(0);
    EXPECT_EQ(parent.transform().child(0).gameObject().name(), "b");
    EXPECT_EQ(a.transform().siblingIndex(), 1);
}

TEST(Transforms, RectAnchorsFollowTheParentRectangle) {
    EngineFixture f;
    GameObject canvas = GameObject::create("canvas");
    canvas.transform().setSizeDelta({720, 1280});
    GameObject panel = GameObject::create("panel");
    panel.transform().setParent(canvas.transform(), false);
    panel.transform().setAnchorMin({0, 0});
    panel.transform().setAnchorMax({1, 0});  // stretched along the bottom edge
    panel.transform().setPivot({0.5f, 0});
    panel.transform().setSizeDelta({-20, 100});
    panel.transform().setAnchoredPosition({0, 10});
    const auto r = panel.transform().rect();
    // The size delta is added to the span between the anchors: 720 - 20 = 700 across, and 0 + 100
    // = 100 upwards, where both anchors are on the same edge.
    EXPECT_FLOAT_EQ(r.width, 700);
    EXPECT_FLOAT_EQ(r.height, 100);
    const Vec3 p = panel.transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, 0);      // centre of the canvas horizontally
    EXPECT_FLOAT_EQ(p.y, -630);   // bottom edge (-640) plus 10
    // The reverse direction: setting the local position has to update the anchored one, -600 -
    // (-640) = 40.
    panel.transform().setLocalPosition({5, -600, 0});
    EXPECT_FLOAT_EQ(panel.transform().anchoredPosition().x, 5);
    EXPECT_FLOAT_EQ(panel.transform().anchoredPosition().y, 40);
}

TEST(Hierarchy, FindAndComponentLookups) {
    EngineFixture f;
    GameObject a = GameObject::create("a");
    GameObject b = GameObject::create("b");
    b.transform().setParent(a.transform());
    b.addComponent<Echo>();
    EXPECT_TRUE(GameObject::find("b") == b);
    EXPECT_TRUE(a.transform().find("b") == b.transform());
    EXPECT_NE(a.getComponentInChildren<Echo>(), nullptr);
    EXPECT_NE(b.getComponentInParent<Echo>(), nullptr);
    EXPECT_EQ(findObjectsOfType<Echo>().size(), 1u);
    b.setActive(false);
    // The searches pass over inactive objects unless asked to include them, as the call with
    // `true` below does.
    EXPECT_FALSE(GameObject::find("b"));
    EXPECT_EQ(a.getComponentInChildren<Echo>(), nullptr);
    EXPECT_NE(a.getComponentInChildren<Echo>(true), nullptr);
    log::Capture capture;
    b.transform().setParent(b.transform());  // a cycle is refused
    // The longer cycle: b is already a child of a. The last check shows that the refusal left the
    // tree as it was.
    a.transform().setParent(b.transform());
    EXPECT_TRUE(capture.contains("cannot become a child of its own descendant"));
    EXPECT_TRUE(b.transform().parent() == a.transform());
}

// Type look-ups are remembered between changes: after each change to the trees they list
// what a fresh walk would, in tree order.
TEST(Hierarchy, TypeLookupsFollowEveryChangeOfTheTrees) {
    EngineFixture f;
    GameObject a = GameObject::create("a"), b = GameObject::create("b"), c = GameObject::create("c");
    a.addComponent<Echo>();
    b.addComponent<Echo>();
    // Joins the owners' names in the order found, so one string comparison checks both the set and
    // its order.
    auto owners = [](bool includeInactive) {
        std::string names;
        for (Echo* e : findObjectsOfType<Echo>(includeInactive)) names += e->gameObject().name();
        return names;
    };
    struct Change {
        const char* name;
        std::function<void()> change;
        const char* active;  // owners of the Echo components found, in order
        const char* all;     // the same with inactive objects
    };
    // The rows build on each other, each starting from the trees the one before left. Once b is
    // moved under c, for example, tree order is a, c, b, and an inactive b is missing from the
    // first list only.
    const Change changes[] = {
        {"none", [] {}, "ab", "ab"},
        {"a component added", [&] { c.addComponent<Echo>(); }, "abc", "abc"},
        {"an object deactivated", [&] { b.setActive(false); }, "ac", "abc"},
        {"its parent activates nothing", [&] { b.transform().setParent(c.transform()); }, "ac", "acb"},
        {"activated again under its parent", [&] { b.setActive(true); }, "acb", "acb"},
        {"the parent deactivated", [&] { c.setActive(false); }, "a", "acb"},
        {"siblings reordered", [&] { c.transform().setSiblingIndex(0); }, "a", "cba"},
        {"a copy instantiated", [&] { GameObject::instantiate(a).setName("d"); }, "ad", "cbad"},
        {"a component destroyed", [&] {
             GameObject::destroy(a.getComponent<Echo>());
             f.engine.step();
         }, "d", "cbd"},
        {"an object destroyed", [&] {
             // b is a child of c by now and goes with it, which takes the full list from "cbd" to
             // "d".
             GameObject::destroy(c);
             f.engine.step();
         }, "d", "d"},
    };
    // Both look-ups run after each row and so fill what is remembered. Had adding a component not
    // discarded that, the second row would still read "ab".
    for (const Change& step : changes) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(owners(false), step.active);
        EXPECT_EQ(owners(true), step.all);
    }
}

}  // namespace
}  // namespace lq::test
