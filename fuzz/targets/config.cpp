// The runtime's settings assets ("Configurations/SDKConfiguration" and the others): one
// JSON record read as each record type.
#include <nlohmann/json.hpp>

#include "fuzz_input.h"
#include "monetization/consent/consent_configuration.h"
#include "monetization/runtime/configuration_reader.h"
#include "monetization/runtime/configurations.h"
#include "platform/log.h"

namespace {

// Reads the shared document into a fresh, default-built record that is dropped on return, so the
// reading itself is what runs.
template <class T> void readAs(const nlohmann::json& doc) {
    monetization::ConfigReader reader(doc, "fuzz");
    T record;
    monetization::readConfiguration(reader, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lq::log::Capture quiet;
    // With no callback and exceptions turned off, malformed JSON comes back as a discarded value
    // instead of a throw, and the check below ends the run there before the document is read as a
    // record.
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    readAs<monetization::SDKConfiguration>(doc);
    readAs<monetization::InternetPanelConfiguration>(doc);
    readAs<monetization::PrivacyConfiguration>(doc);
    readAs<monetization::RemoteConfiguration>(doc);
    readAs<monetization::AdUnitsConfiguration>(doc);
    readAs<monetization::ConsentConfiguration>(doc);
    return 0;
}
