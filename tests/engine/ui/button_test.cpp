/*
 * Carries button and event-trigger calls from scene JSON through a real touch to the handlers they
 * name, then compares what was heard with what was expected. scene() wraps a list of calls in a
 * receiver and a button, load() builds them under the canvas, and a tap travels through the input
 * queue until Recorder's handlers or lambda listeners append a line to the list behind heard().
 * That list outlives a test, so the fixture empties it on construction and the tests that tap in a
 * loop empty it again for each case. Component types have to be registered before a scene that
 * names them is built.
 */
#include "platform/button.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "platform/audio.h"
#include "platform/log.h"

namespace lq::test {
namespace {

std::vector<std::string>& heard() {
    static std::vector<std::string> all;
    return all;
}

// Handlers of every argument kind, each noting what it got.
class Recorder : public Component {
public:
    static void describe(TypeBuilder<Recorder>& t) {
        // These names, not the C++ ones, are what "method" in a call is matched against. The
        // parameter type decides which argument fits: Count takes an int, so a call giving it a
        // string runs nothing.
        t.handler("Plain", &Recorder::plain)
            .handler("Named", &Recorder::named)
            .handler("Count", &Recorder::count)
            .handler("Scale", &Recorder::scale)
            .handler("Toggle", &Recorder::toggle)
            .handler("Pick", &Recorder::pick)
            .handler("Sound", &Recorder::sound);
    }
    void plain() { heard().push_back("Plain()"); }
    void named(const std::string& s) { heard().push_back("Named(" + s + ")"); }
    void count(int n) { heard().push_back("Count(" + std::to_string(n) + ")"); }
    // std::to_string prints six decimals, so 0.5 is noted as "Scale(0.500000)".
    void scale(float x) { heard().push_back("Scale(" + std::to_string(x) + ")"); }
    void toggle(bool b) { heard().push_back(std::string("Toggle(") + (b ? "true" : "false") + ")"); }
    // An empty object has an empty name here, so a null argument is noted as "Pick()".
    void pick(GameObject o) { heard().push_back("Pick(" + std::string(o.name()) + ")"); }
    void sound(std::shared_ptr<AudioClip> clip) {
        heard().push_back("Sound(" + (clip ? std::to_string(clip->samples()) + " samples" : "none") + ")");
    }
};

const nlohmann::json kRect = {{"anchorMin", {0, 0}},
                              {"anchorMax", {0, 0}},
                              {"pivot", {0, 0}},
                              {"size", {40, 40}},
                              {"anchoredPosition", {0, 0}}};

// A receiver and a button "Play" over (0..40, 0..40) whose onClick is `calls`.
nlohmann::json scene(const nlohmann::json& calls) {
    // Brace depth matters: a list of string-keyed pairs becomes an object, and one more pair of
    // braces makes an array of it. The ids "r" and "b" are what a {"ref": ...} in a call resolves
    // to. The Image is what lets the button receive touches.
    return nlohmann::json::array(
        {{{"name", "Receiver"}, {"id", "r"}, {"components", {{{"type", "Recorder"}}}}},
         {{"name", "Play"},
          {"id", "b"},
          {"rect", kRect},
          {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"fields", {{"onClick", calls}}}}}}}});
}

struct Buttons : ::testing::Test {
    Buttons() {
        // Runs after both members are constructed, so the engine's registry exists, and before a
        // test body can load a scene that names Recorder.
        f.draw.engine.registry().add<Recorder>("Recorder");
        heard().clear();
    }
    // A failed load is noted but does not end the test, since gtest's ASSERT_ macros cannot be
    // used in a function that returns a value. The button is looked up by name, so a test that
    // loads repeatedly must destroy the previous "Play" first.
    Button* load(const nlohmann::json& calls) {
        const std::string error = f.build(scene(calls));
        EXPECT_EQ(error, "");
        return GameObject::find("Play").getComponent<Button>();
    }
    static nlohmann::json call(const char* method, const char* key = nullptr,
                               nlohmann::json value = nullptr) {
        nlohmann::json c = {{"target", {{"ref", "r"}}}, {"method", method}};
        // A key with the default value writes an explicit null, such as {"object": null}, which
        // differs from a call carrying no argument at all.
        if (key) c[key] = value;
        return c;
    }
    static nlohmann::json one(nlohmann::json item) { return nlohmann::json::array({std::move(item)}); }
    UiFixture f;
    log::Capture log;
};

