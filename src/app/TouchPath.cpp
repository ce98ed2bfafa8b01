/*
 * Turns a list of screen points into one finger's touch, queued an event at a time as the caller
 * counts up k. The factories and extend() only build the list; step() keeps no position of its
 * own, so the same path can be played again from k = 0. The list is never empty, which front(),
 * back() and the move count rely on.
 */
#include "app/TouchPath.h"

#include <algorithm>
#include <cmath>

namespace lq::app {

namespace {
constexpr int64_t kFinger = 0;  // the front end's id for the script's one finger
}

TouchPath TouchPath::tap(Vec2 at) { return through({at}); }

TouchPath TouchPath::line(Vec2 from, Vec2 to, int64_t moves) {
    moves = std::max<int64_t>(1, moves);
    std::vector<Vec2> points{from};
    for (int64_t k = 1; k <= moves; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(moves);
        points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return through(std::move(points));
}

TouchPath TouchPath::through(std::vector<Vec2> points) {
    TouchPath path;
    path.points_ = std::move(points);
    // No points become a tap at the default point, which keeps the list non-empty.
    if (path.points_.empty()) path.points_.push_back({});
    return path;
}

void TouchPath::extend(Vec2 to, float maxStep) {
    const Vec2 from = points_.back();
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // A length of 25 with maxStep 10 gives 3 moves. A maxStep below 1 counts as 1, which also
    // avoids dividing by zero.
    const int64_t moves = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(length / std::max(maxStep, 1.0f))));
    for (int64_t k = 1; k <= moves; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(moves);
        points_.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
}

Progress TouchPath::step(engine::InputQueue& queue, int64_t k) const {
    // Three points give 2 moves: down at k = 0, moves at 1 and 2, up at 3, Done at 4.
    const int64_t moves = static_cast<int64_t>(points_.size()) - 1;
    if (k == 0) {
        queue.fingerDown(kFinger, points_.front());
    } else if (k <= moves) {
        queue.fingerMove(kFinger, points_[static_cast<size_t>(k)]);
    } else if (k == moves + 1) {
        queue.fingerUp(kFinger, points_.back());
    } else {
        return Progress::Done;
    }
    return Progress::Running;
}

}  // namespace lq::app
