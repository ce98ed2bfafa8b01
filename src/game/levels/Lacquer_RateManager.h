#pragma once
// Opens the rating panel, its own child 0.
//
// Contract
// - At creation (awake): ratePanelObj = child 0 (none without children); the component
//   becomes instance (the last one created).
// - ShowRatePanel(): with a panel, sends "Extras" with "RatePanel", "Displayed" and shows
//   it; without one nothing.
// - Main thread only. Scene fields: none. Handlers: "ShowRatePanel".
#include "platform/component_type.h"
#include "platform/ref.h"
#include "platform/scene.h"

class Lacquer_RateManager : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_RateManager>& t);
    void awake() override;
    void ShowRatePanel();

    static inline lq::Ref<Lacquer_RateManager> instance;
    lq::GameObject ratePanelObj;
};
