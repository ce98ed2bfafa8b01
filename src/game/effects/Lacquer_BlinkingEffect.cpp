/*
 * Runs a looping scale pulse on a hint and its first child, and switches their visibility on
 * outside events. Enabling starts the tweens and subscribes to the tone event, and disabling
 * undoes both, so the two must stay paired. Hand indicators share one static nail-click slot, with
 * nailClickHolder_ recording which of them owns it.
 */
#include "game/effects/Lacquer_BlinkingEffect.h"

#include "game/manicure/Lacquer_NailClick.h"
#include "game/painting/Lacquer_UiButtonClicks.h"
#include "platform/tween.h"

namespace {
constexpr float kPulseScale = 200, kChildScale = 1, kHalfCycleSeconds = 1;
constexpr int kChildOrder = 15;
}  // namespace

void Lacquer_BlinkingEffect::describe(lq::TypeBuilder<Lacquer_BlinkingEffect>& t) {
    using B = Lacquer_BlinkingEffect;
    t.field("isHandIndicator", &B::isHandIndicator)
        .handler("HideEffect", &B::HideEffect)
        .handler("ShowEffect", &B::ShowEffect)
        .handler("HideChild", &B::HideChild);
}

lq::GameObject Lacquer_BlinkingEffect::child() const { return transform().child(0).gameObject(); }

void Lacquer_BlinkingEffect::onEnable() {
    if (isHandIndicator) {
        nailClickHolder_ = lq::Ref<Lacquer_BlinkingEffect>(this);
        Lacquer_NailClick::ClickedOnNail = [self = nailClickHolder_] {
            if (Lacquer_BlinkingEffect* hint = self.get()) hint->HideChild();
        };
    }
    // Runs on the first enable alone, so a hint that is disabled and enabled again keeps the
    // visibility it had.
    if (!lookedUp_) {
        lookedUp_ = true;
        spriteRenderer = lq::Ref<lq::SpriteRenderer>(gameObject().getComponent<lq::SpriteRenderer>());
        childSpr = lq::Ref<lq::SpriteRenderer>(child().getComponent<lq::SpriteRenderer>());
        if (lq::SpriteRenderer* drawer = childSpr.get()) {
            drawer->flipX = true;
            drawer->sortingOrder = kChildOrder;
        }
        HideEffect();
    }
    // Subscribed on every enable, as disabling unsubscribes: a hint shown again still waits
    // for the tone.
    const lq::Ref<Lacquer_BlinkingEffect> self(this);
    toneToken_ = Lacquer_UiButtonClicks::IsColorToneSelected.subscribe([self] {
        if (Lacquer_BlinkingEffect* hint = self.get()) hint->ShowEffect();
    });
    // Minus one loops without end, and Yoyo plays every second pass backwards, so a full pulse
    // takes two seconds.
    lq::Tween::scale(gameObject(), kPulseScale, kHalfCycleSeconds).loops(-1, lq::LoopKind::Yoyo);
    if (childSpr) lq::Tween::scale(child(), kChildScale, kHalfCycleSeconds).loops(-1, lq::LoopKind::Yoyo);
}

void Lacquer_BlinkingEffect::onDisable() {
    if (isHandIndicator) releaseNailClick();
    lq::Tween::killAll(gameObject());
    lq::Tween::killAll(child());
    Lacquer_UiButtonClicks::IsColorToneSelected.unsubscribe(toneToken_);
    toneToken_ = 0;
}

void Lacquer_BlinkingEffect::HideEffect() {
    if (lq::SpriteRenderer* drawer = spriteRenderer.get()) drawer->setEnabled(false);
    child().setActive(false);
}

void Lacquer_BlinkingEffect::ShowEffect() {
    if (lq::SpriteRenderer* drawer = spriteRenderer.get()) drawer->setEnabled(true);
    child().setActive(true);
}

// Leaves the hint's own picture on. As the slot is released, later nail clicks do not reach this
// hint until it is enabled again.
void Lacquer_BlinkingEffect::HideChild() {
    child().setActive(false);
    releaseNailClick();
}

void Lacquer_BlinkingEffect::releaseNailClick() {
    // Another hint may have taken the slot since: if A is enabled, then B, disabling A must leave
    // B's handler in place.
    if (nailClickHolder_.get() != this) return;
    nailClickHolder_ = {};
    Lacquer_NailClick::ClickedOnNail = nullptr;
}
