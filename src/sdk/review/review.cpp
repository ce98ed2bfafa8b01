#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/device/DeviceSettings.h"
#include "platform/log.h"
#include "sdk/review/review_stand_in.h"

namespace lq::review {
namespace {

namespace fs = std::filesystem;

struct State {
    ReviewBehaviour behaviour;
    std::vector<ReviewRecord> records;
};

State& state() {
    static State s;
    return s;
}

double now() { return engine::hasEngine() ? engine::current().clock().unscaledTime : 0; }

class Operation : public ReviewOperation {
public:
    Operation(ReviewError error, PlayReviewInfo info)
        : error_(error), info_(info), due_(now() + state().behaviour.delaySeconds) {}
    bool isDone() const override { return now() >= due_; }
    ReviewError error() const override { return error_; }
    PlayReviewInfo result() const override { return info_; }

private:
    ReviewError error_;
    PlayReviewInfo info_;
    double due_;
};

std::shared_ptr<ReviewOperation> recorded(const char* call, ReviewError error, PlayReviewInfo info) {
    state().records.push_back({call, error});
    fs::path file = state().behaviour.recordFile;
    if (file.empty()) file = engine::dataDir() / "records" / "review.jsonl";
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app);
    out << nlohmann::json{{"call", call}, {"error", errorName(error)}}.dump() << "\n";
    if (!out) log::warning("review: cannot append to " + file.string());
    return std::make_shared<Operation>(error, info);
}

}  // namespace

std::shared_ptr<ReviewOperation> ReviewManager::requestReviewFlow() {
    const ReviewError error = state().behaviour.requestError;
    return recorded("requestReviewFlow", error, PlayReviewInfo{error == ReviewError::None});
}

std::shared_ptr<ReviewOperation> ReviewManager::launchReviewFlow(const PlayReviewInfo& info) {
    const ReviewError error = info.valid ? state().behaviour.launchError : ReviewError::InvalidRequest;
    return recorded("launchReviewFlow", error, {});
}

void resetReview(const ReviewBehaviour& behaviour) { state() = State{behaviour, {}}; }

std::vector<ReviewRecord> recordedReviewCalls() { return state().records; }

const char* errorName(ReviewError error) {
    switch (error) {
        case ReviewError::None: return "None";
        case ReviewError::NetworkUnavailable: return "NetworkUnavailable";
        case ReviewError::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewError::InvalidRequest: return "InvalidRequest";
    }
    return "None";
}

}  // namespace lq::review
