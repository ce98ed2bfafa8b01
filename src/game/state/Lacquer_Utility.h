#pragma once
// Single-finger touch queries in world coordinates and the click hit test.
//
// Contract
// - Main thread only; the statics are shared by every caller and not guarded.
// - World positions come from the main camera (platform/drawing.h) at depth 0. Without a
//   main camera nothing can be converted: getPositionVector2 keeps its stored value, the hit
//   tests read false, and one warning is logged per run.
// - A click is the first frame (phase Began) of a touch while it is the only one, over the
//   collider: holding, moving over it after beginning elsewhere, or a second finger never
//   count. Where colliders overlap, only the one the physics point query reports counts.
// - Returned collider pointers are valid until the current callback returns.
#include "platform/input.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace lq {
class Collider2D;
}

class Lacquer_Utility {
public:
    // Result of the last isClicked_2D / isClicked_2Dlayer; false at the start of each.
    static inline bool status = false;
    // Phase returned by the last getTouched_Phase2D.
    static inline lq::TouchPhase touchPhase = lq::TouchPhase::Began;
    // Last world position of the single touch; (0, 0) until one is seen.
    static inline lq::Vec2 vector2D_getPositonVector2{};

    // Exactly one touch is down.
    static bool isTouched();
    // Phase of touch `touchedIndex`, also stored in touchPhase. An index with no touch reads
    // Stationary and logs a warning (platform/input.h).
    static lq::TouchPhase getTouched_Phase2D(int touchedIndex);
    // With exactly one touch: its world position, stored in vector2D_getPositonVector2.
    // Always returns the stored value, so with no or several touches the last single one.
    static lq::Vec2 getPositionVector2();

    // A single touch began this frame over g's 2D collider. False when g has none.
    static bool isClicked_2D(lq::GameObject g);
    // The same with the collider given (null: false) and the point query limited to `layer`.
    static bool isClicked_2Dlayer(lq::Collider2D* collider2D, int layer);
    // The collider the physics world reports in the box centred on pCollider2D's object
    // position with the half-extents of its bounds, within `layerToDetect` (it may be
    // pCollider2D itself). Null when pCollider2D is null or nothing is there.
    static lq::Collider2D* getCollider2DFromOverlapArea(lq::Collider2D* pCollider2D, int layerToDetect);
};
