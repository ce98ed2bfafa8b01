/*
 * Maps the ad enumerations to their printed names through tables indexed by enumerator value, with
 * one shared bounds-checked lookup.
 */
#include "monetization/ads/ad_format.h"

#include <array>

namespace monetization {
namespace {

template <size_t N, class E> std::string_view nameIn(const std::array<std::string_view, N>& names, E value) {
    // A negative value converts to a huge size_t, so the single upper-bound test rejects it too:
    // -1 yields an empty view.
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

// Entries must stay in enumerator order: MRec is 4, hence index 4 here. Reordering one side alone
// still compiles but gives wrong names.
constexpr std::array<std::string_view, 6> kFormats{"Interstitial", "Rewarded", "AppOpen",
                                                   "Banner",       "MRec",     "CollapsibleBanner"};
constexpr std::array<std::string_view, 7> kPositions{"Top",        "TopLeft",     "TopRight", "Bottom",
                                                     "BottomLeft", "BottomRight", "Center"};
constexpr std::array<std::string_view, 2> kSizes{"Adaptive", "Simple_320x50"};

}  // namespace

std::string_view adFormatName(AdFormat format) { return nameIn(kFormats, format); }
std::string_view bannerPositionName(BannerPosition position) { return nameIn(kPositions, position); }
std::string_view bannerSizeName(BannerSize size) { return nameIn(kSizes, size); }

}  // namespace monetization