TEST_F(Buttons, TapRunsTheBoundCallWithEachArgumentKind) {
    const struct {
        nlohmann::json call;
        const char* heard;
    } cases[] = {
        {call("Plain"), "Plain()"},
        {call("Named", "string", "thumb"), "Named(thumb)"},
        {call("Count", "int", 3), "Count(3)"},
        {call("Scale", "float", 0.5), "Scale(0.500000)"},
        {call("Toggle", "bool", true), "Toggle(true)"},
        {call("Pick", "object", {{"ref", "b"}}), "Pick(Play)"},
        {call("Pick", "object", nullptr), "Pick()"},
        {call("Sound", "audio", "Test/Click"), "Sound(64 samples)"},
        {call("Sound", "audio", nullptr), "Sound(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.dump());
        // One fixture serves the whole loop, so the notes of the previous case would otherwise
        // count towards this one.
        heard().clear();
        load(one(c.call));
        f.tap({20, 20});
        EXPECT_EQ(heard(), std::vector<std::string>{c.heard});
        // The next case builds the same names again, and find() must not come across this pair.
        // The frame lets the engine step once between the two scenes.
        GameObject::destroy(GameObject::find("Play"));
        GameObject::destroy(GameObject::find("Receiver"));
        f.frames();
    }
}

TEST_F(Buttons, CallsRunInOrderOnEveryComponentDeclaringTheHandlerEvenOnInactiveTargets) {
    load(nlohmann::json::array({call("Count", "int", 1), call("Count", "int", 2)}));
    GameObject receiver = GameObject::find("Receiver");
    // The receiver now has two Recorders, one disabled, on an inactive object. Both still answer,
    // and "Count(1)" twice before "Count(2)" shows that each call reaches all the components
    // before the next call starts.
    receiver.addComponent<Recorder>()->setEnabled(false);
    receiver.setActive(false);
    f.tap({20, 20});
    EXPECT_EQ(heard(), (std::vector<std::string>{"Count(1)", "Count(1)", "Count(2)", "Count(2)"}));
}

TEST_F(Buttons, BadCallsLogOneLineAndRunNothing) {
    // These calls are well formed, so load() succeeds and the mismatch only shows when the tap
    // tries to run them: a wrong argument type, an unknown handler, no target.
    const struct {
        nlohmann::json call;
        const char* line;
    } cases[] = {
        {call("Count", "string", "x"), "Recorder.Count takes an int, called with a string"},
        {call("Missing"), "Button 'Play': no component of 'Receiver' has a handler 'Missing'"},
        {{{"method", "Plain"}}, "Button 'Play': the target of 'Plain' is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        heard().clear();
        // Without this, a line logged by an earlier case could satisfy the check below.
        log.clear();
        load(one(c.call));
        f.tap({20, 20});
        EXPECT_TRUE(heard().empty());
        EXPECT_TRUE(log.contains(c.line));
        GameObject::destroy(GameObject::find("Play"));
        GameObject::destroy(GameObject::find("Receiver"));
        f.frames();
    }
}

TEST_F(Buttons, MalformedCallsFailTheLoad) {
    // Here the JSON itself is at fault, so the build fails before any tap. 5000000000 is an
    // integer but exceeds the 2147483647 a 32-bit int can hold, and the last case passes a bare
    // call where a list belongs.
    const struct {
        nlohmann::json calls;
        const char* error;
    } cases[] = {
        {one({{"target", {{"ref", "r"}}}, {"method", "Named"}, {"string", "a"}, {"int", 1}}),
         "a call takes at most one argument"},
        {one(call("Plain", "colour", 1)), "unknown key 'colour' in a call"},
        {one({{"target", {{"ref", "r"}}}}), "a call needs a \"method\""},
        {one(call("Count", "int", "3")), "expected an integer"},
        {one(call("Count", "int", 5000000000LL)), "the int argument is out of range"},
        {one("Plain"), "expected a call"},
        {call("Plain"), "expected an array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = f.build(scene(c.calls));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // A failed build leaves no button behind, which is also why this loop has nothing to
        // destroy between cases.
        EXPECT_FALSE(GameObject::find("Play"));
    }
}

TEST_F(Buttons, AnUninteractableButtonTakesTapsAndIgnoresThem) {
    Button* button = load(one(call("Plain")));
    // A button below it must not get the tap either.
    GameObject under = f.image("Under", 0, 0, 100, 100);
    // As the later sibling it would lie above the button and take the tap itself; moved first, it
    // lies below and would be heard only if the tap fell through.
    under.transform().setAsFirstSibling();
    under.addComponent<Button>()->addListener([] { heard().push_back("under"); });
    button->interactable = false;
    f.tap({20, 20});
    EXPECT_TRUE(heard().empty());
    button->interactable = true;
    f.tap({20, 20});
    EXPECT_EQ(heard(), std::vector<std::string>{"Plain()"});
}

TEST_F(Buttons, CodeListenersRunAfterTheBoundCallsAndClickRunsThemAll) {
    Button* button = load(one(call("Plain")));
    const Button::ListenerId first = button->addListener([] { heard().push_back("first"); });
    Button::ListenerId once = 0;
    // The id exists only once addListener has returned, so the lambda holds `once` by reference
    // and reads it when clicked. It removes itself while the listeners are running, and "last"
    // must still get its turn.
    once = button->addListener([button, &once] {
        heard().push_back("once");
        button->removeListener(once);
    });
    button->addListener([] { heard().push_back("last"); });
    button->removeListener(first);
    button->removeListener(9999);  // unknown: nothing

    f.tap({20, 20});
    EXPECT_EQ(heard(), (std::vector<std::string>{"Plain()", "once", "last"}));

    heard().clear();
    button->interactable = false;  // a click from code decides for itself
    button->click();
    // "once" is gone after its single run, and click() ignores interactable, which only holds back
    // taps.
    EXPECT_EQ(heard(), (std::vector<std::string>{"Plain()", "last"}));

    heard().clear();
    // Drops the listeners added from code; the calls bound in the scene stay.
    button->removeAllListeners();
    button->click();
    EXPECT_EQ(heard(), std::vector<std::string>{"Plain()"});
}

TEST_F(Buttons, CopiesKeepTheirCallsPointingIntoTheCopy) {
    // The argument refers to the button's own object, so in a copy it has to become the copy. The
    // target lies outside the copied object and remains the original receiver.
    load(one(call("Pick", "object", {{"ref", "b"}})));
    GameObject copy = GameObject::instantiate(GameObject::find("Play"), f.canvas->transform());
    copy.setName("Copy");
    copy.transform().setAnchoredPosition({50, 50});
    f.tap({70, 70});
    EXPECT_EQ(heard(), std::vector<std::string>{"Pick(Copy)"});
}

TEST_F(Buttons, EventTriggerRunsTheCallsBoundToEachPointerEvent) {
    const nlohmann::json objects = nlohmann::json::parse(R"([
        {"name": "Receiver", "id": "r", "components": [{"type": "Recorder"}]},
        {"name": "Handle",
         "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [40, 40]},
         "components": [
           {"type": "Image"},
           {"type": "EventTrigger", "fields": {"triggers": [
             {"event": "beginDrag", "calls": [{"target": {"ref": "r"}, "method": "Named", "string": "grab"}]},
             {"event": "drag", "calls": [{"target": {"ref": "r"}, "method": "Count", "int": 1}]},
             {"event": "pointerUp", "calls": [{"target": {"ref": "r"}, "method": "Plain"}]}]}}]}
    ])");
    ASSERT_EQ(f.build(objects), "");
    f.stroke({10, 10}, {10, 40}, 3);  // 10 px a frame: the drag begins on the first move
    // The first move yields both the start of the drag and a drag event, so three moves give one
    // grab and three counts; lifting the finger adds the last entry.
    EXPECT_EQ(heard(),
              (std::vector<std::string>{"Named(grab)", "Count(1)", "Count(1)", "Count(1)", "Plain()"}));

    const nlohmann::json bad = nlohmann::json::parse(R"([
        {"name": "Bad", "components": [{"type": "EventTrigger", "fields": {"triggers": [{"event": "hover", "calls": []}]}}]}
    ])");
    EXPECT_NE(f.build(bad).find("unknown pointer event 'hover'"), std::string::npos);
}

}  // namespace
}  // namespace lq::test

namespace lq::test {
namespace {

// A parent that takes presses, as a dragged sticker does.
class PressTaker : public Component, public PointerDownHandler {
public:
    static void describe(TypeBuilder<PressTaker>&) {}
    void onPointerDown(const PointerEventData&) override { heard().push_back("parent pressed"); }
};

TEST_F(Buttons, AButtonInsideAParentThatTakesPressesStillGetsItsTap) {
    f.draw.engine.registry().add<PressTaker>("PressTaker");
    Button* button = load(one(call("Plain")));
    GameObject sticker = f.image("Sticker", 0, 0, 100, 100);
    sticker.addComponent<PressTaker>();
    // Keeping the world position leaves the button over 0..40, and as a child it now lies above
    // the sticker, which was created later and covered it.
    button->gameObject().transform().setParent(sticker.transform(), true);
    f.tap({20, 20});
    // The exact match also shows that the parent's press handler stayed silent: the button took
    // the press.
    EXPECT_EQ(heard(), std::vector<std::string>{"Plain()"});
    f.tap({80, 80});  // beside the button: the parent's own press
    EXPECT_EQ(heard().back(), "parent pressed");
}

}  // namespace
}  // namespace lq::test
