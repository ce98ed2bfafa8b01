#pragma once
// The script's one finger (touch 0, mirrored as mouse button 0) following a path of screen
// points, one point a frame: the input path of the script's touch lines and of the bot.
#include <cstdint>
#include <vector>

#include "app/Script.h"
#include "engine/input/InputQueue.h"
#include "platform/math.h"

namespace lq::app {

class TouchPath {
public:
    // Down and up at `at` (2 frames).
    static TouchPath tap(Vec2 at);
    // Down at `from`, `moves` evenly spaced moves ending at `to` (at least one), up there.
    static TouchPath line(Vec2 from, Vec2 to, int64_t moves);
    // Down at the first point, a move to each later one, up at the last. At least one point.
    static TouchPath through(std::vector<Vec2> points);
    // Also moves through `to` in steps of at most `maxStep` pixels.
    void extend(Vec2 to, float maxStep);

    // Polled for frames k = 0, 1, ... before each frame runs: queues the down (k = 0), the
    // moves, then the up; Done once the frame that ends the touch has run.
    Progress step(engine::InputQueue& queue, int64_t k) const;
    // The frame of the up: polling with it next releases the finger where it is.
    int64_t upFrame() const { return static_cast<int64_t>(points_.size()); }
    Vec2 last() const { return points_.back(); }

private:
    std::vector<Vec2> points_;
};

}  // namespace lq::app
