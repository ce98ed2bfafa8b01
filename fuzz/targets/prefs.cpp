// The preferences store read back from a file that may be damaged: the store opens (or
// moves the file aside), then every saved key is read in its kind and through the runtime's
// typed views, as a launch reads them.
#include <cstdint>
#include <string>

#include "app/Prefs.h"
#include "fuzz_input.h"
#include "monetization/runtime/preferences.h"
#include "platform/log.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    static int run = 0;
    const std::string folder = "prefs-" + std::to_string(run++ % 4);
    std::filesystem::remove_all(lq::fuzz::scratch() / folder);
    lq::fuzz::writeScratch(folder + "/prefs.db", lq::fuzz::text(data, size));
    lq::app::openStore((lq::fuzz::scratch() / folder).string());
    for (const std::string& key : lq::app::savedPrefKeys()) {
        (void)lq::app::readSaved(key);
        (void)lq::PlayerPrefs::getInt(key);
        (void)lq::PlayerPrefs::getFloat(key);
        (void)lq::PlayerPrefs::getString(key);
        (void)monetization::MonetizationPreferences::Preferences<bool>(key).get();
        (void)monetization::MonetizationPreferences::Preferences<std::int64_t>(key).get();
    }
    (void)monetization::MonetizationPreferences::SessionCount.get();
    lq::app::openStore((lq::fuzz::scratch() / "prefs-closed").string());  // lets go of the file
    return 0;
}
