/*
 * Reads one network's settings into a NetworkBehaviour and gives formats and outcomes their names.
 * readNetworkBehaviour takes the network-wide members from the SettingsReader and hands a child
 * reader for each format to readFormat, which in turn leaves the outcome list to readFill. The two
 * name tables are indexed by enum value, so their order and the order of the enumerators must
 * change together.
 */
#include "sdk/ads/ad_behaviour.h"

#include <array>
#include <nlohmann/json.hpp>

#include "sdk/common/settings.h"

namespace lq::sdk::ads {
namespace {

constexpr std::array<std::string_view, 5> kFormats{"interstitial", "rewarded", "appOpen", "banner", "mrec"};
constexpr std::array<std::string_view, 4> kOutcomes{"fill", "fail:no-fill", "fail:network-error",
                                                    "fail:internal-error"};

// The position in kOutcomes becomes the enum value: "fail:no-fill" is found at 1 and gives
// Outcome::NoFill. Anything but a string, or an unlisted string, gives nullopt.
std::optional<Outcome> outcomeNamed(const nlohmann::json& j) {
    if (!j.is_string()) return std::nullopt;
    for (size_t i = 0; i < kOutcomes.size(); ++i)
        if (j.get<std::string>() == kOutcomes[i]) return static_cast<Outcome>(i);
    return std::nullopt;
}

// One outcome, or a non-empty list of them.
void readFill(SettingsReader& r, std::vector<Outcome>& out) {
    const nlohmann::json* j = r.raw("fill");
    if (!j) return;
    std::vector<Outcome> fill;
    // A single value is wrapped in a one-element array, so "fill" and ["fill"] take the same path.
    for (const nlohmann::json& e : j->is_array() ? *j : nlohmann::json::array({*j})) {
        const std::optional<Outcome> o = outcomeNamed(e);
        // One bad entry discards the good ones before it, so a partly valid list ends in the same
        // failure as an empty one, and `out` keeps what it had.
        if (!o) fill.clear();
        if (!o) break;
        fill.push_back(*o);
    }
    if (fill.empty())
        return r.fail("fill",
                      "expected fill, fail:no-fill, fail:network-error, fail:internal-error or a list of them, not " +
                          j->dump());
    out = std::move(fill);
}

void readFormat(SettingsReader r, FormatBehaviour& f) {
    r.seconds("fillDelay", f.fillDelay);
    readFill(r, f.fill);
    r.read("paid", f.paid);
    r.read("revenue", f.revenue);
    r.read("currency", f.currency);
    r.seconds("refresh", f.refresh);
    r.seconds("expiresAfter", f.expiresAfter);
}

}  // namespace

std::string_view formatName(Format format) { return kFormats[static_cast<size_t>(format)]; }
std::string_view outcomeName(Outcome outcome) { return kOutcomes[static_cast<size_t>(outcome)]; }

const FormatBehaviour& NetworkBehaviour::of(Format format) const {
    switch (format) {
        case Format::Interstitial: return interstitial;
        case Format::Rewarded: return rewarded;
        case Format::AppOpen: return appOpen;
        case Format::Banner: return banner;
        case Format::MRec: return mrec;
    }
    return interstitial;
}

void readNetworkBehaviour(SettingsReader& r, NetworkBehaviour& b) {
    r.read("ready", b.ready);
    r.seconds("readyDelay", b.readyDelay);
    // Same order as kFormats, since the loop pairs the two by index.
    FormatBehaviour* formats[] = {&b.interstitial, &b.rewarded, &b.appOpen, &b.banner, &b.mrec};
    for (size_t i = 0; i < kFormats.size(); ++i) readFormat(r.child(kFormats[i]), *formats[i]);
    r.seconds("countdown", b.countdown);
    r.choice("close", b.close, {"default", "auto", "manual"});
    r.seconds("closeAfter", b.closeAfter);
    r.choice("reward", b.reward, {"beforeClose", "afterClose", "none"});
    r.seconds("rewardDelay", b.rewardDelay);
    r.read("duplicateCallbacks", b.duplicateCallbacks);
    r.read("collapsible", b.collapsible);
    r.seconds("collapseAfter", b.collapseAfter);
}

}  // namespace lq::sdk::ads
