/*
 * Sends finger events through a whole engine and checks which objects hear which pointer events,
 * and in what order. During a step the objects under the pointer come from raycastTargets, and the
 * handlers called on their components append lines such as "Button.down#0" to heard(). frames()
 * empties that list, runs one step per entry and returns the lines. Both heard() and
 * raycastTargets outlive a single test, so SetUp() clears the one and replaces the other, and
 * TearDown() puts the default targets back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/input_summary.h"
#include "platform/component_type.h"
#include "platform/event_system.h"

namespace lq::engine {
namespace {

// One list for all components, so the lines keep their order across objects.
std::vector<std::string>& heard() {
    static std::vector<std::string> all;
    return all;
}

class Listener {
protected:
    // The component is passed in because Listener is not a Component itself and cannot name its
    // object.
    void note(const Component& self, const char* what, const PointerEventData& e) {
        heard().push_back(std::string(self.gameObject().name()) + "." + what + "#" +
                          std::to_string(e.pointerId));
    }
};

// It handles drags as well as presses, so when a drag starts on it, it keeps the press: its "up"
// comes at the real release, just before "endDrag".
class AllEvents : public Component,
                  Listener,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler,
                  public PointerEnterHandler,
                  public PointerExitHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    static void describe(TypeBuilder<AllEvents>&) {}
    void onPointerDown(const PointerEventData& e) override { note(*this, "down", e); }
    void onPointerUp(const PointerEventData& e) override { note(*this, "up", e); }
    void onPointerClick(const PointerEventData& e) override { note(*this, "click", e); }
    void onPointerEnter(const PointerEventData& e) override { note(*this, "enter", e); }
    void onPointerExit(const PointerEventData& e) override { note(*this, "exit", e); }
    void onBeginDrag(const PointerEventData& e) override { note(*this, "beginDrag", e); }
    void onDrag(const PointerEventData& e) override { note(*this, "drag", e); }
    void onEndDrag(const PointerEventData& e) override { note(*this, "endDrag", e); }
};

// A button in a list: pressed and clicked, never dragged.
class Tapper : public Component,
               Listener,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    static void describe(TypeBuilder<Tapper>&) {}
    void onPointerDown(const PointerEventData& e) override { note(*this, "down", e); }
    void onPointerUp(const PointerEventData& e) override { note(*this, "up", e); }
    void onPointerClick(const PointerEventData& e) override { note(*this, "click", e); }
};

// A scrolled list: dragged only.
class Dragger : public Component,
                Listener,
                public BeginDragHandler,
                public DragHandler,
                public EndDragHandler {
public:
    static void describe(TypeBuilder<Dragger>&) {}
    void onBeginDrag(const PointerEventData& e) override {
        note(*this, "beginDrag", e);
        // Kept so that a test can read the event's data after the frames have run.
        last = e;
    }
    void onDrag(const PointerEventData& e) override {
        note(*this, "drag", e);
        last = e;
    }
    void onEndDrag(const PointerEventData& e) override { note(*this, "endDrag", e); }
    // The latest begin or drag event; the end of a drag leaves it as it was.
    PointerEventData last;
};

// An object and its screen rectangle in pixels. The lower edges belong to it and the upper ones do
// not, so (50, 100) is already outside the Button.
struct Box {
    GameObject object;
    float x0, y0, x1, y1;
};

// Screen layout, top-most first: Button (0..100, 0..100); Label on Panel (0..100,
// 200..300), only Panel listening; Item, a Tapper inside List, a Dragger (0..100, 400..600).
class PointerEvents : public testing::Test {
protected:
    void SetUp() override {
        engine_.registry().add<AllEvents>("AllEvents");
        engine_.registry().add<Tapper>("Tapper");
        engine_.registry().add<Dragger>("Dragger");
        installInput(engine_);
        heard().clear();

        GameObject button = GameObject::create("Button");
        button.addComponent<AllEvents>();
        GameObject panel = GameObject::create("Panel");
        panel.addComponent<AllEvents>();
        GameObject label = GameObject::create("Label");
        // Label has no handlers and Panel has no box, so Panel is reached only by way of its
        // child.
        label.transform().setParent(panel.transform());
        list_ = GameObject::create("List");
        dragger_ = list_.addComponent<Dragger>();
        GameObject item = GameObject::create("Item");
        item.addComponent<Tapper>();
        item.transform().setParent(list_.transform());
        // The order decides what is on top. Item and List overlap from y 400 to 450, and with List
        // first a press at (50, 420) would meet the list before the item.
        boxes_ = {{button, 0, 0, 100, 100},
                  {label, 0, 200, 100, 300},
                  {item, 0, 400, 100, 450},
                  {list_, 0, 400, 100, 600}};
        // Destroyed objects are skipped by the test of b.object, but inactive ones are still
        // returned, so it is not this function that keeps them from hearing events.
        raycastTargets = [this](Vec2 p) {
            std::vector<GameObject> hits;
            for (const Box& b : boxes_)
                if (b.object && p.x >= b.x0 && p.x < b.x1 && p.y >= b.y0 && p.y < b.y1)
                    hits.push_back(b.object);
            return hits;
        };
    }
    void TearDown() override {
        // The lambda holds this, so it must not stay in place once the fixture is gone.
        raycastTargets = noRaycastTargets;
    }

    InputQueue& queue() { return InputSystem::current()->queue(); }
    // Steps one frame per entry, each after feeding its events.
    std::vector<std::string> frames(const std::vector<std::function<void(InputQueue&)>>& steps) {
        heard().clear();
        for (const auto& feed : steps) {
            // All that one entry feeds lands in the same frame, as the step comes after it.
            feed(queue());
            engine_.step();
        }
        // Hands the lines over and leaves the list empty for the next call.
        return std::exchange(heard(), {});
    }
    static std::function<void(InputQueue&)> down(int64_t f, Vec2 p) {
        // Finger and point are captured by value, because the function runs after this call has
        // returned.
        return [=](InputQueue& q) { q.fingerDown(f, p); };
    }
    static std::function<void(InputQueue&)> move(int64_t f, Vec2 p) {
        return [=](InputQueue& q) { q.fingerMove(f, p); };
    }
    static std::function<void(InputQueue&)> up(int64_t f, Vec2 p) {
        return [=](InputQueue& q) { q.fingerUp(f, p); };
    }

    Engine engine_;
    std::vector<Box> boxes_;
    GameObject list_;
    Dragger* dragger_ = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(PointerEvents, RoutesPressReleaseClickDragAndHover) {
    // The wobble from (50, 50) to (56, 57) is about 9.2 pixels and stays a click, while the item's
    // 20 pixels from y 420 to 440 start a drag, so the threshold lies between. The frame that
    // starts a drag sends both beginDrag and drag. Item has no drag handler, so the drag goes to
    // List and Item gets its "up" at that moment. It has no enter or exit handler either, so those
    // events are missing from its lines.
    const struct {
        const char* name;
        std::vector<std::function<void(InputQueue&)>> steps;
        Strings expected;
    } cases[] = {
        {"a tap",
         {down(1, {50, 50}), up(1, {50, 50})},
         {"Button.enter#0", "Button.down#0", "Button.up#0", "Button.click#0", "Button.exit#0"}},
        {"released elsewhere: up but no click",
         {down(1, {50, 50}), move(1, {50, 150}), up(1, {50, 150})},
         {"Button.enter#0", "Button.down#0", "Button.exit#0", "Button.beginDrag#0", "Button.drag#0",
          "Button.up#0", "Button.endDrag#0"}},
        {"a wobble under the drag threshold is still a click",
         {down(1, {50, 50}), move(1, {56, 57}), up(1, {56, 57})},
         {"Button.enter#0", "Button.down#0", "Button.up#0", "Button.click#0", "Button.exit#0"}},
        {"an element without handlers passes the events to its parent",
         {down(1, {50, 250}), up(1, {50, 250})},
         {"Panel.enter#0", "Panel.down#0", "Panel.up#0", "Panel.click#0", "Panel.exit#0"}},
        {"tapping an item of the list clicks the item",
         {down(1, {50, 420}), up(1, {50, 420})},
         {"Item.down#0", "Item.up#0", "Item.click#0"}},
        {"dragging an item drags the list; the item is let go at once, unclicked",
         {down(1, {50, 420}), move(1, {50, 440}), move(1, {50, 445}), up(1, {50, 445})},
         {"Item.down#0", "Item.up#0", "List.beginDrag#0", "List.drag#0", "List.drag#0", "List.endDrag#0"}},
        {"nothing under the pointer hears nothing", {down(1, {500, 500}), up(1, {500, 500})}, {}},
        {"two fingers, each its own pointer",
         {down(1, {50, 50}), down(2, {50, 420}), up(2, {50, 420}), up(1, {50, 50})},
         {"Button.enter#0", "Button.down#0", "Item.down#1", "Item.up#1", "Item.click#1", "Button.up#0",
          "Button.click#0", "Button.exit#0"}},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so a touch or press left over from one would show in the
        // next.
        EXPECT_EQ(frames(c.steps), c.expected) << c.name;
        engine_.step();  // the last touch is gone
    }
}

TEST_F(PointerEvents, DragEventsCarryPositionDeltaAndPressPosition) {
    // Finger 4 is reported as pointer 0, since events carry the touch's small id. The first move
    // goes 20 pixels and starts the drag. The second goes from 10,430 to 13,434, hence the delta
    // of 3,4, while the press position stays at 10,410.
    frames({down(4, {10, 410}), move(4, {10, 430}), move(4, {13, 434})});
    EXPECT_EQ(dragger_->last.pointerId, 0);
    EXPECT_EQ(test::showPoint(dragger_->last.position), "13,434");
    EXPECT_EQ(test::showPoint(dragger_->last.delta), "3,4");
    EXPECT_EQ(test::showPoint(dragger_->last.pressPosition), "10,410");
}

TEST_F(PointerEvents, AnInactiveOrDisabledListenerHearsNothing) {
    // The press at (50, 500) is above Item, which ends at 450, so List is the only object hit.
    dragger_->setEnabled(false);
    EXPECT_EQ(frames({down(1, {50, 500}), move(1, {50, 550}), up(1, {50, 550})}), Strings{});
    // Lets the lifted touch go before the second round begins.
    engine_.step();
    dragger_->setEnabled(true);
    // The component is enabled again first, so the inactive object alone accounts for the silence.
    list_.setActive(false);
    EXPECT_EQ(frames({down(1, {50, 500}), move(1, {50, 550}), up(1, {50, 550})}), Strings{});
}

TEST_F(PointerEvents, APressSelectsWhatTookItAndNothingClearsTheSelection) {
    // The press hits Label, but Panel has the handler that takes it, and so Panel is selected.
    frames({down(1, {50, 250}), up(1, {50, 250})});
    EXPECT_EQ(EventSystem::currentSelectedGameObject().name(), "Panel");
    frames({down(1, {500, 500})});
    EXPECT_FALSE(EventSystem::currentSelectedGameObject());
    EventSystem::setSelectedGameObject(list_);
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), list_);
    // The selection does not outlive its object: after the destroy and a step it reads as empty.
    GameObject::destroy(list_);
    engine_.step();
    EXPECT_FALSE(EventSystem::currentSelectedGameObject());
}

TEST_F(PointerEvents, PointerOverAnyElementIsAskedAtTheMousePosition) {
    frames({down(1, {50, 50})});
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());
    // The finger is still down from the call before, so the mouse position follows it. At x 500 it
    // is outside all the boxes.
    frames({move(1, {500, 50})});
    EXPECT_FALSE(EventSystem::isPointerOverGameObject());
    // Label's box counts as an element under the pointer, although Label has no handlers of its
    // own.
    frames({move(1, {50, 250})});
    EXPECT_TRUE(EventSystem::isPointerOverGameObject());
}

}  // namespace
}  // namespace lq::engine
