#pragma once
// An Android toast as the stand-in phone draws it: a dark pill with white text near the
// bottom of the screen, over everything, gone after its time in real seconds. A new toast
// replaces the one on screen.
//
// Contract: main thread only; created by device::showToast.
#include <string>

#include "platform/component_type.h"

namespace lq::device {

class DeviceToast : public Component {
public:
    static constexpr const char* kObjectName = "AndroidToast";
    static void describe(TypeBuilder<DeviceToast>& t);

    static void show(std::string_view text, double seconds);
    void update() override;

    double secondsLeft = 2;
};

}  // namespace lq::device
