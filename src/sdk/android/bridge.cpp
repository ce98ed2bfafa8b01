// Desktop stand-in for the Android bridge: a table of the Android classes the runtime calls.
#include "platform/android_bridge.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "sdk/device/device_stand_in.h"

namespace lq::android {
namespace {

using VoidCall = void (*)(std::string_view);
using StringCall = std::string (*)(const JavaObject&);

struct VoidMethod {
    std::string_view name;
    VoidCall call;
};
struct StringMethod {
    std::string_view name;
    StringCall call;
};
// The arrays have a fixed size, so a class with fewer methods leaves slots with an empty name and
// a null call.
struct ClassEntry {
    std::string_view name;
    std::array<VoidMethod, 3> voidMethods;
    std::array<StringMethod, 1> stringMethods;
};

// Ends in a BridgeError either way; only the message tells a missing activity from a missing id.
std::string advertisingId(const JavaObject& activity) {
    // The stand-in device has no advertising id to give.
    if (!activity) throw BridgeError("getAdvertisingId: no current activity");
    throw BridgeError("getAdvertisingId: not available on this platform");
}

const std::array<ClassEntry, 2> kClasses{{
    {"com.plumfield.utils.Logger",
     {{{"logMessage", [](std::string_view line) { log::info(line); }},
       {"logWarning", [](std::string_view line) { log::warning(line); }},
       {"logError", [](std::string_view line) { log::error(line); }}}},
     {}},
    {"com.plumfield.utils.DeviceInfo", {}, {{{"getAdvertisingId", advertisingId}}}},
}};

const ClassEntry& findClass(std::string_view name) {
    auto it = std::find_if(kClasses.begin(), kClasses.end(), [&](const ClassEntry& c) { return c.name == name; });
    if (it == kClasses.end()) throw BridgeError("no Android class " + std::string(name));
    return *it;
}

template <class Methods>
const auto& findMethod(const Methods& methods, std::string_view className, std::string_view method) {
    // The empty-name test skips unused slots. Without it, an empty method name on DeviceInfo would
    // match one and call through a null pointer.
    auto it = std::find_if(methods.begin(), methods.end(),
                           [&](const auto& m) { return !m.name.empty() && m.name == method; });
    if (it == methods.end())
        throw BridgeError("no static method " + std::string(method) + " on " + std::string(className));
    return *it;
}

}  // namespace

// An unknown class throws here, before any method is called. The name is taken from the table,
// whose text lasts as long as the program, not from the caller's view.
JavaClass::JavaClass(std::string_view className) : name_(findClass(className).name) {}

void JavaClass::callStatic(std::string_view method, std::string_view arg) const {
    // Void and string methods are looked up apart, so asking for getAdvertisingId through
    // callStatic throws as an unknown method.
    findMethod(findClass(name_).voidMethods, name_, method).call(arg);
}

std::string JavaClass::callStaticString(std::string_view method, const JavaObject& arg) const {
    return findMethod(findClass(name_).stringMethods, name_, method).call(arg);
}

JavaObject currentActivity() {
    // Built on the first call and kept, so each caller gets the same activity.
    static const JavaObject activity(std::make_shared<int>(0));  // the device's one activity
    return activity;
}

void showToast(std::string_view text, bool longDuration) {
    log::info("toast: " + std::string(text));
    device::showToast(text, longDuration);
}

void startActivity(const JavaObject& activity, std::string_view action) {
    if (!activity) throw BridgeError("startActivity: no activity");
    // Picking a Wi-Fi network is the one action handled; others throw, as does a null activity
    // before the action is looked at.
    if (action != kActionPickWifiNetwork) throw BridgeError("no activity handles " + std::string(action));
    device::openWifiPicker();
}

}  // namespace lq::android
