// The SDK stand-ins' settings file (docs/sdk.md), read with every section registered.
#include "fuzz_input.h"
#include "platform/log.h"
#include "sdk/stand_ins.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    lq::sdk::StandInsStart start;
    start.settingsFile = lq::fuzz::writeScratch("settings.json", lq::fuzz::text(data, size));
    start.contentDir = LQ_SOURCE_DIR "/content";
    lq::sdk::startStandIns(start);
    lq::sdk::stopStandIns();
    return 0;
}
