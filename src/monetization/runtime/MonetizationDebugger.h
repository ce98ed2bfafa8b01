#pragma once
// The hidden debug overlay: for its first 10 seconds, an invisible button in the screen's
// lower-right corner; the unlock count of presses on it switches the runtime's logging on
// for good (MonetizationConstants::enableLogs) and shows, while the overlay lives, a "Test
// Ads" button that opens the TestAds scene.
//
// Contract: main thread only. Created by the privacy panel at its start. Presses beyond the
// unlock count change nothing.
#include "platform/component_type.h"
#include "platform/rect.h"

namespace monetization {

class MonetizationDebugger : public lq::Component {
public:
    static constexpr const char* kObjectName = "MonetizationDebugger";
    static constexpr int kUnlockCount = 5;
    static constexpr float kLifetime = 10;  // seconds of game time
    static constexpr const char* kTestScene = "TestAds";

    static void describe(lq::TypeBuilder<MonetizationDebugger>& t);
    static MonetizationDebugger* create();

    int logsCount = 0;
    float width = 0.15f;   // share of the screen width
    float height = 0.08f;  // share of the screen height

    void awake() override;
    void update() override;
    // The hidden button, pressed.
    void UseLogs();
    void OpenTestAds();

private:
    void showTestAdsButton();
    bool pressedIn(float x, float y, float w, float h) const;

    float left_ = 0, bottom_ = 0, w_ = 0, h_ = 0;  // the hit rectangle, screen pixels
    float age_ = 0;
    bool testAdsShown_ = false;
};

}  // namespace monetization
