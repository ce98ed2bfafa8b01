#pragma once
// Settings and records of the share-sheet stand-in (platform/share.h); section "share" of
// the SDK settings file, records in share.jsonl (docs/sdk.md). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace lq::sdk {
class SettingsReader;
}

namespace lq::share {

struct ShareBehaviour {
    bool fails = false;  // the sheet cannot open: share() returns false
};

struct ShareRecord {
    std::string file, subject, text;
    std::uintmax_t bytes = 0;  // the file's size when shared
    bool opened = false;
};

void readShareSettings(sdk::SettingsReader& r, ShareBehaviour& b);
void setShareBehaviour(const ShareBehaviour& behaviour);
// Default behaviour, nothing recorded.
void resetShare();
std::vector<ShareRecord> recordedShares();

}  // namespace lq::share
