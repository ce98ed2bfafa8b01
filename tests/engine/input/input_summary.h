#pragma once
// One frame's input as a line, so that tests compare whole frames in tables:
// "Began#0@10,20 Moved#1@5,5 | down held | 10,20" (touches in order: phase, finger id,
// position; then the mouse button's flags, or "-"; then the mouse position).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/input.h"

namespace lq::test {

inline std::string showPoint(Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

inline std::string showPhase(TouchPhase phase) {
    static const char* const kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return kNames[static_cast<int>(phase)];
}

inline std::string inputSummary(const std::vector<Touch>& touches, bool down, bool held, bool up,
                                Vec2 mouse) {
    std::string line;
    for (const Touch& t : touches)
        line += showPhase(t.phase) + "#" + std::to_string(t.fingerId) + "@" + showPoint(t.position) + " ";
    if (touches.empty()) line += "- ";
    std::string flags = std::string(down ? " down" : "") + (held ? " held" : "") + (up ? " up" : "");
    line += "|" + (flags.empty() ? std::string(" -") : flags) + " | " + showPoint(mouse);
    return line;
}

// What lq::Input reports this frame.
inline std::string inputSummary() {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::getTouch(i));
    return inputSummary(touches, Input::getMouseButtonDown(0), Input::getMouseButton(0),
                        Input::getMouseButtonUp(0), Input::mousePosition());
}

}  // namespace lq::test
