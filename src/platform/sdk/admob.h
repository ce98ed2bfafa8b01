#pragma once
// Google Mobile Ads (AdMob) SDK: the parts the runtime's core needs.
//
// Implemented (stand-in, src/sdk/admob/): the application-state notifier, the ad request
// with extras.
// Not implemented yet: start, request configuration, banner views, interstitial, rewarded
// and app-open ads.
//
// Contract
// - AppStateEventNotifier: subscribe and unsubscribe from any thread. Handlers run on the
//   SDK's own thread, in subscription order; a handler removed while a notification is
//   being delivered may still receive that one notification.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lq::admob {

enum class AppState { Foreground, Background };

// "Foreground" / "Background".
std::string_view appStateName(AppState state);

class AppStateEventNotifier {
public:
    using Handler = std::function<void(AppState)>;
    using Token = uint64_t;  // 0 is never a subscription

    static Token subscribe(Handler handler);
    static void unsubscribe(Token token);  // unknown tokens are ignored
};

// One ad request; extras are key/value texts ("npa" = "1").
struct AdRequest {
    std::map<std::string, std::string, std::less<>> extras;
};

}  // namespace lq::admob
