#pragma once
// Settings and records of the in-app review stand-in (platform/sdk/review.h).
//
// Each request and launch appends {"call": "requestReviewFlow" | "launchReviewFlow",
// "error": NAME} to the record file, NAME being "None", "NetworkUnavailable",
// "PlayStoreNotFound" or "InvalidRequest". Main thread only.
#include <string>
#include <vector>

#include "platform/sdk/review.h"

namespace lq::review {

struct ReviewBehaviour {
    ReviewError requestError = ReviewError::None;
    ReviewError launchError = ReviewError::None;
    double delaySeconds = 0.2;  // real seconds on the engine's clock until an operation is done
    std::string recordFile;     // empty: <data folder>/records/review.jsonl
};

struct ReviewRecord {
    std::string call;
    ReviewError error = ReviewError::None;
};

void resetReview(const ReviewBehaviour& behaviour = {});
std::vector<ReviewRecord> recordedReviewCalls();
const char* errorName(ReviewError error);

}  // namespace lq::review
