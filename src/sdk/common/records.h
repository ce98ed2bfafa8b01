#pragma once
// The stand-ins' records: every SDK call and every callback, one JSON line each, appended to
// one file per SDK ("admob.jsonl") in the records folder (docs/sdk.md describes the lines).
//
// Contract
// - Callable from any thread; a line is written whole and flushed before the call returns.
// - Each line carries the stand-ins' clock (frame, game time, real time), the SDK's name,
//   "call" or "callback" with its name, then the given fields in their order. Fields must
//   not reuse those six names.
// - Without a folder (tests), or when a file cannot be written, lines are kept in memory
//   instead; lines() and contains() read the run's lines from wherever they went.
//   setFolder starts a new run: memory is emptied, and each SDK's file is replaced at its
//   first line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace lq::sdk {

enum class RecordKind { Call, Callback };

using RecordFields = nlohmann::ordered_json;  // one object; null: no fields

class Records {
public:
    static void setFolder(const std::filesystem::path& folder);  // empty: memory only
    static std::filesystem::path folder();
    static void add(std::string_view sdk, RecordKind kind, std::string_view name, const RecordFields& fields = {});
    // The SDK's lines so far, oldest first.
    static std::vector<std::string> lines(std::string_view sdk);
    // True when a line of the SDK so far contains `text`.
    static bool contains(std::string_view sdk, std::string_view text);
};

// Shorthands.
inline void recordCall(std::string_view sdk, std::string_view name, const RecordFields& fields = {}) {
    Records::add(sdk, RecordKind::Call, name, fields);
}
inline void recordCallback(std::string_view sdk, std::string_view name, const RecordFields& fields = {}) {
    Records::add(sdk, RecordKind::Callback, name, fields);
}

}  // namespace lq::sdk
