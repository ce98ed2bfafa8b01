#pragma once
// Input: the touches of this frame, the primary mouse button and the back key.
//
// Contract
// - Main thread only. Every value is fixed for the whole frame: the raw events that arrive
//   meanwhile are applied at the start of the next frame's input phase.
// - Positions are screen pixels from the screen's lower-left corner.
// - A touch reads `Began` on its first frame, `Moved` or `Stationary` on the frames between
//   (moved: its position changed since the last frame), and `Ended` (or `Canceled`) on its
//   last frame; the frame after, it is gone. Every touch is seen for at least two frames:
//   one that begins and ends before a frame starts still reads Began, then Ended.
// - Touches are listed in the order they began. A finger id is the smallest one not used by
//   another listed touch, and stays the touch's while it lasts.
// - The first touch (one that begins while no other touch is listed) is mirrored as mouse
//   button 0: getMouseButtonDown on its first frame, getMouseButton from that frame while
//   it lasts, getMouseButtonUp (and getMouseButton false) on its last frame, whether it
//   ended or was canceled; mousePosition follows it and keeps its last position after. A
//   touch that begins while another is listed is not mirrored. Other buttons read false.
// - getTouch with an index outside 0..touchCount()-1 logs a warning and returns a touch
//   with finger id -1, phase Stationary, at (0, 0).
// - Keys: getKeyDown on the frame a key went down, getKey while it is down, getKeyUp on the
//   frame it came up. The phone's back key is KeyCode::Escape.
#include "platform/math.h"

namespace lq {

// Numbered as callers compare them (0 began ... 4 canceled).
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Stationary;
    Vec2 position;       // pixels
    Vec2 deltaPosition;  // pixels moved since the last frame (0 on the first)
};

enum class KeyCode { Escape };

class Input {
public:
    static int touchCount();
    static Touch getTouch(int index);

    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();

    static bool getKeyDown(KeyCode key);
    static bool getKey(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // The back key was released this frame (getKeyUp(KeyCode::Escape)).
    static bool backPressed() { return getKeyUp(KeyCode::Escape); }
};

}  // namespace lq
