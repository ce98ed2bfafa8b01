/*
 * Switches a nail's colour surface on and starts the indicator that goes with it. The two halves
 * are independent: a nail that lacks the surface is reported, and the indicator still runs.
 */
#include "game/manicure/ColourStep.h"

#include <string>

#include "game/painting/PaintSurface.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/log.h"

namespace manicure {

void startColourSurface(lq::Transform nail, lq::GameObject indicator, std::string_view who) {
    const lq::GameObject surface = nail.child(0).gameObject();
    auto* drawing = surface.getComponent<lq::SpriteRenderer>();
    auto* paint = surface.getComponent<painting::PaintSurface>();
    // Both parts are required before either is enabled, so a half-equipped nail is left untouched.
    if (!drawing || !paint) {
        lq::log::warning(std::string(who) + ": no colour surface at child 0 of the nail \"" +
                         std::string(nail.gameObject().name()) + "\"");
    } else {
        drawing->setEnabled(true);
        paint->setEnabled(true);
        const lq::Vec3 local = surface.transform().localPosition();
        // Just the depth changes: a surface at local (3, -2, 5) ends at (3, -2, 0).
        surface.transform().setLocalPosition({local.x, local.y, 0});
    }
    if (auto* animator = indicator.getComponent<lq::Animator>()) {
        animator->setEnabled(true);
        animator->rebind();
        animator->play("CircleAniamtion");
    }
}

}  // namespace manicure
