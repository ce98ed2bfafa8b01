#pragma once
// The engine's side of lq::Application: the device facts that the app's settings and tests
// choose, and what the game asked for (quit, addresses) for the frame loop and tests to read.
//
// Contract
// - Main thread only. deviceSettings() is the live record: a change shows in the next
//   Application call.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device.h"

namespace lq::engine {

struct DeviceSettings {
    std::string identifier = "com.lacquer.manicure";
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    int systemMemoryMB = 4096;
    std::string operatingSystem = "Android OS 13 / API-33";
    std::filesystem::path dataDir;  // empty: defaultDataDir()
    // The local wall clock, seconds since 1970-01-01 in the phone's time zone, fixed by a
    // test or the settings; negative: the system's clock.
    int64_t clockSeconds = -1;
};

DeviceSettings& deviceSettings();

// The data folder in use: deviceSettings().dataDir, or defaultDataDir() when that is empty.
std::filesystem::path dataDir();

bool quitRequested();

// The addresses given to openURL, oldest first; only the last kKeptUrls are kept.
constexpr size_t kKeptUrls = 32;
std::vector<std::string> openedUrls();

// Default settings, no quit request, no addresses, default frame rate and sleep timeout.
void resetDevice();

}  // namespace lq::engine
