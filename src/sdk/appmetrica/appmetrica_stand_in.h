#pragma once
// What the AppMetrica stand-in has recorded, for tests and the headless runner's dump.
//
// Contract: callable from any thread; returns copies.
#include <string>
#include <vector>

namespace lq::appmetrica {

struct UnhandledExceptionReport {
    std::string type;
    std::string message;
    std::string stackTrace;
};

std::vector<UnhandledExceptionReport> recordedUnhandledExceptions();
void clearRecorded();

}  // namespace lq::appmetrica
