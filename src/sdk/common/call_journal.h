#pragma once
// What a stand-in SDK was asked and what it answered, one JSON object per call or callback,
// kept in memory per SDK for tests and the headless runner.
//
// Contract
// - Callable from any thread; entries of one SDK keep their order.
// - Every entry holds "call" (the call or callback's name) and the values it carried.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace lq::sdk {

void record(std::string_view sdk, nlohmann::json entry);
std::vector<nlohmann::json> recorded(std::string_view sdk);
void clearRecorded(std::string_view sdk);

}  // namespace lq::sdk
