/*
 * Answers the two steps of an in-app review with operations whose outcome is fixed when they are
 * created. Each step picks its error from the behaviour in force, and recorded() notes the call
 * and wraps the error in an Operation. The caller polls isDone() until the delay has passed on the
 * SDK clock; no thread or callback is involved, and State has no lock.
 */
#include "sdk/common/clock.h"
#include "sdk/common/records.h"
#include "sdk/common/settings.h"
#include "sdk/review/review_stand_in.h"

namespace lq::review {
namespace {

// Indexed by ReviewError, so the order must match the enum. The same names serve as the settings'
// choices and in the records.
const std::vector<std::string_view> kErrorNames = {"None", "NetworkUnavailable", "PlayStoreNotFound",
                                                   "InvalidRequest"};

struct State {
    ReviewBehaviour behaviour;
    std::vector<ReviewRecord> calls;
};

State& state() {
    static State s;
    return s;
}

class Operation : public ReviewOperation {
public:
    Operation(ReviewError error, PlayReviewInfo info)
        : error_(error),
          info_(info),
          due_(sdk::SdkClock::now() + std::chrono::duration<double>(state().behaviour.delay).count()) {}
    bool isDone() const override { return sdk::SdkClock::now() >= due_; }
    ReviewError error() const override { return error_; }
    PlayReviewInfo result() const override { return info_; }

private:
    ReviewError error_;
    PlayReviewInfo info_;
    double due_;
};

std::shared_ptr<ReviewOperation> recorded(const char* call, ReviewError error, PlayReviewInfo info) {
    state().calls.push_back({call, error});
    sdk::recordCall("review", call, {{"error", errorName(error)}});
    return std::make_shared<Operation>(error, info);
}

}  // namespace

std::shared_ptr<ReviewOperation> ReviewManager::requestReviewFlow() {
    const ReviewError error = state().behaviour.requestError;
    // The info is valid only if the request succeeded, and launchReviewFlow checks just that.
    return recorded("requestReviewFlow", error, PlayReviewInfo{error == ReviewError::None});
}

std::shared_ptr<ReviewOperation> ReviewManager::launchReviewFlow(const PlayReviewInfo& info) {
    // An invalid info gives InvalidRequest whatever launchError is set to.
    const ReviewError error = info.valid ? state().behaviour.launchError : ReviewError::InvalidRequest;
    return recorded("launchReviewFlow", error, {});
}

void readReviewSettings(sdk::SettingsReader& r, ReviewBehaviour& b) {
    r.choice("requestError", b.requestError, kErrorNames);
    r.choice("launchError", b.launchError, kErrorNames);
    r.seconds("delay", b.delay);
}

void setReviewBehaviour(const ReviewBehaviour& behaviour) { state().behaviour = behaviour; }

void resetReview() { state() = State{}; }

std::vector<ReviewRecord> recordedReviewCalls() { return state().calls; }

// data() ends in a null character here because every name is a view of a whole string literal.
const char* errorName(ReviewError error) { return kErrorNames[static_cast<size_t>(error)].data(); }

}  // namespace lq::review
