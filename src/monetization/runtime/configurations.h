#pragma once
// The runtime's settings records not owned by a subsystem of their own, and the readers of
// every record kept elsewhere (runtime/configuration_reader.h). Member names in the JSON
// assets are the field names; enums are stored as their numbers.
#include <string>

#include "monetization/ads/ad_units_configuration.h"
#include "monetization/remoteconfig/remote_configuration.h"
#include "monetization/runtime/configuration_reader.h"

namespace monetization {

struct SDKConfiguration {
    bool AutoInitialize = false;
};

struct InternetPanelConfiguration {
    enum class PanelVisibility { ViaCode = 0, UpdateLoop = 1 };
    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    std::string PanelPath;
};

struct PrivacyConfiguration {
    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;
    std::string PanelPath;
};

void readConfiguration(ConfigReader& r, SDKConfiguration& c);
void readConfiguration(ConfigReader& r, InternetPanelConfiguration& c);
void readConfiguration(ConfigReader& r, PrivacyConfiguration& c);
void readConfiguration(ConfigReader& r, RemoteConfiguration& c);
// BannerSettings {bannerSize, BannerPosition, MrecPosition}; Applovin and Admob {AppKey,
// AdUnitsInfo [{AdType, AdUnitId}]}.
void readConfiguration(ConfigReader& r, AdUnitsConfiguration& c);

}  // namespace monetization
