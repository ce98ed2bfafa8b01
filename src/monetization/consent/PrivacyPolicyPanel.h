#pragma once
// The first-launch privacy panel: the player accepts the privacy policy (or opens the policy
// or the terms of use); acceptance is stored (PrivacyPolicy) and told to every subscriber.
//
// Contract
// - Main thread only.
// - subscribeOnPolicyAccepted: when the policy is already accepted the handler runs at once
//   and is not stored (token 0); otherwise it is stored and runs at Accept, in subscription
//   order. A handler unsubscribed before Accept does not run. Destroying a panel forgets
//   every stored handler.
// - Accept() stores the acceptance, runs the stored handlers once (a second Accept runs
//   none), then hides the panel by disabling its canvas; the object stays.
// - At its start the panel creates the debug overlay ("MonetizationDebugger").
#include <cstdint>
#include <functional>

#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace monetization {

class PrivacyPolicyPanel : public lq::Component {
public:
    using Token = uint64_t;
    static void describe(lq::TypeBuilder<PrivacyPolicyPanel>& t);

    static Token subscribeOnPolicyAccepted(std::function<void()> handler);
    static void unsubscribeOnPolicyAccepted(Token token);

    lq::Ref<lq::Canvas> m_Canvas;

    void start() override;
    void onDestroy() override;

    void Accept();
    void VisitLink();
    void VisitTermsofUse();
};

}  // namespace monetization
