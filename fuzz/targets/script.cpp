// Script files (docs/scripts.md): parsed line by line into steps.
#include <string>

#include "app/Script.h"
#include "fuzz_input.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    std::string error;
    (void)lq::app::parseScript(lq::fuzz::text(data, size), "fuzz.script", error);
    return 0;
}
