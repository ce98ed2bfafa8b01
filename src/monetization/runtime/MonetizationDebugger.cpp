/*
 * Counts presses on an invisible screen area and, at the unlock count, turns logging on and builds
 * a button that loads the test scene. awake() fixes the area, then update() ages the overlay and
 * tests new touches against it. The overlay's object also carries the button's canvas, so both end
 * together.
 */
#include "monetization/runtime/MonetizationDebugger.h"

#include "monetization/runtime/constants.h"
#include "platform/button.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace monetization {
namespace {

// Uses one point as both anchors and pivot, so that point of the child sits on the same point of
// the parent, moved by position. With {1, 0} and {-24, 24} the child's lower-right corner lies 24
// units left of and 24 above the parent's.
lq::GameObject uiChild(lq::GameObject parent, const char* name, lq::Vec2 size, lq::Vec2 anchor, lq::Vec2 position) {
    lq::GameObject child = lq::GameObject::create(name);
    lq::Transform t = child.transform();
    t.setParent(parent.transform(), false);
    t.setAnchorMin(anchor);
    t.setAnchorMax(anchor);
    t.setPivot(anchor);
    t.setSizeDelta(size);
    t.setAnchoredPosition(position);
    return child;
}

}  // namespace

void MonetizationDebugger::describe(lq::TypeBuilder<MonetizationDebugger>& t) {
    t.field("logsCount", &MonetizationDebugger::logsCount)
        .field("width", &MonetizationDebugger::width)
        .field("height", &MonetizationDebugger::height)
        .handler("UseLogs", &MonetizationDebugger::UseLogs)
        .handler("OpenTestAds", &MonetizationDebugger::OpenTestAds);
}

MonetizationDebugger* MonetizationDebugger::create() {
    return lq::GameObject::create(kObjectName).addComponent<MonetizationDebugger>();
}

// Computed once, so a later change of screen size does not move the area. On a 1000 x 2000 screen
// the default shares give a width of 150, a height of 160 and a left edge at 850.
void MonetizationDebugger::awake() {
    const auto w = static_cast<float>(lq::Screen::width());
    const auto h = static_cast<float>(lq::Screen::height());
    w_ = width * w;
    h_ = height * h;
    left_ = w - w_;
    bottom_ = 0;
}

bool MonetizationDebugger::pressedIn(float x, float y, float w, float h) const {
    for (int i = 0; i < lq::Input::touchCount(); ++i) {
        const lq::Touch touch = lq::Input::getTouch(i);
        // Only the frame in which a touch begins counts, so a finger held down is one press.
        if (touch.phase != lq::TouchPhase::Began) continue;
        if (touch.position.x >= x && touch.position.x <= x + w && touch.position.y >= y && touch.position.y <= y + h)
            return true;
    }
    return false;
}

void MonetizationDebugger::update() {
    age_ += lq::Time::deltaTime();
    if (age_ >= kLifetime) {
        // Returns right after this, so a touch in the final frame is not counted.
        lq::GameObject::destroy(gameObject());
        return;
    }
    if (pressedIn(left_, bottom_, w_, h_)) UseLogs();
}

void MonetizationDebugger::UseLogs() {
    ++logsCount;
    // Tests for equality, so the fifth press unlocks and a sixth does not repeat the steps below.
    if (logsCount != kUnlockCount) return;
    MonetizationConstants::enableLogs();
    lq::log::info("MonetizationDebugger: logs enabled");
    showTestAdsButton();
}

void MonetizationDebugger::showTestAdsButton() {
    if (testAdsShown_) return;
    testAdsShown_ = true;
    lq::GameObject root = gameObject();
    root.addComponent<lq::Canvas>();
    root.addComponent<lq::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    lq::GameObject button = uiChild(root, "TestAdsButton", {220, 84}, {1, 0}, {-24, 24});
    auto* background = button.addComponent<lq::Image>();
    background->color = {0.25f, 0.20f, 0.32f, 0.92f};
    lq::GameObject label = uiChild(button, "Label", {220, 84}, {0.5f, 0.5f}, {0, 0});
    auto* text = label.addComponent<lq::Text>();
    text->text = "Test Ads";
    text->fontSize = 30;
    text->bold = true;
    text->color = {1, 1, 1, 1};
    text->alignment = lq::TextAnchor::MiddleCenter;
    // Keeps the label from taking touches meant for the button beneath it.
    text->raycastTarget = false;
    // Capturing this relies on the button being a child of this component's object, so that it
    // goes when the overlay is destroyed.
    button.addComponent<lq::Button>()->addListener([this] { OpenTestAds(); });
}

void MonetizationDebugger::OpenTestAds() { lq::SceneManager::loadScene(kTestScene); }

}  // namespace monetization
