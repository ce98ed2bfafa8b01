/*
 * Applies saved test choices to a screen when it starts. One saved integer picks a button's
 * sprite, another decides which of two objects is visible, and a flag hides the MREC ad. These
 * branches are independent, so one component can take several. The button branch also starts a
 * scale pulse, whose handle stays in pulse_ until onDisable stops it.
 */
#include "game/adglue/Lacquer_AbtestImplementation.h"

#include "game/state/SavedKeys.h"
#include "monetization/monetization_services.h"
#include "platform/prefs.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

// Either reference may be unset and is then skipped, so a scene can supply just one of the two
// objects.
void showEither(lq::GameObject shown, lq::GameObject hidden) {
    if (shown) shown.setActive(true);
    if (hidden) hidden.setActive(false);
}
}  // namespace

void Lacquer_AbtestImplementation::describe(lq::TypeBuilder<Lacquer_AbtestImplementation>& t) {
    t.field("myabtest", &Lacquer_AbtestImplementation::myabtest)
        .field("ObjectWithouttest", &Lacquer_AbtestImplementation::ObjectWithouttest)
        .field("objectWithtest", &Lacquer_AbtestImplementation::objectWithtest)
        .field("mybtnImage", &Lacquer_AbtestImplementation::mybtnImage)
        .field("myspritenext", &Lacquer_AbtestImplementation::myspritenext)
        .field("myspritehome", &Lacquer_AbtestImplementation::myspritehome)
        .field("isbtnImage", &Lacquer_AbtestImplementation::isbtnImage)
        .field("isSpecialScreenSelection", &Lacquer_AbtestImplementation::isSpecialScreenSelection);
}

void Lacquer_AbtestImplementation::start() {
    if (isbtnImage) {
        // The value 1 picks the home sprite; every other value picks the next sprite.
        const bool home = lq::PlayerPrefs::getInt(SavedKeys::kNextHometest) == 1;
        if (mybtnImage) mybtnImage->sprite = home ? myspritehome : myspritenext;
        lq::TweenSettings pulse;
        pulse.ease = lq::Ease::InOutQuad;
        pulse.loops = -1;
        // Yoyo plays each 0.5 s leg back again, so a full pulse takes 1 s and the scale does not
        // jump between loops.
        pulse.loopKind = lq::LoopKind::Yoyo;
        pulse_ = lq::Tween::scale(gameObject(), lq::Vec3{kPulseScale, kPulseScale, 1}, kPulseSeconds, pulse);
    }
    if (myabtest == abtestName::selection) {
        // The value 1 shows objectWithtest and hides the other; every other value does the
        // reverse.
        if (lq::PlayerPrefs::getInt(SavedKeys::kSelectionthreeOrfour) == 1)
            showEither(objectWithtest, ObjectWithouttest);
        else
            showEither(ObjectWithouttest, objectWithtest);
    }
    if (isSpecialScreenSelection) monetization::MonetizationServices::Ads::hideMrec();
}

// Also runs when start never began a pulse, in which case pulse_ still has its initial value.
void Lacquer_AbtestImplementation::onDisable() { lq::Tween::kill(pulse_); }
