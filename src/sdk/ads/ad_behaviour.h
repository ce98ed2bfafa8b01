#pragma once
// How an ad network stand-in behaves: the "admob" and "applovin" sections of the
// stand-ins' settings (docs/sdk.md lists every member with its default).
#include <chrono>
#include <string>
#include <vector>

namespace lq::sdk {
class SettingsReader;
}

namespace lq::sdk::ads {

enum class Format { Interstitial, Rewarded, AppOpen, Banner, MRec };
// "interstitial", "rewarded", "appOpen", "banner", "mrec".
std::string_view formatName(Format format);

// How one load ends.
enum class Outcome { Fill, NoFill, NetworkError, InternalError };
// "fill", "fail:no-fill", "fail:network-error", "fail:internal-error".
std::string_view outcomeName(Outcome outcome);

struct FormatBehaviour {
    std::chrono::milliseconds fillDelay{500};
    // Loads take these in turn; the last one holds for every load after.
    std::vector<Outcome> fill{Outcome::Fill};
    bool paid = true;       // a shown ad (each banner load) raises a paid event
    double revenue = 0.0015;  // of that event, in `currency`
    std::string currency = "USD";
    std::chrono::milliseconds refresh{30000};  // banners and MRECs with auto-refresh
    // AdMob's full-screen ads: a loaded ad can no longer be shown this long after its load
    // (0: never expires).
    std::chrono::milliseconds expiresAfter{0};
    bool operator==(const FormatBehaviour&) const = default;
};

enum class Close { Default, Auto, Manual };  // Default: Manual in a window, Auto headless
enum class RewardTiming { BeforeClose, AfterClose, None };

struct NetworkBehaviour {
    bool ready = true;  // false: the SDK never reports itself ready
    std::chrono::milliseconds readyDelay{500};
    FormatBehaviour interstitial, rewarded;
    FormatBehaviour appOpen{.expiresAfter = std::chrono::hours(4)};
    FormatBehaviour banner, mrec;
    std::chrono::milliseconds countdown{5000};   // a full-screen ad's close button appears after it
    Close close = Close::Default;
    std::chrono::milliseconds closeAfter{6000};  // a full-screen ad closing by itself, from its show
    RewardTiming reward = RewardTiming::BeforeClose;
    std::chrono::milliseconds rewardDelay{0};    // after the close, for AfterClose
    bool duplicateCallbacks = false;             // the reward and the close are raised twice
    bool collapsible = true;                     // a banner asked to be collapsible is one
    std::chrono::milliseconds collapseAfter{4000};  // the collapsible banner's large form lasts
    bool operator==(const NetworkBehaviour&) const = default;

    const FormatBehaviour& of(Format format) const;
};

void readNetworkBehaviour(SettingsReader& reader, NetworkBehaviour& behaviour);

}  // namespace lq::sdk::ads
