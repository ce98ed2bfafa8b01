/*
 * Keeps one list of JSON entries per SDK name in a process-wide map, with one mutex shared by
 * appending, copying out and erasing.
 */
#include "sdk/common/call_journal.h"

#include <map>
#include <mutex>

namespace lq::sdk {
namespace {

struct Journals {
    std::mutex mutex;
    std::map<std::string, std::vector<nlohmann::json>, std::less<>> bySdk;
};

Journals& journals() {
    // Never destroyed: stand-in threads may still record while the process's statics go away.
    static Journals* j = new Journals;
    return *j;
}

}  // namespace

void record(std::string_view sdk, nlohmann::json entry) {
    Journals& j = journals();
    std::lock_guard lock(j.mutex);
    auto it = j.bySdk.find(sdk);
    // The string_view is looked up as it is; a string key is built only for an SDK's first entry.
    if (it == j.bySdk.end()) it = j.bySdk.emplace(std::string(sdk), std::vector<nlohmann::json>{}).first;
    it->second.push_back(std::move(entry));
}

std::vector<nlohmann::json> recorded(std::string_view sdk) {
    Journals& j = journals();
    std::lock_guard lock(j.mutex);
    auto it = j.bySdk.find(sdk);
    // Copied while the lock is held, so later records don't change the caller's list.
    return it == j.bySdk.end() ? std::vector<nlohmann::json>{} : it->second;
}

void clearRecorded(std::string_view sdk) {
    Journals& j = journals();
    std::lock_guard lock(j.mutex);
    j.bySdk.erase(std::string(sdk));
}

}  // namespace lq::sdk
