/*
 * Collects raw input events under a lock and turns them, frame by frame, into touches, key states
 * and a mouse button. A frame applies events in order and stops at the first one that would hide a
 * change already made in it. The rest is returned, and putBack can queue it ahead of newer events
 * for the next frame. The touch list and its tracking list run in parallel, so an index must mean
 * the same pointer in both.
 */
#include "engine/input/InputQueue.h"

#include <algorithm>
#include <utility>

namespace lq::engine {

void InputQueue::push(RawEvent event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

std::vector<RawEvent> InputQueue::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

// Older events go in front: putting back A and B while C is queued gives A, B, C.
void InputQueue::putBack(std::vector<RawEvent> events) {
    if (events.empty()) return;
    std::lock_guard lock(mutex_);
    events.insert(events.end(), events_.begin(), events_.end());
    events_ = std::move(events);
}

std::vector<RawEvent> InputFrame::advance(std::vector<RawEvent> events) {
    startFrame();
    auto waiting = events.begin();
    while (waiting != events.end() && apply(*waiting)) ++waiting;
    finishFrame();
    return {waiting, events.end()};
}

// An ended touch stays listed for the frame it ended in and is removed here. Walking backwards
// keeps the remaining indexes valid while erasing.
void InputFrame::startFrame() {
    for (size_t i = touches_.size(); i-- > 0;) {
        const TouchPhase phase = touches_[i].phase;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            tracked_.erase(tracked_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            touches_[i].phase = TouchPhase::Stationary;
        }
    }
    endedThisFrame_.clear();
    for (KeyState& key : keys_) key.down = key.up = false;
}

bool InputFrame::apply(const RawEvent& event) {
    return event.kind == RawEvent::Kind::KeyDown || event.kind == RawEvent::Kind::KeyUp ? applyKey(event)
                                                                                        : applyPointer(event);
}

bool InputFrame::applyPointer(const RawEvent& event) {
    const int i = live(event.source);
    switch (event.kind) {
        case RawEvent::Kind::Down:
            if (i >= 0) {
                touches_[static_cast<size_t>(i)].position = event.position;
            } else {
                // A source whose touch ended in this frame waits for the next one, so it is not
                // listed twice at once.
                if (std::ranges::find(endedThisFrame_, event.source) != endedThisFrame_.end()) return false;
                // Touches that ended in this frame are still listed, so a new one beside them does
                // not become primary.
                const bool first = touches_.empty();
                touches_.push_back({freeFingerId(), TouchPhase::Began, event.position, {}});
                tracked_.push_back({event.source, event.position, first});
            }
            return true;
        case RawEvent::Kind::Move:
            if (i >= 0) touches_[static_cast<size_t>(i)].position = event.position;
            // With no touches, a mouse that moves without its button still updates the pointer
            // position.
            if (i < 0 && event.source.mouse && touches_.empty()) mousePosition_ = event.position;
            return true;
        case RawEvent::Kind::Up:
        case RawEvent::Kind::Cancel: {
            if (i < 0) return true;
            Touch& touch = touches_[static_cast<size_t>(i)];
            // A quick tap is spread out: Down and Up arriving together give Began in this frame
            // and Ended in the next.
            if (touch.phase == TouchPhase::Began) return false;
            const bool up = event.kind == RawEvent::Kind::Up;
            if (up) touch.position = event.position;
            touch.phase = up ? TouchPhase::Ended : TouchPhase::Canceled;
            endedThisFrame_.push_back(event.source);
            return true;
        }
        default:
            return true;
    }
}

bool InputFrame::applyKey(const RawEvent& event) {
    KeyState& key = keys_[index(event.key)];
    if (event.kind == RawEvent::Kind::KeyDown) {
        // A key shows either down or up within a frame, so the opposite change waits for the next
        // one.
        if (key.up) return false;
        // Repeated KeyDown events for a held key change nothing.
        if (!key.held) key.held = key.down = true;
    } else {
        if (key.down) return false;
        if (key.held) {
            key.held = false;
            key.up = true;
        }
    }
    return true;
}

// Phases and deltas follow from where each touch was at the end of the last frame; the
// mouse button follows the primary touch.
void InputFrame::finishFrame() {
    mouseDown_ = mouseHeld_ = mouseUp_ = false;
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch& touch = touches_[i];
        Tracked& tracked = tracked_[i];
        // A new touch starts with a zero delta, even when it moved again within its first frame.
        if (touch.phase == TouchPhase::Began) tracked.lastFrame = touch.position;
        touch.deltaPosition = {touch.position.x - tracked.lastFrame.x,
                               touch.position.y - tracked.lastFrame.y};
        tracked.lastFrame = touch.position;
        const bool moved = touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0;
        // From (10, 10) to (13, 10) gives delta (3, 0) and Moved. Began, Ended and Canceled keep
        // their phase whatever the delta.
        if (touch.phase == TouchPhase::Stationary && moved) touch.phase = TouchPhase::Moved;
        if (!tracked.primary) continue;
        mousePosition_ = touch.position;
        mouseDown_ = touch.phase == TouchPhase::Began;
        mouseUp_ = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        mouseHeld_ = !mouseUp_;
    }
}

int InputFrame::live(PointerSource source) const {
    for (size_t i = 0; i < touches_.size(); ++i) {
        const TouchPhase phase = touches_[i].phase;
        if (tracked_[i].source == source && phase != TouchPhase::Ended && phase != TouchPhase::Canceled)
            return static_cast<int>(i);
    }
    return -1;
}

// Gives the lowest id not in use: with 0 and 2 listed, the next is 1. A touch that ended in this
// frame still holds its id.
int InputFrame::freeFingerId() const {
    int id = 0;
    while (std::ranges::any_of(touches_, [id](const Touch& t) { return t.fingerId == id; })) ++id;
    return id;
}

}  // namespace lq::engine
