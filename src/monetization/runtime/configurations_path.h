/*
 * Gives the settings assets' paths without a file extension, in the form loadConfiguration()
 * passes to the resource loader and repeats in its log lines. Being inline, the constants can be
 * included by many sources and still have one definition.
 */
#pragma once
// Resource paths of the runtime's eight settings assets (content/resources/, JSON).
namespace monetization::MonetizationConfigurationsPath {

inline constexpr const char* SDK = "Configurations/SDKConfiguration";
inline constexpr const char* Adjust = "Configurations/AdjustToken";
inline constexpr const char* AdUnits = "Configurations/AdUnitsSettings";
inline constexpr const char* Consent = "Configurations/ConsentDebugging";
inline constexpr const char* Internet = "Configurations/InternetPopupSettings";
inline constexpr const char* Privacy = "Configurations/PrivacyPolicyPanel";
inline constexpr const char* Remote = "Configurations/DefaultRemoteSettings";
inline constexpr const char* AppMetrica = "Configurations/AppMetricaSettings";

}  // namespace monetization::MonetizationConfigurationsPath
