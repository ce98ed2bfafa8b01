#pragma once
// The SDK stand-ins as one set: their settings sections (one line each in stand_ins.cpp)
// and their start for a run.
//
// Contract: main thread only, before the runtime first calls an SDK.
#include <filesystem>

namespace lq::sdk {

struct StandInsStart {
    // The settings file; empty: content/sdk/settings.json under `contentDir`.
    std::filesystem::path settingsFile;
    std::filesystem::path contentDir;
    // Where each SDK's record file goes; empty: memory only.
    std::filesystem::path recordsFolder;
    bool window = false;  // a person plays: full-screen ads wait for their close button
};

// Resets every stand-in, registers every section, reads the settings file (falling back to the defaults, see
// sdk/common/settings.h) and opens the run's records.
void startStandIns(const StandInsStart& start);
// The run is over: pending callbacks are dropped (a running one is waited for), every
// stand-in's thread ends (a later call starts it again), the records stay, and the
// stand-ins' clock goes back to the wall clock. When it returns no stand-in job runs.
void stopStandIns();

}  // namespace lq::sdk
