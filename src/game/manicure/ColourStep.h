#pragma once
// Starting a nail's first colour step: the nail's child 0 is its colour surface, whose
// drawing and paint surface wait disabled until the nail is ready to paint (its cut is done,
// or it arrived without one).
//
// Contract
// - startColourSurface enables the SpriteRenderer and the paint surface on `nail`'s child 0,
//   moves that child to z 0 and plays "CircleAniamtion" on the indicator's Animator (rebound
//   first; none: no animation). Without a drawing or a surface there it logs one warning
//   naming `who` and the nail, and still plays the indicator. Main thread only.
#include <string_view>

#include "platform/scene.h"

namespace manicure {

void startColourSurface(lq::Transform nail, lq::GameObject indicator, std::string_view who);

}  // namespace manicure
