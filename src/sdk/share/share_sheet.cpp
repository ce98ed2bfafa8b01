/*
 * Plays the share sheet by checking the file and noting the attempt. share() decides at once
 * whether the sheet opens, keeps a record in State for recordedShares() and writes the same facts
 * to the records. The behaviour set from the settings can make it fail; State has no lock.
 */
#include <filesystem>

#include "platform/log.h"
#include "platform/share.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/share/share_stand_in.h"

namespace lq {
namespace {

struct State {
    share::ShareBehaviour behaviour;
    std::vector<share::ShareRecord> shares;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool ShareSheet::share(std::string_view file, std::string_view subject, std::string_view text) {
    share::ShareRecord r{std::string(file), std::string(subject), std::string(text), 0, false};
    std::error_code ec;
    // The overload with an error code reports a missing file through ec instead of throwing. This
    // is checked first, so a missing file is logged as such even when the sheet is set to fail.
    r.bytes = std::filesystem::file_size(r.file, ec);
    if (ec) {
        log::error("share: nothing to share at " + r.file);
    } else if (state().behaviour.fails) {
        log::error("share: the share sheet could not open");
    } else {
        r.opened = true;
    }
    // Failed attempts are kept too, with opened false.
    state().shares.push_back(r);
    sdk::recordCall("share", "share",
                    {{"file", r.file}, {"bytes", r.bytes}, {"subject", r.subject}, {"text", r.text}, {"opened", r.opened}});
    return r.opened;
}

namespace share {

void readShareSettings(sdk::SettingsReader& r, ShareBehaviour& b) { r.read("fails", b.fails); }

void setShareBehaviour(const ShareBehaviour& behaviour) { state().behaviour = behaviour; }

void resetShare() { state() = State{}; }

std::vector<ShareRecord> recordedShares() { return state().shares; }

}  // namespace share
}  // namespace lq
