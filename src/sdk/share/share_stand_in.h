#pragma once
// Settings and records of the share-sheet stand-in (platform/share.h).
//
// Each call appends {"call": "share", "file": PATH, "bytes": N, "subject": S, "text": T,
// "opened": BOOL} to the record file (one JSON line per call) and to the in-memory list.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace lq::share {

struct ShareBehaviour {
    bool fails = false;      // the sheet cannot open: share() returns false
    std::string recordFile;  // empty: <data folder>/records/share.jsonl
};

struct ShareRecord {
    std::string file, subject, text;
    std::uintmax_t bytes = 0;  // the file's size when shared
    bool opened = false;
};

void resetShare(const ShareBehaviour& behaviour = {});
std::vector<ShareRecord> recordedShares();

}  // namespace lq::share
