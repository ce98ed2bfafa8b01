// The remote "AdsSettings" text, read over the runtime's remote settings record.
#include "fuzz_input.h"
#include "monetization/remoteconfig/remote_configuration.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    monetization::RemoteConfiguration config;
    monetization::overwriteFromJson(config, lq::fuzz::text(data, size));
    (void)monetization::toJson(config);
    return 0;
}
