#include "monetization/runtime/MobileToast.h"

#include "platform/android_bridge.h"

namespace monetization {

void MobileToast::show(std::string_view message, bool isLong) {
    try {
        if (lq::android::currentActivity()) lq::android::showToast(message, isLong);
    } catch (...) {
        // A toast is a courtesy: nothing depends on it.
    }
}

}  // namespace monetization
