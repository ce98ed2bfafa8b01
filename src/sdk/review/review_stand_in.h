#pragma once
// Settings and records of the in-app review stand-in (platform/sdk/review.h); section
// "review" of the SDK settings file, records in review.jsonl (docs/sdk.md). Main thread only.
#include <chrono>
#include <string>
#include <vector>

#include "platform/sdk/review.h"

namespace lq::sdk {
class SettingsReader;
}

namespace lq::review {

struct ReviewBehaviour {
    ReviewError requestError = ReviewError::None;
    ReviewError launchError = ReviewError::None;
    std::chrono::milliseconds delay{200};  // on the stand-ins' clock, until an operation is done
};

struct ReviewRecord {
    std::string call;
    ReviewError error = ReviewError::None;
};

void readReviewSettings(sdk::SettingsReader& r, ReviewBehaviour& b);
void setReviewBehaviour(const ReviewBehaviour& behaviour);
// Default behaviour, nothing recorded.
void resetReview();
std::vector<ReviewRecord> recordedReviewCalls();
const char* errorName(ReviewError error);

}  // namespace lq::review
