/*
 * Draws the level map once, at start, from the saved level number. Children 0 and 1 of each stop
 * are its two marks, and the newest stop is also given a scale tween.
 */
#include "game/levels/Lacquer_MapStops.h"

#include <algorithm>
#include <string>

#include "game/state/Progress.h"
#include "game/state/SavedKeys.h"
#include "platform/prefs.h"
#include "platform/tween.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.6f;

void show(lq::GameObject stop, int part, bool shown) {
    if (lq::GameObject g = stop.transform().child(part).gameObject()) g.setActive(shown);
}

}  // namespace

void Lacquer_MapStops::describe(lq::TypeBuilder<Lacquer_MapStops>& t) {
    t.field("stops", &Lacquer_MapStops::stops).field("progress", &Lacquer_MapStops::progress);
}

void Lacquer_MapStops::start() {
    // The clamp turns a saved 0 into 1 and a number past the end into the last level. With 3
    // saved, stops 1 and 2 are done, stop 3 pulses and the text counts 2.
    const int newest = std::clamp(lq::PlayerPrefs::getInt(SavedKeys::kLevelName1), 1, kMatchingLevelCount);
    for (int n = 1; n <= static_cast<int>(stops.size()); ++n) {
        const lq::GameObject stop = stops[n - 1];
        // An empty slot is passed over but keeps its number, so later stops do not shift.
        if (!stop) continue;
        show(stop, 0, n < newest);
        show(stop, 1, n == newest);
        if (n != newest) continue;
        lq::TweenSettings pulse;
        pulse.ease = lq::Ease::InOutQuad;
        pulse.loops = -1;
        pulse.loopKind = lq::LoopKind::Yoyo;
        lq::Tween::scale(stop, lq::Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds, pulse);
    }
    if (lq::Text* text = progress.get())
        text->text = std::to_string(newest - 1) + " of " + std::to_string(kMatchingLevelCount) + " designs done";
}
