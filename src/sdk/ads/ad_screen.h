#pragma once
// The ads the ad stand-ins show, drawn over the game in the frame buffer: full-screen test
// ads (network, format, ad-unit id and placement written on them, a countdown, then a close
// button), banners as strips at their position, MRECs as 300 x 250 boxes. A touch landing
// on an ad is the ad's, not the game's: a click, or the close button.
//
// While a full-screen ad is up the game has lost focus and holds still, as on a phone: the
// components get onApplicationFocus(false) and onApplicationPause(true), and the engine is
// suspended (Engine::setSuspended) until the ad closes.
//
// Contract
// - The ads are added, changed and removed from any thread (the stand-ins' threads); the
//   drawing, the touches and the focus change happen on the main thread, in the next frame.
// - Sizes are in density-independent pixels: 2 screen pixels each on the 720-pixel-wide
//   reference screen (screen width / 360).
// - onClick and onClose run on the main thread; they are to hand the event to the SDK's
//   thread.
// - install() ties the screen to an engine for its life; without one nothing is drawn and
//   full-screen ads are only listed (tests).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace lq::engine {
class Engine;
}

namespace lq::sdk::ads {

enum class Place { TopLeft, Top, TopRight, Center, BottomLeft, Bottom, BottomRight };

struct ViewAd {
    std::string network;   // "AdMob", "AppLovin MAX"
    std::string format;    // "Banner", "Collapsible banner", "MREC"
    std::string adUnitId;
    Place place = Place::Bottom;
    int width = 320, height = 50;  // dp
    bool visible = false;
    bool operator==(const ViewAd&) const = default;
};

struct FullScreenAd {
    std::string network;
    std::string format;  // "Interstitial", "Rewarded", "App open"
    std::string adUnitId;
    std::string placement;
    std::string rewardLine;  // empty: none
    double countdown = 5;    // seconds until the close button
    bool closeButton = true; // false: the ad closes by itself only
};

using AdId = uint64_t;

class AdScreen {
public:
    static AdId addView(const ViewAd& view, std::function<void()> onClick);
    static void setView(AdId id, const ViewAd& view);
    static void removeView(AdId id);
    static AdId showFullScreen(const FullScreenAd& ad, std::function<void()> onClick, std::function<void()> onClose);
    static void closeFullScreen(AdId id);
    static bool fullScreenUp();
    // Where a player taps to close the full-screen ad (the close button's centre, in screen
    // pixels from the lower left) once its countdown is over; none before, or without one.
    static std::optional<Vec2> closeButton();
    static std::vector<ViewAd> views();  // every view, shown or not, in adding order
    static void clear();

    static void install(engine::Engine& engine);
};

}  // namespace lq::sdk::ads
