#pragma once
// The system's share sheet: hands a file with a subject and a text to the apps the player
// picks.
//
// Implemented (stand-in, src/sdk/share/): the call is recorded (share.jsonl, docs/sdk.md)
// and answered at once; the settings can make the sheet fail to open.
// Not implemented: any real sheet or target app.
//
// Contract
// - Main thread only.
// - share() returns true when the sheet opened with the file; false (with one log line)
//   when the file is missing or the sheet could not open. Whether the player sent it is not
//   reported.
#include <string>
#include <string_view>

namespace lq {

class ShareSheet {
public:
    static bool share(std::string_view file, std::string_view subject, std::string_view text);
};

}  // namespace lq
