#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/DeviceSettings.h"
#include "platform/log.h"
#include "platform/share.h"
#include "sdk/share/share_stand_in.h"

namespace lq {
namespace {

namespace fs = std::filesystem;

struct State {
    share::ShareBehaviour behaviour;
    std::vector<share::ShareRecord> records;
};

State& state() {
    static State s;
    return s;
}

void record(const share::ShareRecord& r) {
    state().records.push_back(r);
    fs::path file = state().behaviour.recordFile;
    if (file.empty()) file = engine::dataDir() / "records" / "share.jsonl";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    out << nlohmann::json{{"call", "share"}, {"file", r.file},       {"bytes", r.bytes},
                          {"subject", r.subject}, {"text", r.text}, {"opened", r.opened}}
               .dump()
        << "\n";
    if (!out) log::warning("share: cannot append to " + file.string());
}

}  // namespace

bool ShareSheet::share(std::string_view file, std::string_view subject, std::string_view text) {
    share::ShareRecord r{std::string(file), std::string(subject), std::string(text), 0, false};
    std::error_code ec;
    r.bytes = fs::file_size(r.file, ec);
    if (ec) {
        log::error("share: nothing to share at " + r.file);
    } else if (state().behaviour.fails) {
        log::error("share: the share sheet could not open");
    } else {
        r.opened = true;
        log::info("share: " + r.file);
    }
    record(r);
    return r.opened;
}

namespace share {

void resetShare(const ShareBehaviour& behaviour) { state() = State{behaviour, {}}; }

std::vector<ShareRecord> recordedShares() { return state().records; }

}  // namespace share
}  // namespace lq
