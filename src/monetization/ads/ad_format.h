#pragma once
// Ad formats and banner placement; the member names are printed in log lines and reports.
#include <cstdint>
#include <string_view>

namespace monetization {

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4, CollapsibleBanner = 5 };
enum class BannerPosition : int32_t { Top = 0, TopLeft = 1, TopRight = 2, Bottom = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
enum class BannerSize : int32_t { Adaptive = 0, Simple_320x50 = 1 };

// Member names ("CollapsibleBanner"); a value outside the enumeration reads "".
std::string_view adFormatName(AdFormat format);
std::string_view bannerPositionName(BannerPosition position);
std::string_view bannerSizeName(BannerSize size);

}  // namespace monetization
