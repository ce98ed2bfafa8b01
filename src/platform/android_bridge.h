#pragma once
// The Android bridge: static calls into Android classes by class and method name.
//
// Implemented (desktop stand-in, src/sdk/android/):
//   "com.plumfield.utils.Logger": logMessage, logWarning, logError (one finished line each),
//       written to the program's log (platform/log.h) at the matching level.
//   "com.plumfield.utils.DeviceInfo": getAdvertisingId(activity); there is no activity on
//       the desktop, so the call fails (BridgeError).
//   currentActivity: the stand-in device's one activity (never empty on the desktop).
//   showToast: drawn near the bottom of the screen for about 2 s (3.5 s when long), written
//       to the program's log as "toast: TEXT" and recorded (sdk/device/device_stand_in.h).
//   startActivity: the intent actions "android.net.wifi.PICK_WIFI_NETWORK" (the Wi-Fi
//       picker) is recorded; any other action fails.
// Not implemented: instance methods, other classes (opening one fails).
//
// Contract
// - Callable from any thread; a call returns when the Android side has returned.
// - Failures (unknown class or method, no activity, an exception on the Android side)
//   throw BridgeError; nothing is caught here.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lq::android {

class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An Android object (the activity, for instance); empty when there is none.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<void> handle) : handle_(std::move(handle)) {}
    explicit operator bool() const { return handle_ != nullptr; }
    const std::shared_ptr<void>& handle() const { return handle_; }

private:
    std::shared_ptr<void> handle_;
};

// A handle on one Android class, kept for as long as the caller likes.
class JavaClass {
public:
    // Throws BridgeError when the class does not exist.
    explicit JavaClass(std::string_view className);

    const std::string& name() const { return name_; }
    // Static method taking one string, returning nothing.
    void callStatic(std::string_view method, std::string_view arg) const;
    // Static method taking one object, returning a string.
    std::string callStaticString(std::string_view method, const JavaObject& arg) const;

private:
    std::string name_;
};

// The engine's current activity; empty when there is none (desktop).
JavaObject currentActivity();

// A short (about 2 s) or long (about 3.5 s) toast at the bottom of the screen.
void showToast(std::string_view text, bool longDuration = false);

// The Wi-Fi manager's network-picking action.
inline constexpr const char* kActionPickWifiNetwork = "android.net.wifi.PICK_WIFI_NETWORK";

// Starts an intent with `action` from `activity`; throws BridgeError without an activity or
// for an action nothing handles.
void startActivity(const JavaObject& activity, std::string_view action);

}  // namespace lq::android
