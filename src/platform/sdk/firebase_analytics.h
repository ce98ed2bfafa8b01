#pragma once
// Firebase SDK: the dependency check and Analytics.
//
// Implemented (stand-in, src/sdk/firebase/): the dependency check (answers Available, or
// what the stand-in's settings say, after a short delay), the collection switch, events
// with string and number parameters, the consent of the three ad purposes. Every call is
// recorded (sdk/firebase/analytics_stand_in.h).
// Not implemented: user properties, screen views, default event parameters.
//
// Contract
// - Every call may come from any thread and returns at once.
// - checkAndFixDependenciesAsync's completion runs exactly once, on the SDK's own worker
//   thread (never on the caller's), unless the SDK is shut down first.
// - Events logged while collection is disabled are dropped (and recorded as dropped).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lq::firebase {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
std::string_view dependencyStatusName(DependencyStatus status);  // "Available", ...

class App {
public:
    static void checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
};

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };
std::string_view consentTypeName(ConsentType type);      // "AdStorage", ...
std::string_view consentStatusName(ConsentStatus status);  // "Granted" / "Denied"

class FirebaseAnalytics {
public:
    static void setAnalyticsCollectionEnabled(bool enabled);
    static void logEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void setConsent(const std::map<ConsentType, ConsentStatus>& consent);
};

}  // namespace lq::firebase
