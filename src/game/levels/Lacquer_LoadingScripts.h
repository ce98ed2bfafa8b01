#pragma once
// The loading scene's timer: the scene stands between two screens while an interstitial is
// offered, then opens SceneName.
//
// Contract
// - Start: after kWaitSeconds (3 s) hides the MREC and loads SceneName directly; an empty
//   SceneName (the scene opened on its own) loads the main selection screen.
// - SceneName keeps its value until the next route sets it.
// - Main thread only.
//
// Scene fields: none.
#include <string>

#include "platform/component_type.h"

class Lacquer_LoadingScripts : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_LoadingScripts>& t);
    void start() override;

    static constexpr float kWaitSeconds = 3;
    static inline std::string SceneName;

private:
    void Load();
};
