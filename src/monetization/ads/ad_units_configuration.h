#pragma once
// The configured ad-unit ids of each network ("Configurations/AdUnitsSettings"). Field
// names are those of the settings file.
#include <optional>
#include <string>
#include <vector>

#include "monetization/ads/ad_format.h"

namespace monetization {

struct AdUnitsConfiguration {
    struct AdUnitIdInfo {
        AdFormat AdType = AdFormat::Interstitial;
        std::string AdUnitId;
        AdUnitIdInfo() = default;
        AdUnitIdInfo(AdFormat adType, std::string adUnit) : AdType(adType), AdUnitId(std::move(adUnit)) {}
    };

    class AdNetworkInfo {
    public:
        std::string AppKey;  // the network's application key or id

        AdNetworkInfo() = default;
        AdNetworkInfo(std::string appKey, std::vector<AdUnitIdInfo> adUnitsInfo)
            : AppKey(std::move(appKey)), AdUnitsInfo_(std::move(adUnitsInfo)) {}

        // The first entry of format `type`, in order; nullopt when there is none.
        std::optional<AdUnitIdInfo> tryGetAdUnitInfo(AdFormat type) const {
            for (const AdUnitIdInfo& info : AdUnitsInfo_)
                if (info.AdType == type) return info;
            return std::nullopt;
        }
        const std::vector<AdUnitIdInfo>& adUnitsInfo() const { return AdUnitsInfo_; }

    private:
        std::vector<AdUnitIdInfo> AdUnitsInfo_;
    };

    // Unset fields read the enumerations' first members, as the settings files expect.
    struct BannerInfo {
        monetization::BannerSize bannerSize = monetization::BannerSize::Adaptive;
        monetization::BannerPosition BannerPosition = monetization::BannerPosition::Top;
        monetization::BannerPosition MrecPosition = monetization::BannerPosition::Top;
    };

    bool ShowAppopenOnLoad = true;
    bool TestAds = false;
    BannerInfo BannerSettings;
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
};

}  // namespace monetization
