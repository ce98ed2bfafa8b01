#include "monetization/analytics/analytics_manager.h"

#include <mutex>

#include "monetization/runtime/logger.h"

namespace monetization {
namespace {

std::mutex gMutex;
std::vector<AdRevenueInfo> gReported;

}  // namespace

void AnalyticsManager::reportAdRevenue(const AdRevenueInfo& info) {
    Message::log(Tag::SDK, "ReportAdRevenue " + info.toString());
    std::lock_guard lock(gMutex);
    gReported.push_back(info);
}

std::vector<AdRevenueInfo> AnalyticsManager::reported() {
    std::lock_guard lock(gMutex);
    return gReported;
}

void AnalyticsManager::clear() {
    std::lock_guard lock(gMutex);
    gReported.clear();
}

}  // namespace monetization
