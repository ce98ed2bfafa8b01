#pragma once
// Settings of the consent flow ("Configurations/ConsentDebugging") and what it hands to the
// networks.
#include <string>
#include <vector>

#include "monetization/runtime/configuration_reader.h"

namespace monetization {

struct ConsentConfiguration {
    enum class DebugGeography { Disabled = 0, GDPR = 1, Other = 2 };

    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    DebugGeography Geography = DebugGeography::Disabled;
    // Test devices of the consent service's debug mode: the emulator and two phones.
    std::vector<std::string> DeviceIds{"SIMULATOR", "5F2C8E41A7B94D03B6E1C2F8A9D07E35",
                                       "A13D6F0B92E84C57B1F3D8E6C4A29B70"};
};

void readConfiguration(ConfigReader& r, ConsentConfiguration& c);

struct ConsentInfo {
    bool IsEuropeArea = false;
    bool IsPersonalized = false;
};

}  // namespace monetization
