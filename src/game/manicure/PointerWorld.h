#pragma once
// Screen pixels to the play screen's world through the main camera, at depth 0.
//
// Contract
// - Main thread only.
// - Without a main camera nothing can be converted: the result is empty and one warning is
//   logged per run (the callers then leave their objects where they are).
#include <optional>

#include "platform/math.h"

namespace manicure {

std::optional<lq::Vec2> pointerWorld(lq::Vec2 screen);

}  // namespace manicure
