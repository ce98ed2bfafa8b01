#pragma once
// A pulsing hint: it grows and shrinks without end, with its first child (a pointing hand,
// mirrored, drawn in front) pulsing beside it. It stays hidden until a skin tone is chosen
// in the palette (Lacquer_UiButtonClicks::IsColorToneSelected).
//
// Contract
// - Enabled: with isHandIndicator, the nail-click event (Lacquer_NailClick::ClickedOnNail)
//   becomes this hint's HideChild, replacing any handler it held. The first time only, the
//   own and the first child's sprite drawers are looked up, the child's mirrored and given
//   drawing order 15, and the hint hidden (HideEffect). Each enable subscribes ShowEffect to
//   the tone event and starts the endless pulse: itself to uniform scale 200 and back over
//   1 s each way, the child (when it has a drawer) to scale 1 and back.
// - Disabled: the nail-click handler is removed if it is still this hint's, both pulses
//   stop, ShowEffect is unsubscribed.
// - HideEffect / ShowEffect: own picture off and first child inactive / both on.
// - HideChild: first child inactive; the nail-click handler removed if it is this hint's.
// - Main thread only.
//
// Scene fields: "isHandIndicator". Handlers: "HideEffect", "ShowEffect", "HideChild".
#include "game/painting/ToolEvent.h"
#include "platform/component_type.h"
#include "platform/drawing.h"
#include "platform/ref.h"

class Lacquer_BlinkingEffect : public lq::Component {
public:
    static void describe(lq::TypeBuilder<Lacquer_BlinkingEffect>& t);
    void onEnable() override;
    void onDisable() override;

    void HideEffect();
    void ShowEffect();
    void HideChild();

    lq::Ref<lq::SpriteRenderer> spriteRenderer, childSpr;
    bool isHandIndicator = false;

private:
    lq::GameObject child() const;
    void releaseNailClick();

    bool lookedUp_ = false;
    painting::ToolEvent::Token toneToken_ = 0;
    // The hint whose HideChild the nail-click event holds now.
    static inline lq::Ref<Lacquer_BlinkingEffect> nailClickHolder_;
};
