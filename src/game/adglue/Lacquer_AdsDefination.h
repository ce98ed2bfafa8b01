#pragma once
// The persistent start-up component: frame rate, first-run progress, the menus' addresses.
//
// Contract
// - Start, once per launch (a later copy destroys its own object): target frame rate 60;
//   the first-run progress (writeFirstRunProgress) and saved progress out of range repaired
//   (repairProgress); becomes _instance and survives scene
//   loads; the screen never dims; deviceMemory, more_games (moreGames), rates_us (the
//   store page of the app's identifier) and privacy_policy (privacypolicy) are taken.
// - IsDeviceValid(): true. IsValidSDK(): false exactly on "Android OS 8.1.0" with at most
//   deviceMemoryLimit MB.
// - Main thread only.
//
// Scene fields: "moreGames", "privacypolicy" (addresses).
#include <string>

#include "platform/component_type.h"
#include "platform/ref.h"

class Lacquer_AdsDefination : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_AdsDefination>& t);
    void start() override;

    static inline lq::Ref<Lacquer_AdsDefination> _instance;
    static inline std::string more_games, rates_us, privacy_policy;
    static inline float deviceMemory = 0;
    static constexpr float deviceMemoryLimit = 1024;

    static bool IsDeviceValid() { return true; }
    static bool IsValidSDK();

    std::string moreGames;
    std::string privacypolicy;
};
