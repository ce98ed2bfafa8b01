/*
 * Checks the controller's JSON parser and its curve sampling directly, without an engine or any
 * objects. A refused document gives a null controller and an error text that names the problem. An
 * accepted one gives states, transitions and bindings that refer to each other by index, with -1
 * for none. Sampling takes a curve, the kind of property and a time, and returns up to three
 * values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"

namespace lq::test {
namespace {

// `problem` is a piece of the expected error, not the whole text.
struct BadCase {
    const char* doc;
    const char* problem;
};

TEST(AnimatorController, MalformedDocumentsNameTheProblem) {
    const BadCase cases[] = {
        {R"({})", "states"},
        {R"({"states": []})", "no states"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "appears twice"},
        {R"({"states": [{"name": "A", "next": "B"}]})", "state 'A': no state 'B'"},
        {R"({"states": [{"name": "A"}], "defaultState": "C"})", "no state 'C'"},
        {R"({"states": [{"name": "A", "curves": [{"property": "localPosition", "keys": [[0, 1]]}]}]})",
         "[time, x, y, z]"},
        {R"({"states": [{"name": "A", "curves": [{"property": "active", "keys": [[1, 1], [0, 0]]}]}]})",
         "out of time order"},
        {R"({"states": [{"name": "A", "curves": [{"property": "alpha", "keys": []}]}]})", "no keys"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "handler": "x"}]}]})", "time outside"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "handler": "x", "arg": [1]}]}]})", "\"arg\" must be"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "Z", "trigger": "t"}]})", "a transition: no state 'Z'"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "must not be negative"},
    };
    for (const auto& c : cases) {
        std::string error;
        // All the documents are well-formed JSON, since nlohmann's parser would throw on a syntax
        // error before the controller saw it. What is refused here is the content.
        EXPECT_EQ(AnimatorController::parse(nlohmann::json::parse(c.doc), error), nullptr) << c.doc;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.doc << " -> " << error;
    }
}

TEST(AnimatorController, DefaultsAndSharedBindings) {
    std::string error;
    auto c = AnimatorController::parse(nlohmann::json::parse(R"({"states": [
        {"name": "A", "curves": [{"property": "alpha", "keys": [[0, 1], [0.75, 0]]}],
         "events": [{"time": 0.5, "handler": "E", "arg": 2.5}]},
        {"name": "B", "curves": [{"property": "alpha", "keys": [[0, 0]]}]}],
        "transitions": [{"to": "A", "trigger": "go"}]})"), error);
    // The checks below dereference the controller, so the test must stop here if parsing failed.
    ASSERT_NE(c, nullptr) << error;
    EXPECT_FLOAT_EQ(c->states[0].length, 0.75f);  // the last key or event
    EXPECT_FALSE(c->states[0].loop);
    // A state without "next" has no follower, which is stored as -1 because 0 is a real state
    // index. A transition without "from" is stored the same way.
    EXPECT_EQ(c->states[0].next, -1);
    EXPECT_EQ(c->defaultState, 0);
    EXPECT_EQ(c->bindings.size(), 1u);  // both states key the same property
    // std::get throws if the argument was stored as another type, so this also checks that 2.5 was
    // kept as a float.
    EXPECT_EQ(std::get<float>(c->states[0].events[0].arg), 2.5f);
    EXPECT_EQ(c->transitions[0].from, -1);
    EXPECT_TRUE(c->usesTrigger("go"));
}

TEST(AnimatorController, SamplingInterpolatesHoldsAndStepsActive) {
    AnimatorController::Curve curve;
    // Each key is a time followed by its values for x, y and z.
    curve.keys = {{0, {0, 0, 0}}, {1, {10, 20, 0}}, {2, {0, 0, 0}}};
    using K = AnimatorController::Kind;
    // Halfway from 0 to 20 in y gives 10, and the next line is halfway from 10 back to 0 in x, so
    // 5. Times before the first key or after the last hold that key's value.
    EXPECT_FLOAT_EQ(sample(curve, K::LocalPosition, 0.5f)[1], 10);
    EXPECT_FLOAT_EQ(sample(curve, K::LocalPosition, 1.5f)[0], 5);
    EXPECT_FLOAT_EQ(sample(curve, K::LocalPosition, -1)[0], 0);
    EXPECT_FLOAT_EQ(sample(curve, K::LocalPosition, 5)[0], 0);
    // An on/off property is not blended: just before the key at 2 it still has the 10 of the key
    // at 1, where a position would be near 0.1.
    EXPECT_FLOAT_EQ(sample(curve, K::Active, 1.99f)[0], 10);
}

}  // namespace
}  // namespace lq::test
