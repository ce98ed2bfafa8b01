/*
 * Records the player's acceptance of the privacy policy and tells whoever waits for it. Waiting
 * handlers sit in a list shared by all panels, so code can subscribe before a panel exists;
 * Accept() empties that list and runs it, and destroying a panel clears it.
 */
#include "monetization/consent/PrivacyPolicyPanel.h"

#include <utility>
#include <vector>

#include "monetization/runtime/MonetizationDebugger.h"
#include "monetization/runtime/MonetizationInitializeOnLoad.h"
#include "monetization/runtime/preferences.h"

namespace monetization {
namespace {

std::vector<std::pair<PrivacyPolicyPanel::Token, std::function<void()>>> gHandlers;
// Starts at 1 because token 0 means the handler was not stored.
PrivacyPolicyPanel::Token gNext = 1;

}  // namespace

void PrivacyPolicyPanel::describe(lq::TypeBuilder<PrivacyPolicyPanel>& t) {
    t.field("m_Canvas", &PrivacyPolicyPanel::m_Canvas)
        .handler("Accept", &PrivacyPolicyPanel::Accept)
        .handler("VisitLink", &PrivacyPolicyPanel::VisitLink)
        .handler("VisitTermsofUse", &PrivacyPolicyPanel::VisitTermsofUse);
}

PrivacyPolicyPanel::Token PrivacyPolicyPanel::subscribeOnPolicyAccepted(std::function<void()> handler) {
    if (MonetizationPreferences::PrivacyPolicy.get()) {
        if (handler) handler();
        return 0;
    }
    gHandlers.emplace_back(gNext, std::move(handler));
    return gNext++;
}

void PrivacyPolicyPanel::unsubscribeOnPolicyAccepted(Token token) {
    // Token 0 matches no stored handler, so passing it here is harmless.
    std::erase_if(gHandlers, [token](const auto& h) { return h.first == token; });
}

void PrivacyPolicyPanel::start() { MonetizationDebugger::create(); }

void PrivacyPolicyPanel::onDestroy() { gHandlers.clear(); }

void PrivacyPolicyPanel::Accept() {
    // Stored before the handlers run, so one that subscribes during the loop finds the policy
    // accepted and is called at once instead of waiting in the list.
    MonetizationPreferences::PrivacyPolicy.set(true);
    // Taken first: a handler may subscribe or unsubscribe, and a second Accept runs none.
    const auto handlers = std::exchange(gHandlers, {});
    for (const auto& [token, handler] : handlers)
        if (handler) handler();
    if (lq::Canvas* canvas = m_Canvas.get()) canvas->setEnabled(false);
}

void PrivacyPolicyPanel::VisitLink() { MonetizationInitializeOnLoad::visitPrivacyPolicy(); }
void PrivacyPolicyPanel::VisitTermsofUse() { MonetizationInitializeOnLoad::visitTermsofUse(); }

}  // namespace monetization
