#pragma once
// Google Play in-app review: ask for the store's review sheet.
//
// Implemented (stand-in, src/sdk/review/): requests and launches are recorded (review.jsonl,
// docs/sdk.md) and finish after the settings' delay on the stand-ins' clock with the
// outcome the settings give; nothing is shown.
// Not implemented: a real sheet; whether the player rated is never reported (as with the
// real service).
//
// Contract
// - Main thread only. Operations are polled: isDone() turns true on a later frame, then
//   error() tells the outcome (ReviewError::None for success).
// - launchReviewFlow needs the info of a successful request; with an empty one the
//   operation ends with ReviewError::InvalidRequest.
#include <memory>

namespace lq::review {

enum class ReviewError { None, NetworkUnavailable, PlayStoreNotFound, InvalidRequest };

struct PlayReviewInfo {
    bool valid = false;
};

class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    virtual bool isDone() const = 0;
    virtual ReviewError error() const = 0;  // meaningful once done
    virtual PlayReviewInfo result() const = 0;  // of a request; empty otherwise
};

class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> requestReviewFlow();
    std::shared_ptr<ReviewOperation> launchReviewFlow(const PlayReviewInfo& info);
};

}  // namespace lq::review
