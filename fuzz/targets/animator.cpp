// Animation controllers (docs/animation.md): states, transitions and clips from JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "fuzz_input.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    // Exceptions are switched off, so malformed text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    // Only well-formed JSON goes on to the controller parser.
    if (doc.is_discarded()) return 0;
    std::string error;
    (void)lq::AnimatorController::parse(doc, error);
    return 0;
}
