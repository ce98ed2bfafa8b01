#include <algorithm>
#include <mutex>
#include <vector>

#include "sdk/admob/admob_stand_in.h"
#include "sdk/common/records.h"
#include "sdk/common/worker.h"

namespace lq::admob {
namespace {

struct Subscribers {
    std::mutex mutex;
    std::vector<std::pair<AppStateEventNotifier::Token, AppStateEventNotifier::Handler>> handlers;
    // Tokens start at 1 and are not reused when a handler leaves.
    AppStateEventNotifier::Token next = 1;
};

Subscribers& subscribers() {
    static Subscribers s;
    return s;
}

}  // namespace

std::string_view appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AppStateEventNotifier::Token AppStateEventNotifier::subscribe(Handler handler) {
    Subscribers& s = subscribers();
    std::lock_guard lock(s.mutex);
    s.handlers.emplace_back(s.next, std::move(handler));
    return s.next++;
}

void AppStateEventNotifier::unsubscribe(Token token) {
    Subscribers& s = subscribers();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.handlers, [token](const auto& h) { return h.first == token; });
}

void deliverAppState(AppState state) {
    Subscribers& s = subscribers();
    std::vector<std::pair<AppStateEventNotifier::Token, AppStateEventNotifier::Handler>> snapshot;
    {
        std::lock_guard lock(s.mutex);
        // A handler removed during a delivery may still be called once from this copy; one added
        // during it waits for the next change.
        snapshot = s.handlers;
    }
    // Handlers run unlocked so that one may subscribe or unsubscribe.
    for (auto& [token, handler] : snapshot) handler(state);
}

void reportAppState(AppState state) {
    sdkThread().post({}, [state] {
        sdk::recordCallback("admob", "appStateChanged", {{"state", appStateName(state)}});
        deliverAppState(state);
    });
}

}  // namespace lq::admob
