#pragma once
// AppMetrica SDK: the part the runtime's dispatcher needs.
//
// Implemented (stand-in, src/sdk/appmetrica/): unhandled-exception reports, recorded in
// memory and written to the program's log.
// Not implemented yet: activation, events, ad revenue, external attribution.
//
// Contract
// - Callable from any thread; the report is taken before the call returns.
#include <string_view>

namespace lq::appmetrica {

class AppMetrica {
public:
    // An exception the app caught without handling it: its type name, message and trace
    // (the trace may be empty).
    static void reportUnhandledException(std::string_view type, std::string_view message,
                                         std::string_view stackTrace);
};

}  // namespace lq::appmetrica
