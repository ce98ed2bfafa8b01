#pragma once
// Android toasts for the whole runtime.
//
// Contract: main thread only. Shown only when there is a current activity; any failure on
// the way is swallowed.
#include <string_view>

namespace monetization {

class MobileToast {
public:
    static void show(std::string_view message, bool isLong);
};

}  // namespace monetization
